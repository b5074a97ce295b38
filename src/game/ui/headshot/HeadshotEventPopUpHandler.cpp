/*
 * Decides when the headshot event's menu opens unasked. Event refreshes and arrivals on the main
 * menu raise a wish, _isWaitingForExecute, when the frequency rules allow it; the wish then
 * becomes an action in the lazy startup queue, which checks the conditions again before it sends
 * the open signal. A wish held back by an advert or a tutorial stays raised and is tried again
 * when the advert ends or the map tab opens. Alongside this, the handler counts changes of the
 * player's rank, which one of the frequency rules uses.
 */
#include "game/ui/headshot/HeadshotEventPopUpHandler.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/EnumNames.h"
#include "platform/core/text/Format.h"
#include "engine/events/EventBus.h"
#include "engine/menus/MenuSignals.h"
#include "data/features/headshot/HeadshotManiaConfig.h"
#include "data/features/headshot/HeadshotManiaConfigBase.h"
#include "data/features/headshot/HeadshotManiaLeaderboardConfig.h"
#include "data/values/EGlobalVariable.h"
#include "data/values/ETutorialType.h"
#include "services/cloud/RemoteConfigValue.h"
#include "game/config/DebugConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/SavedFakeEventsData.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/shell/startup/StartupAction.h"
#include "game/ui/mainmenu/MainMenuHud.h"

