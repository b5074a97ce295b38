#pragma once

#include "platform/core/OrderedMap.h"
#include "data/campaign/gameplay/BasePlayStylesConfig.h"

#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

/// The stored form of one play style's counter.
struct SPlayStyleCounterRecord
{
    ServerData::EPlayStyleId PlayStyleId = ServerData::EPlayStyleId::None;
    int Counter = 0;
};

/// Names one play style for each mission, favouring the styles the player was given least often, and keeps how
/// often each style was given.
class CUserPlayStyles final
{
public:
    using EPlayStyleId = ServerData::EPlayStyleId;

    explicit CUserPlayStyles(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    /// Empties the counters, then takes the stored ones (a later record of a style wins).
    void Setup(const std::vector<SPlayStyleCounterRecord>* counters);
    /// None for an empty list; otherwise a random style among the least given ones, counted and announced.
    EPlayStyleId SelectAndRecord(const std::vector<EPlayStyleId>& triggeredStyles);
    bool IsFirstTimeObtained(EPlayStyleId style) const;
    const Platform::COrderedMap<EPlayStyleId, int>& LifetimeCounters() const { return _counters; }

private:
    int CounterOf(EPlayStyleId style) const;

    OrvaneEngine::IEventBus& _eventBus;
    Platform::COrderedMap<EPlayStyleId, int> _counters;
};

} // namespace Morvik
