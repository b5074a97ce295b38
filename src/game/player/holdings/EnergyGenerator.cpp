/*
 * Grants energy for the whole refresh intervals that have passed since a stored timestamp. Setup
 * catches up once and Tick goes on from there, both through CanGenerate and GenerateNext. The
 * points are not added here but sent as a gain signal. Entity changes come back through
 * OnEntityChanged, which restarts the interval when energy leaves the full state or runs out.
 */
#include "game/player/holdings/EnergyGenerator.h"

#include "engine/events/EventBus.h"
#include "engine/math/Math.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "game/clock/ServerTime.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/IConnectionStatusProvider.h"
#include "game/player/User.h"
#include "game/player/holdings/EnergyManager.h"
#include "game/player/holdings/UserOwnedValueEntities.h"

namespace Morvik
{

using namespace ServerData;

std::int64_t CEnergyGenerator::Now() const
{
    return _serverTime.IsInitialized() ? _serverTime.GetTimestampInMs() / 1000 : 0;
}

int CEnergyGenerator::EnergyCount() const
{
    // Needs the user, so callers check _user first.
    return _user->OwnedValueEntities().GetConsumable(EValueEntity::Energy)->Count();
}

bool CEnergyGenerator::IsFull() const
{
    return _user && EnergyCount() >= _energyManager.GetMaxCount();
}

bool CEnergyGenerator::CanGenerate() const
{
    // IsFull is false without a user, so _user has to be tested on its own. While any condition
    // fails the timestamp stands still, and the time is made up later.
    return _connectionStatus.Status() == EConnectionStatus::ServerConnected && _user && !IsFull() && _serverTime.IsInitialized();
}

void CEnergyGenerator::Setup(CUser& user, std::optional<std::int64_t> lastTimeGeneratedInSeconds)
{
    _user = &user;
    _lastTimeGeneratedInSeconds = lastTimeGeneratedInSeconds.value_or(Now());
    if (CanGenerate())
    {
        GenerateNext(false);
    }
}

void CEnergyGenerator::Initialize()
{
    _eventBus.Subscribe(this, &CEnergyGenerator::OnEntityChanged);
    _eventBus.Subscribe(this, &CEnergyGenerator::OnServerTimeInitialized);
}

void CEnergyGenerator::Tick()
{
    if (CanGenerate())
    {
        GenerateNext(true);
    }
}

void CEnergyGenerator::GenerateNext(bool withParticles)
{
    const int interval = _energyManager.GetRefreshTimeInSeconds();
    const std::int64_t intervals = interval > 0 ? (Now() - _lastTimeGeneratedInSeconds) / interval : 0;
    // Advances by whole intervals, not to Now(), to keep the started one. With an interval of 300,
    // a timestamp of 1000 and a time of 1950, three intervals pass and the timestamp becomes 1900,
    // leaving 50 seconds counted.
    _lastTimeGeneratedInSeconds += static_cast<std::int64_t>(interval) * intervals;
    const int room = _energyManager.GetMaxCount() - EnergyCount();
    if (intervals < 1 || room < 1)
    {
        return;
    }
    // Intervals beyond the free room are lost: three intervals with room for two give two points,
    // though the timestamp has moved by all three.
    const int points = static_cast<int>(OrvaneEngine::CMath::Min(static_cast<std::int64_t>(room), intervals));
    auto energy = CConsumableValueEntity::Energy(points);
    CRewardWithVisualSource particle;
    if (withParticles)
    {
        particle.Entity = energy;
    }
    _eventBus.Send(CEntitiesGainedSignal(EEntityModificationSource::Generated, std::string(), particle, energy));
}

void CEnergyGenerator::OnEntityChanged(const CEntityChangedSignal& signal)
{
    if (!signal.ValueChange || signal.ValueChange->Id() != EValueEntity::Energy)
    {
        return;
    }
    const auto* change = dynamic_cast<const CConsumableValueEntity*>(signal.ValueChange.get());
    const auto* newValue = dynamic_cast<const CConsumableValueEntity*>(signal.NewValue.get());
    // Summed in 64 bits: counts near the ends of int must not wrap into a false "was full".
    if (change && newValue && change->Count() <= 0 &&
        static_cast<std::int64_t>(newValue->Count()) - change->Count() >= _energyManager.GetMaxCount())
    {
        _lastTimeGeneratedInSeconds = Now();
    }
    if (newValue && newValue->Count() < 1)
    {
        _lastTimeGeneratedInSeconds = Now();
    }
}

void CEnergyGenerator::OnServerTimeInitialized(const CServerTimeInitializedSignal&)
{
    // Zero means Setup ran before the time was known; left so, the intervals would be counted from
    // the Unix epoch and fill the energy up.
    if (_lastTimeGeneratedInSeconds == 0)
    {
        _lastTimeGeneratedInSeconds = Now();
    }
    _eventBus.Send(CEnergyGenerationTimeChangedSignal());
}

} // namespace Morvik
