#pragma once
// What the player may call themselves. The same rule for the name entry before the
// tutorial and for renaming in the settings: letters and marks of the game's scripts,
// digits, spaces, '_', '-' and '.', at most NICKNAME_MAX_LENGTH code points. A name
// shows on menus, league tables and nameplates, so nothing that could open a markup
// tag, break a line or need a font the game does not ship gets in.
#include <string>
#include <string_view>

namespace NicknameRules {

inline constexpr int NICKNAME_MAX_LENGTH = 16;

bool IsAllowed(char32_t codePoint);
// What may stay in the field while it is typed into: disallowed characters dropped,
// cut to the length limit. Spaces stay where they are (a space between two words is
// typed before the second word).
std::string Filter(std::string_view typed);
// The name taken when the player confirms: filtered, spaces trimmed at both ends and
// runs of spaces made one; when nothing is left, `defaultNickname`.
std::string Accept(std::string_view typed, const std::string& defaultNickname);

}  // namespace NicknameRules
