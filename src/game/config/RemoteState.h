#pragma once
// The seasonal theme the operators switch from the remote config ("sets" = "Squid").
// Helloween is a theme of the art that no setting selects.
#include "game/config/EnumNames.h"

enum class RemoteState {
    Default = 0,
    Squid = 1,
    Helloween = 2,
};

template <>
struct EnumInfo<RemoteState> {
    static constexpr std::array<EnumMember<RemoteState>, 3> Members{{
        {RemoteState::Default, "Default"},
        {RemoteState::Squid, "Squid"},
        {RemoteState::Helloween, "Helloween"},
    }};
};
