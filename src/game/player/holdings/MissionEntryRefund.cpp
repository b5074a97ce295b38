/*
 * Keeps a list of level-entry spends that are still at risk and settles it on one of two events.
 * An activated game mode drops the list, so the spends become final; a failed load sends each one
 * back as a gain. Nothing is recorded until Initialize has subscribed the three handlers.
 */
#include "game/player/holdings/MissionEntryRefund.h"

#include "platform/core/Log.h"
#include "engine/events/EventBus.h"
#include "data/values/EEntityModificationSource.h"
#include "game/messages/modes/LoadingSignals.h"

namespace Morvik
{

using ServerData::EEntityModificationSource;

void CMissionEntryRefund::Initialize()
{
    _eventBus.Subscribe(this, &CMissionEntryRefund::OnEntitiesSpend);
    _eventBus.Subscribe(this, &CMissionEntryRefund::OnGameModeActivated);
    _eventBus.Subscribe(this, &CMissionEntryRefund::OnGameModeLoadFailed);
}

void CMissionEntryRefund::OnEntitiesSpend(const CEntitiesSpendSignal& signal)
{
    // Spends from other sources are not kept, so a failed load does not return them.
    if (signal.Source == EEntityModificationSource::StartLevel || signal.Source == EEntityModificationSource::ReplayLevel ||
        signal.Source == EEntityModificationSource::OfflineMode)
    {
        _staked.push_back(signal);
    }
}

void CMissionEntryRefund::OnGameModeActivated(const CGameModeActivatedSignal&)
{
    _staked.clear();
}

void CMissionEntryRefund::OnGameModeLoadFailed(const CGameModeLoadFailedSignal&)
{
    // Taken out first, so that whatever the gains set off finds the list empty.
    const auto staked = std::move(_staked);
    // A moved-from vector has no guaranteed content, so the clear is what makes the list certainly
    // empty.
    _staked.clear();
    for (const auto& spend : staked)
    {
        Platform::LogInfo("a mission that could not load gives back what was spent on starting it ({})", Platform::EnumName(spend.Source));
        _eventBus.Send(CEntitiesGainedSignal(spend.Source, spend.SourceDetail, {}, spend.Entities));
    }
}

} // namespace Morvik
