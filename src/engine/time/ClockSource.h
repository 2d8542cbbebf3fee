#pragma once
// Where the game's "now" comes from. Every date-time timer (energy, chests, ad
// intervals, notifications) asks a clock source, never the system clock directly, so
// the headless driver can run the game on a clock of its own.
#include "engine/time/DateTime.h"

#include <cstdint>

namespace engine {

class IClockSource {
public:
    virtual ~IClockSource() = default;
    virtual DateTime LocalNow() const = 0;  // kind Local
    virtual DateTime UtcNow() const = 0;    // kind Utc, the same instant
};

// The machine's clock.
class SystemClockSource final : public IClockSource {
public:
    DateTime LocalNow() const override;
    DateTime UtcNow() const override;
};

// A clock that only moves when told: the driver starts it at a given time, moves it
// by each frame's unscaled delta and jumps it for scripted time travel. It keeps one
// UTC instant, so LocalNow() and UtcNow() always name the same moment.
class ManualClockSource final : public IClockSource {
public:
    // A start without a kind (no "Z", no offset) is read as local time.
    explicit ManualClockSource(DateTime start = DateTime::FromCivil(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc));

    DateTime LocalNow() const override;
    DateTime UtcNow() const override;

    void Set(DateTime now);
    // Frame time: negative or non-finite seconds are ignored (frames never run backwards).
    void Advance(double seconds);
    // Scripted time travel; may go backwards, as a player changing the device clock does.
    void Jump(double seconds);

private:
    void Move(double seconds);

    int64_t _utcTicks = 0;
    double _carryTicks = 0.0;  // the part of a tick that frame deltas left over, so 60 fps doesn't drift
};

}  // namespace engine
