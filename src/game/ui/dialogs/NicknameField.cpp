/*
 * Limits the field's length, then filters each changed value and writes it back only when the
 * filter removed something, so valid typing is left alone.
 */
#include "game/ui/dialogs/NicknameField.h"

#include "engine/ui/InputField.h"
#include "game/progress/NicknameRules.h"

void KeepToNicknameRules(engine::ui::InputField& field) {
    field.characterLimit = NicknameRules::NICKNAME_MAX_LENGTH;
    field.OnValueChanged.Add([&field](const std::string& typed) {
        const std::string kept = NicknameRules::Filter(typed);
        if (kept != typed) field.SetText(kept, false);
    });
}