namespace Morvik
{

using ServerData::EGlobalVariable;

void CHeadshotEventPopUpHandler::Inject(CHeadshotManiaEventHandler& eventHandler, CUserGlobalVariables& globalVariables,
                                        ILazyStartupQueue& lazyStartupQueue, ITutorialManager& tutorialManager,
                                        IGameModeManager& gameModeManager, IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus,
                                        CDebugConfig* debugConfig)
{
    // The base class keeps these services, the event bus and the remote configuration among them,
    // so Inject has to run before Initialize subscribes.
    InjectPopUpServices(lazyStartupQueue, tutorialManager, gameModeManager, remoteConfig, eventBus);
    _eventHandler = &eventHandler;
    _globalVariables = &globalVariables;
    _debugConfig = debugConfig;
}

void CHeadshotEventPopUpHandler::Initialize()
{
    CMainMenuPopUpHandler::Initialize();
    _eventBus->Subscribe(this, &CHeadshotEventPopUpHandler::OnHeadshotsCountChanged);
    _eventBus->Subscribe(this, &CHeadshotEventPopUpHandler::OnMainMenuTabSwitched);
    _eventBus->Subscribe(this, &CHeadshotEventPopUpHandler::OnTutorialCompleted);
    _eventBus->Subscribe(this, &CHeadshotEventPopUpHandler::OnEventRefresh);
    _eventBus->Subscribe(this, &CHeadshotEventPopUpHandler::OnGameModeLoaded);
    _eventBus->Subscribe(this, &CHeadshotEventPopUpHandler::OnMenuOpenEnd);
}

CHeadshotEventPopUpHandler::EPopUpFrequencyVariant CHeadshotEventPopUpHandler::GetFrequencyVariant() const
{
    // A remote number other than 0 or 1 passes through the cast: at session start it does not
    // count as Baseline, and after a mission it falls to the stored-rank comparison.
    return static_cast<EPopUpFrequencyVariant>(_remoteConfig->GetValue(ERemoteConfigKey::HeadshotManiaPopUpFrequencyVariant).IntValue);
}

bool CHeadshotEventPopUpHandler::IsEvent2VariantActive() const
{
    return _remoteConfig->GetValue(ERemoteConfigKey::HeadshotManiaEvent2Variant).BoolValue;
}

bool CHeadshotEventPopUpHandler::HasClaimablePersonalReward() const
{
    if (!IsEvent2VariantActive())
    {
        return false;
    }
    const auto& event = _eventHandler->HeadshotMania();
    // Without a row for the player nothing counts as claimable, whatever the personal rewards say.
    return event.Leaderboard().PlayerPosition() && event.PersonalRewards().CanClaimRewardTier(event.PersonalRewards().CurrentTier());
}

bool CHeadshotEventPopUpHandler::CanShowSessionStartPopUp(EHeadshotManiaEventState state) const
{
    // Baseline opens in every state passed in, and pending results open under every variant;
    // otherwise a claimable personal reward has to be there.
    if (GetFrequencyVariant() == EPopUpFrequencyVariant::Baseline || state == EHeadshotManiaEventState::PendingResults)
    {
        return true;
    }
    return HasClaimablePersonalReward();
}

bool CHeadshotEventPopUpHandler::CanShowPopUpAfterMission(EHeadshotManiaEventState state) const
{
    // Baseline gets no free pass here, unlike at session start: apart from pending results, the
    // second event variant has to be on.
    return state == EHeadshotManiaEventState::PendingResults || CanShowPopUpByHeadshot2AbTest();
}

bool CHeadshotEventPopUpHandler::CanShowPopUpByHeadshot2AbTest() const
{
    const auto& player = _eventHandler->HeadshotMania().Leaderboard().PlayerPosition();
    if (!IsEvent2VariantActive() || !player)
    {
        return false;
    }
    // A claimable reward outranks both frequency rules, so it is tested before them.
    if (HasClaimablePersonalReward())
    {
        return true;
    }
    if (GetFrequencyVariant() == EPopUpFrequencyVariant::ThreePositionChanges)
    {
        return _positionChangeCount >= RequiredPositionChanges;
    }
    // The menu is wanted when the rank differs from the stored one, in either direction and by any
    // distance. This class only reads the variable.
    return _globalVariables->GetOrCreate(EGlobalVariable::HeadshotEvent2PlayerPosition).IntValue() != player->Position();
}

int CHeadshotEventPopUpHandler::GetTierForKills(int kills) const
{
    return _eventHandler->HeadshotMania().Config().Leaderboard().GetTierForHeadshots(kills).Tier;
}

void CHeadshotEventPopUpHandler::ObservePlayerPosition()
{
    const auto& player = _eventHandler->HeadshotMania().Leaderboard().PlayerPosition();
    if (!player)
    {
        return;
    }
    // The first rank seen is a starting point, not a change.
    if (!_hasObservedPlayerPosition)
    {
        _lastObservedPlayerPosition = player->Position();
        _hasObservedPlayerPosition = true;
        return;
    }
    if (player->Position() == _lastObservedPlayerPosition)
    {
        return;
    }
    const int previous = _lastObservedPlayerPosition;
    _lastObservedPlayerPosition = player->Position();
    // Changes are counted, not places: ranks seen as 10, 8, 8, 9, 7 make three changes and reach
    // the required number, while a single jump from 10 to 1 makes one.
    ++_positionChangeCount;
    Platform::LogDebug("[HSM] Leaderboard position {} -> {}, counted changes {}/{}, variant={}", previous, _lastObservedPlayerPosition,
                       _positionChangeCount, RequiredPositionChanges,
                       GetFrequencyVariant() == EPopUpFrequencyVariant::Baseline ? "Baseline" : "ThreePositionChanges");
}

void CHeadshotEventPopUpHandler::ResetPositionChanges(const std::string& reason)
{
    if (_hasObservedPlayerPosition)
    {
        Platform::LogDebug("[HSM] Counted position changes reset from {} ({})", _positionChangeCount, reason);
    }
    // Clearing the flag makes the next observation a new starting point, so the stale last rank is
    // never compared and the move across the reset is not counted.
    _hasObservedPlayerPosition = false;
    _positionChangeCount = 0;
}

void CHeadshotEventPopUpHandler::OnHeadshotsCountChanged(const CHeadshotEventPlayerKillsChangedSignal& signal)
{
    const auto& event = _eventHandler->HeadshotMania();
    // Until the event is active and its state is set up, neither the rank nor the tiers are looked
    // at.
    if (!event.IsEventActive() || !event.IsEventStateInitialized())
    {
        return;
    }
    ObservePlayerPosition();
    // Only a climb sets the variable; kills that stay within one tier or drop to a lower one leave
    // it as it was.
    if (GetTierForKills(signal.PreviousKills) < GetTierForKills(signal.CurrentKills))
    {
        _globalVariables->SetVariable(EGlobalVariable::HeadshotEventLeaderboardTierUp, true);
    }
}

void CHeadshotEventPopUpHandler::OnMainMenuTabSwitched(const CMainMenuHudTabSwitchedSignal& signal)
{
    // Coming back to the map tab is a second chance for a wish that could not be shown earlier;
    // without a wish TryShowPopUp does nothing.
    if (!IsAdPlaying() && signal.OpenedTab == EMainMenuHudTabId::Map && IsMainMenuActive())
    {
        TryShowPopUp();
    }
}

void CHeadshotEventPopUpHandler::OnTutorialCompleted(const CTutorialCompletedSignal& signal)
{
    if (signal.TutorialType == ServerData::ETutorialType::HeadshotEvent)
    {
        // The tutorial has shown the event: the opening pop-up is not needed any more.
        _isPopUpSessionsOpened = true;
        // An action already in the queue finds the wish gone and opens nothing.
        _isWaitingForExecute = false;
    }
}

void CHeadshotEventPopUpHandler::OnEventRefresh(const CFakeEventRefreshSignal& signal)
{
    // These states belong to a cycle that is not running yet, so rank changes counted before them
    // must not carry over.
    if (signal.ActiveState == EHeadshotManiaEventState::NotInitialized || signal.ActiveState == EHeadshotManiaEventState::InQueue)
    {
        ResetPositionChanges(Platform::Format("new event cycle, state {0}", Platform::EnumName(signal.ActiveState)));
        return;
    }
    ObservePlayerPosition();
    const auto tutorialDone = _eventBus->ProcessTask<CGetTutorialCompletedRequest, CGetTutorialCompletedResponse>(
        CGetTutorialCompletedRequest(ServerData::ETutorialType::HeadshotEvent));
    // No answer to the request counts as an unfinished tutorial. Returning here leaves the
    // session's opening unspent, so a later refresh or arrival can still use it.
    if (!tutorialDone || !tutorialDone->IsCompleted || !CDebugConfig::PopUpsShown(_debugConfig.Get()) || !IsMainMenuActive() ||
        _isPopUpSessionsOpened || _tutorialManager->IsRunning() || IsAdPlaying())
    {
        return;
    }
    // The opening is spent even if the rule below refuses it; from then on arrivals on the main
    // menu follow the after-mission rule.
    _isPopUpSessionsOpened = true;
    if (CanShowSessionStartPopUp(signal.ActiveState))
    {
        _isWaitingForExecute = true;
        _lazyStartupQueue->AddAction(OpenEventMenu());
    }
}

void CHeadshotEventPopUpHandler::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    if (!GameModeQueries::IsMainMenu(signal.GameMode.get()) || !_eventHandler->IsMissionRequirementReached())
    {
        return;
    }
    const EHeadshotManiaEventState state = _eventHandler->HeadshotMania().GetEventState();
    // Leaving before the session flag is set keeps the first arrival for a time when the event has
    // left its queue.
    if (state == EHeadshotManiaEventState::InQueue)
    {
        return;
    }
    // The flag is read before it is set, since it chooses the rule: the first arrival takes the
    // session-start rule, later ones the after-mission rule.
    const bool firstArrival = !_isPopUpSessionsOpened;
    _isPopUpSessionsOpened = true;
    const bool wanted = firstArrival ? CanShowSessionStartPopUp(state) : CanShowPopUpAfterMission(state);
    if (wanted)
    {
        // The wish is raised first because TryShowPopUp refuses without it, and it outlasts a
        // refusal caused by an advert or a tutorial.
        _isWaitingForExecute = true;
        TryShowPopUp();
    }
}

