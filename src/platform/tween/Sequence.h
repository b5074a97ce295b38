#pragma once

#include "platform/tween/Tween.h"

namespace Platform
{

/// A tween made of tweens on one timeline: appended one after another, joined to run with the last appended one,
/// or inserted at a time, with intervals and callbacks between. Sequences nest. Build it in the frame it is made,
/// before it starts; tweens put into a sequence run only as part of it.
class CSequence final : public CTween
{
public:
    CSequence() = default;

    CSequence& Append(const CTween& tween);
    /// Starts with the tween appended or joined last.
    CSequence& Join(const CTween& tween);
    CSequence& Insert(float time, const CTween& tween);
    CSequence& AppendInterval(float seconds);
    CSequence& AppendCallback(std::function<void()> callback);
    CSequence& InsertCallback(float time, std::function<void()> callback);

private:
    friend class CTweenRunner;
    CSequence(std::uint64_t runner, std::uint32_t slot, std::uint32_t generation) : CTween(runner, slot, generation) {}
};

} // namespace Platform
