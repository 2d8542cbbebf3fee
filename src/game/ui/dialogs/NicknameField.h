#pragma once
// An input field for the player's name: it holds at most the name's length and drops,
// as they are typed or pasted, the characters a name may not have (NicknameRules).
// The name entry and the settings menu's rename panel share it.
namespace engine::ui {
class InputField;
}

void KeepToNicknameRules(engine::ui::InputField& field);
