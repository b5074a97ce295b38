/*
 * Ties a panel's visibility to an unlock condition, asking the manager anew on each of three
 * signals. Inject has to come before Initialize, which subscribes but does not refresh.
 */
#include "game/ui/widgets/ConditionVisiblePanel.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/modes/LoadingSignals.h"

namespace Morvik
{

REGISTER_COMPONENT(CConditionVisiblePanel);

void CConditionVisiblePanel::Inject(IUnlockConditionManager& unlockConditions, OrvaneEngine::IEventBus& eventBus)
{
    _unlockConditions = &unlockConditions;
    _eventBus = &eventBus;
}

void CConditionVisiblePanel::Initialize()
{
    // All three signals end in the same Refresh, which ignores their content, so another trigger
    // needs just one more subscription.
    _eventBus->Subscribe<CRemoteConfigFetchedSignal>(*this, [this](const CRemoteConfigFetchedSignal& signal) { Refresh(signal); });
    _eventBus->Subscribe<CServerTimeMidnightSignal>(*this, [this](const CServerTimeMidnightSignal& signal) { Refresh(signal); });
    _eventBus->Subscribe<CGameModeActivatedSignal>(*this, [this](const CGameModeActivatedSignal& signal) { Refresh(signal); });
}

void CConditionVisiblePanel::Refresh(const OrvaneEngine::IEventBusSignal&)
{
    const bool unlocked = _unlockConditions->IsUnlocked(_conditionId);
    // Both states come from one answer, so they change together.
    SetInteractable(unlocked);
    SetVisible(unlocked);
}

} // namespace Morvik
