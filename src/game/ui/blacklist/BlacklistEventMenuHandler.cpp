/*
 * Decides, each time a game mode has loaded, whether to queue a pop-up that opens the event menu.
 * The load handler first rules out other modes, a missing connection and an inactive event, then
 * looks for claimable contracts and rewards. Contracts are also held back by a mission counter,
 * which mission ends raise and a request to open the menu resets. The queued action checks the
 * event again before it sends that request, so the counter falls back to zero only when the menu
 * is really asked for.
 */
#include "game/ui/blacklist/BlacklistEventMenuHandler.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "data/records/liveevents/LiveEventDto.h"
#include "services/cloud/RemoteConfigValue.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/contracts/Contract.h"
#include "game/player/contracts/UserContracts.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/shell/startup/StartupAction.h"

#include <algorithm>

namespace Morvik
{

void CBlacklistEventMenuHandler::Inject(CConnectionStatusProvider& connectionStatus, ILazyStartupQueue& lazyStartupQueue,
                                        CUserLiveEvents& liveEvents, IRemoteConfig& remoteConfig, CUserContracts& contracts,
                                        OrvaneEngine::IEventBus& eventBus)
{
    _connectionStatus = &connectionStatus;
    _lazyStartupQueue = &lazyStartupQueue;
    _liveEvents = &liveEvents;
    _remoteConfig = &remoteConfig;
    _contracts = &contracts;
    _eventBus = &eventBus;
}

void CBlacklistEventMenuHandler::Initialize()
{
    _eventBus->Subscribe(this, &CBlacklistEventMenuHandler::OnGameModeLoaded);
    _eventBus->Subscribe(this, &CBlacklistEventMenuHandler::OnMissionEnd);
    _eventBus->Subscribe(this, &CBlacklistEventMenuHandler::OnOpenMenu);
}

bool CBlacklistEventMenuHandler::IsBlacklistEventActive() const
{
    return ActiveBlacklistEvent(*_liveEvents) != nullptr;
}

std::shared_ptr<CLiveEvent> CBlacklistEventMenuHandler::ActiveBlacklistEvent(const CUserLiveEvents& liveEvents)
{
    const auto& event = liveEvents.ActiveEvent();
    // The null check must stay first, as the other two tests read the event.
    if (!event || event->EventId() != ServerData::ELiveEvent::BlacklistEvent || event->IsExpired())
    {
        return nullptr;
    }
    return event;
}

CBlacklistEventMenuHandler::EPopUpFrequencyVariant CBlacklistEventMenuHandler::GetFrequencyVariant() const
{
    // The remote number is cast unchecked. The enum is based on int, so an unnamed value is still
    // valid to hold and ends in the default case of the switch on it.
    return static_cast<EPopUpFrequencyVariant>(_remoteConfig->GetValue(ERemoteConfigKey::BlacklistPopUpFrequencyVariant).IntValue);
}

int CBlacklistEventMenuHandler::GetRequiredMissionsBetweenPopUps() const
{
    switch (GetFrequencyVariant())
    {
    case EPopUpFrequencyVariant::EverySecondMission:
        return EverySecondMissionRequiredMissions;
    case EPopUpFrequencyVariant::EveryThirdMission:
        return EveryThirdMissionRequiredMissions;
    default:
        // Baseline, and any number the game does not know.
        return BaselineRequiredMissions;
    }
}

bool CBlacklistEventMenuHandler::CanShowPopUp(bool hasUnclaimedContracts, bool hasUnclaimedEventRewards) const
{
    // Rewards come before the mission count, so they bring the pop-up even right after the last
    // one.
    if (hasUnclaimedEventRewards)
    {
        return true;
    }
    // With the every-second-mission variant, one mission since the last pop-up gives 1 >= 2 and no
    // pop-up; the second gives 2 >= 2 and lets it through. The baseline needs 0, so it holds
    // nothing back.
    return hasUnclaimedContracts && _missionsSinceLastPopUp >= GetRequiredMissionsBetweenPopUps();
}

void CBlacklistEventMenuHandler::OnMissionEnd(const CMissionEndSignal&)
{
    ++_missionsSinceLastPopUp;
}

void CBlacklistEventMenuHandler::OnOpenMenu(const COpenMenuSignal& signal)
{
    // Reacts to the request whoever sent it, so a player who opens the menu by hand also restarts
    // the count.
    if (signal.MenuId == EMenuId::BlacklistEventMenu)
    {
        _missionsSinceLastPopUp = 0;
    }
}

void CBlacklistEventMenuHandler::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    if (!GameModeQueries::IsMainMenu(signal.GameMode.get()) || !_connectionStatus->IsOnline() || !IsBlacklistEventActive())
    {
        return;
    }
    const auto& contracts = _contracts->GetContracts(ServerData::EContractType::LiveEvent);
    // An empty contract list gives false.
    const bool hasUnclaimedContracts =
        std::any_of(contracts.begin(), contracts.end(), [](const auto& contract) { return contract->CanBeClaimed(); });
    // The active event cannot be null here: the early return above has already ruled that out.
    const bool hasUnclaimedEventRewards = _liveEvents->GetCountProgressRewardsToClaim(_liveEvents->ActiveEvent().get()) > 0;
    if (CanShowPopUp(hasUnclaimedContracts, hasUnclaimedEventRewards))
    {
        TryShowPopUp();
    }
}

void CBlacklistEventMenuHandler::TryShowPopUp()
{
    // Only queues the action. The mission counter stays as it is until the action runs and sends
    // its signal.
    _lazyStartupQueue->AddAction(OpenPopUpMenu());
}

std::unique_ptr<IStartupAction> CBlacklistEventMenuHandler::OpenPopUpMenu()
{
    return std::make_unique<CCommonStartupAction>(
        [this]
        {
            // The event may have ended while the pop-up waited.
            if (IsBlacklistEventActive())
            {
                _eventBus->Send(COpenMenuSignal(EMenuId::BlacklistEventMenu, false));
            }
        },
        PopUpPriority);
}

REGISTER_COMPONENT(CBlacklistEventMenuHandler);

} // namespace Morvik
