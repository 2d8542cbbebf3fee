#pragma once
// Member name <-> value of the game's enumerations. Analytics send member names, the
// JSON data may spell members by name and the saves store the numbers, so each
// enumeration lists its members once (EnumInfo<E>::Members) and all three uses go
// through that one table.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

// Specialised next to each enumeration:
//   template <> struct EnumInfo<Rank> { static constexpr std::array<EnumMember<Rank>, 6> Members{{...}}; };
template <class E>
struct EnumInfo;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumInfo<E>::Members; };

// The member's name; empty for a value that is not a member.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& m : EnumInfo<E>::Members)
        if (m.value == value) return m.name;
    return {};
}

// Exact, case-sensitive: "squid_guard" and "Squid" are different members.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& m : EnumInfo<E>::Members)
        if (m.name == name) return m.value;
    return std::nullopt;
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromInt(long long number) {
    for (const auto& m : EnumInfo<E>::Members)
        if (static_cast<long long>(m.value) == number) return m.value;
    return std::nullopt;
}

template <NamedEnum E>
constexpr int EnumToInt(E value) {
    return static_cast<int>(value);
}

template <NamedEnum E>
constexpr std::size_t EnumCount() {
    return EnumInfo<E>::Members.size();
}

// Every member in declaration order, for loops over a whole catalogue.
template <NamedEnum E>
constexpr auto EnumValues() {
    std::array<E, EnumInfo<E>::Members.size()> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = EnumInfo<E>::Members[i].value;
    return out;
}
