#pragma once
// The seasonal theme the remote config switches ("sets" = "Squid"), as the world-space
// effects read it. The remote config (on the service object Media) is not in this
// build yet: until it is, CurrentRemoteState() answers Default, which is also what
// every run starts with before a fresh remote answer arrives. When the remote config
// lands, RemoteState moves next to it and CurrentRemoteState() reads its State.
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

RemoteState CurrentRemoteState();