void CHeadshotEventPopUpHandler::OnMenuOpenEnd(const OrvaneEngine::CMenuOpenEndSignal& signal)
{
    const auto id = static_cast<EMenuId>(signal.MenuId);
    // Once the player has seen either event menu, the count of rank changes starts over.
    if (id == EMenuId::HeadshotEventMenu || id == EMenuId::HeadshotEvent2Menu)
    {
        ResetPositionChanges(Platform::Format("{0} opened", Platform::EnumName(id)));
    }
}

void CHeadshotEventPopUpHandler::OnAdOver()
{
    TryShowPopUp();
}

void CHeadshotEventPopUpHandler::TryShowPopUp()
{
    // A refusal leaves the wish as it is, so the next trigger can try again.
    if (!_remoteConfig->GetValue(ERemoteConfigKey::HeadshotManiaEvent).BoolValue ||
        _eventHandler->HeadshotMania().GetEventState() == EHeadshotManiaEventState::InQueue || !_isWaitingForExecute ||
        _tutorialManager->IsRunning() || IsAdPlaying())
    {
        return;
    }
    _lazyStartupQueue->AddAction(OpenEventMenu());
}

std::unique_ptr<IStartupAction> CHeadshotEventPopUpHandler::OpenEventMenu()
{
    // The conditions are tested when the action runs, not when it is queued, because the player
    // may have left the main menu in between. In that case the wish stays raised for a later
    // trigger.
    return std::make_unique<CCommonStartupAction>(
        [this]
        {
            // One wish may be queued several times; the first to run shows it.
            if (!CDebugConfig::PopUpsShown(_debugConfig.Get()) || !_isWaitingForExecute || !IsMainMenuActive())
            {
                return;
            }
            _isWaitingForExecute = false;
            _eventBus->Send(COpenMenuSignal(EMenuId::HeadshotEventMenu, false));
        },
        PopUpPriority);
}

REGISTER_COMPONENT(CHeadshotEventPopUpHandler);

} // namespace Morvik
