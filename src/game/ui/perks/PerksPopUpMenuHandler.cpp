/*
 * Turns two signals into at most one queued pop-up per main menu load. HandleCooldown keeps the
 * count, OnGameModeLoaded decides from it, and TryShowPopUp checks the unlock and queues the
 * action that opens the menu. A mission's cooldown signal has to come before the main menu's load
 * signal to count on that return.
 */
#include "game/ui/perks/PerksPopUpMenuHandler.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "services/cloud/RemoteConfigValue.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/perks/UserPerks.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/shell/startup/StartupAction.h"

namespace Morvik
{

void CPerksPopUpMenuHandler::Inject(IUnlockConditionManager& unlockConditionManager, ILazyStartupQueue& lazyStartupQueue,
                                    IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    _unlockConditionManager = &unlockConditionManager;
    _lazyStartupQueue = &lazyStartupQueue;
    _remoteConfig = &remoteConfig;
    _eventBus = &eventBus;
    _user = &user;
}

void CPerksPopUpMenuHandler::Initialize()
{
    _eventBus->Subscribe(this, &CPerksPopUpMenuHandler::OnGameModeLoaded);
    _eventBus->Subscribe(this, &CPerksPopUpMenuHandler::HandleCooldown);
    // Starting at 0 means that the first mission without perks takes the count to -1 and brings
    // the pop-up on the next return.
    _currentCooldown = StartPopUpCooldown;
}

CPerksPopUpMenuHandler::EPopUpFrequencyVariant CPerksPopUpMenuHandler::Variant() const
{
    // Read anew on each call. The enum's underlying type is int, so an unknown number survives the
    // cast and reaches the default case of the switch.
    return static_cast<EPopUpFrequencyVariant>(_remoteConfig->GetValue(ERemoteConfigKey::PerksPopUpFrequencyVariant).IntValue);
}

int CPerksPopUpMenuHandler::GetPopUpCooldown() const
{
    switch (Variant())
    {
    case EPopUpFrequencyVariant::Frequent:
        return FrequentPopUpCooldown;
    case EPopUpFrequencyVariant::Always:
        return AlwaysPopUpCooldown;
    default:
        // Baseline, and any number the game does not know.
        return BaselinePopUpCooldown;
    }
}

bool CPerksPopUpMenuHandler::ArePerksUnlocked() const
{
    return _unlockConditionManager->IsUnlocked(EUnlockConditionId::PerkUnlock);
}

void CPerksPopUpMenuHandler::HandleCooldown(const CUpdatePerkPopUpCooldownSignal& signal)
{
    // While perks are locked, neither the count nor the flag moves, so missions played before the
    // unlock do not add up.
    if (!ArePerksUnlocked())
    {
        return;
    }
    _hasActivePerksInMission = signal.HasPerksActive;
    if (!signal.HasPerksActive)
    {
        --_currentCooldown;
    }
}

void CPerksPopUpMenuHandler::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    if (!GameModeQueries::IsMainMenu(signal.GameMode.get()) || Variant() == EPopUpFrequencyVariant::Never)
    {
        return;
    }
    // The perks of the last mission have run out: remind at once and count afresh.
    if (_hasActivePerksInMission && _user->Perks().GetActivePerks().empty())
    {
        _hasActivePerksInMission = false;
        ResetCooldown();
        TryShowPopUp();
    }
    // The test is below zero, not at zero: from the baseline 3, the count goes 2, 1, 0, -1, so the
    // fourth mission without perks triggers it; from 1 it is the second, from 0 the first.
    if (_currentCooldown < 0)
    {
        TryShowPopUp();
        ResetCooldown();
    }
}

void CPerksPopUpMenuHandler::TryShowPopUp()
{
    if (ArePerksUnlocked())
    {
        _lazyStartupQueue->AddAction(OpenPopUpMenu());
    }
    else
    {
        ResetCooldown();
    }
}

std::unique_ptr<IStartupAction> CPerksPopUpMenuHandler::OpenPopUpMenu() const
{
    // The action holds its own copy of the bus reference and does not capture the handler. The
    // signal goes out when the queue runs the action, not when it is added.
    return std::make_unique<CCommonStartupAction>([eventBus = _eventBus] { eventBus->Send(COpenMenuSignal(EMenuId::PerksPopUpMenu)); },
                                                  PopUpPriority, false);
}

REGISTER_COMPONENT(CPerksPopUpMenuHandler);

} // namespace Morvik
