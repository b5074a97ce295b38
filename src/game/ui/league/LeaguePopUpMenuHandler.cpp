/*
 * Listens for star changes and main menu loads and runs both through one evaluation, which picks
 * the promoted menu, the league table or nothing. The evaluation opens no menu itself: it queues a
 * startup action, and that action checks again, when it runs, that the main menu is active and no
 * tutorial is running. Promotions and climbs are found by comparing the rank and position last
 * seen, kept in the player's global variables, with the current league state. Member flags carry
 * the state between evaluation, queued action and menu closing.
 */
#include "game/ui/league/LeaguePopUpMenuHandler.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "engine/menus/MenuSignals.h"
#include "data/values/EGlobalVariable.h"
#include "data/values/ETutorialType.h"
#include "data/values/EValueEntity.h"
#include "data/values/IValueEntity.h"
#include "services/cloud/RemoteConfigValue.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/messages/tutorial/ITutorialProcess.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/leagues/LeaguePlayer.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/shell/startup/StartupAction.h"

namespace Morvik
{

using ServerData::EGlobalVariable;
using ServerData::ELeagueRankId;

void CLeaguePopUpMenuHandler::Inject(IUnlockConditionManager& unlockConditionManager, ILazyStartupQueue& lazyStartupQueue,
                                     ITutorialManager& tutorialManager, IGameModeManager& gameModeManager, IRemoteConfig& remoteConfig,
                                     OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    InjectPopUpServices(lazyStartupQueue, tutorialManager, gameModeManager, remoteConfig, eventBus);
    _unlockConditionManager = &unlockConditionManager;
    _user = &user;
}

void CLeaguePopUpMenuHandler::Initialize()
{
    CMainMenuPopUpHandler::Initialize();
    // Raised from the start so that the first main menu is evaluated. The startup flag below keeps
    // the table away from that first evaluation, except in the Baseline variant or when a star
    // change came earlier.
    _isWaitingForExecute = true;
    _isStartupPopUpPending = true;
    _eventBus->Subscribe(this, &CLeaguePopUpMenuHandler::OnEntityChanged);
    _eventBus->Subscribe(this, &CLeaguePopUpMenuHandler::OnGameModeLoaded);
    _eventBus->Subscribe(this, &CLeaguePopUpMenuHandler::OnMenuCloseEnd);
}

CLeaguePopUpMenuHandler::EPopUpFrequencyVariant CLeaguePopUpMenuHandler::GetFrequencyVariant() const
{
    return static_cast<EPopUpFrequencyVariant>(_remoteConfig->GetValue(ERemoteConfigKey::LeaguePopUpFrequencyVariant).IntValue);
}

void CLeaguePopUpMenuHandler::OnMenuCloseEnd(const OrvaneEngine::CMenuCloseEndSignal& signal)
{
    // Closings of other menus, and of a promoted menu this handler did not offer, change nothing
    // here.
    if (signal.MenuId != static_cast<std::int32_t>(EMenuId::LeaguePromotedMenu) || !_isPromotedMenuOffered)
    {
        return;
    }
    _isPromotedMenuOffered = false;
    // Closed without its claim (the back key): the promotion is still unseen, and the next main menu offers it again.
    const auto seen = static_cast<ELeagueRankId>(_user->GlobalVariables().GetOrCreate(EGlobalVariable::LeagueSeenPlayerRank).IntValue());
    // With seen rank 2 and league 3 the promotion is unclaimed and evaluation is armed again.
    // After the claim the seen rank is 3, the comparison fails and the flag stays as it was.
    if (_user->Leagues().OwnPlayer() && seen < _user->Leagues().OwnPlayer()->LeagueId())
    {
        _isWaitingForExecute = true;
    }
}

void CLeaguePopUpMenuHandler::OnEntityChanged(const CEntityChangedSignal& signal)
{
    if (!signal.ValueChange || signal.ValueChange->Id() != ServerData::EValueEntity::Star)
    {
        return;
    }
    // A star change ends the startup phase, so the next main menu load may show the table if
    // enough players were overtaken.
    _isStartupPopUpPending = false;
    _isWaitingForExecute = true;
    TryShowRankUpNextFrame().OwnedBy(*this).Forget();
}

Platform::CTask<> CLeaguePopUpMenuHandler::TryShowRankUpNextFrame()
{
    // The league's own model books the stars and ranks up in the same delivery; its table is read once that is done.
    co_await Platform::NextFrame();
    // This path can queue a promoted menu but not the table, which waits for a main menu load.
    TryShowPopUp(true);
}

void CLeaguePopUpMenuHandler::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    if (GameModeQueries::IsMainMenu(signal.GameMode.get()))
    {
        TryShowPopUp(false);
    }
}

void CLeaguePopUpMenuHandler::TryShowPopUp(bool onlyRankUp)
{
    // Leaving here keeps the flags untouched, so a later star change or main menu load evaluates
    // again.
    if (!_unlockConditionManager->IsUnlocked(EUnlockConditionId::LeagueUnlock) || !_isWaitingForExecute || IsAdPlaying())
    {
        return;
    }
    auto& leagues = _user->Leagues();
    auto& variables = _user->GlobalVariables();
    if (_tutorialManager->IsRunning())
    {
        // The league's tutorial shows the table itself: what it shows counts as seen.
        const ITutorialProcess* current = _tutorialManager->CurrentProcess();
        if (current && current->Type() == ServerData::ETutorialType::League)
        {
            variables.SetVariable(EGlobalVariable::LeagueSeenPlayerPosition, leagues.GetCurrentPlayerPosition());
            _isFirstTimePopUpShown = true;
        }
        return;
    }
    if (!leagues.OwnPlayer())
    {
        return;
    }
    const auto previous = static_cast<ELeagueRankId>(variables.GetOrCreate(EGlobalVariable::LeagueSeenPlayerRank).IntValue());
    const ELeagueRankId current = leagues.OwnPlayer()->LeagueId();
    // After a star change that moved neither rank nor position since the last look there is
    // nothing to offer.
    if (onlyRankUp && _isFirstTimePopUpShown && previous == current &&
        variables.GetOrCreate(EGlobalVariable::LeagueSeenPlayerPosition).IntValue() == leagues.GetCurrentPlayerPosition())
    {
        return;
    }
    if (previous < current && !_isPromotedMenuOffered)
    {
        _lazyStartupQueue->AddAction(OpenPromotedMenu(previous, current));
        // The next table starts from the bottom of the new league. The seen rank moves only with the claim.
        variables.SetVariable(EGlobalVariable::LeagueSeenPlayerPosition, leagues.GetRealCountPlayersForRank(current));
        // Blocks a second promoted menu until the queued one is dropped or the open one is closed.
        _isPromotedMenuOffered = true;
        _isPromotedMenuPending = true;
    }
    else if (previous < current)
    {
        // The promotion already waits in the queue or is on screen: it takes this evaluation's pop-up's place.
        _isPromotedMenuPending = true;
    }
    // The pending flag stays raised here, so the next main menu load still knows that a promotion
    // takes the table's place.
    if (onlyRankUp)
    {
        return;
    }
    if (_isPromotedMenuPending)
    {
        // The promoted menu takes this evaluation's pop-up's place.
        _isPromotedMenuPending = false;
        _isFirstTimePopUpShown = true;
        return;
    }
    _isFirstTimePopUpShown = true;
    // Asked before the startup flag is lowered. In the other order the first main menu load would
    // already pass the startup check in CanShowPopUp.
    const bool canShow = CanShowPopUp();
    _isStartupPopUpPending = false;
    if (canShow)
    {
        _lazyStartupQueue->AddAction(OpenPopUpMenu());
    }
}

bool CLeaguePopUpMenuHandler::CanShowPopUp() const
{
    const EPopUpFrequencyVariant variant = GetFrequencyVariant();
    if (variant == EPopUpFrequencyVariant::Baseline)
    {
        return true;
    }
    return !_isStartupPopUpPending && GetOvertakenPlayersCount() >= GetRequiredOvertakenPlayers(variant);
}

// Positions count down towards the top, so a climb is positive: seen 25 and now 14 gives 11,
// enough for both variants. Seen 25 and now 22 gives 3, enough only for AnyOvertake. A player who
// dropped gets a negative count and passes neither.
int CLeaguePopUpMenuHandler::GetOvertakenPlayersCount() const
{
    return _user->GlobalVariables().GetOrCreate(EGlobalVariable::LeagueSeenPlayerPosition).IntValue() -
           _user->Leagues().GetCurrentPlayerPosition();
}

// Any variant other than TenOvertakes gets the threshold of one player; Baseline does not reach
// this point.
int CLeaguePopUpMenuHandler::GetRequiredOvertakenPlayers(EPopUpFrequencyVariant variant)
{
    return variant == EPopUpFrequencyVariant::TenOvertakes ? TenOvertakesRequiredPlayers : AnyOvertakeRequiredPlayers;
}

bool CLeaguePopUpMenuHandler::CanOpenNow() const
{
    return !_tutorialManager->IsRunning() && IsMainMenuActive();
}

std::unique_ptr<IStartupAction> CLeaguePopUpMenuHandler::OpenPopUpMenu()
{
    // The queued action holds a plain pointer to this handler, which must therefore outlive its
    // entry in the queue.
    return std::make_unique<CCommonStartupAction>(
        [this]
        {
            // Time may pass between queueing and running. When the moment is wrong the action is
            // dropped with the waiting flag still raised, so the next main menu load can queue the
            // table again.
            if (!CanOpenNow())
            {
                return;
            }
            _isWaitingForExecute = false;
            _eventBus->Send(COpenMenuSignal(EMenuId::LeaguePopUpMenu, false));
        },
        PopUpPriority);
}

std::unique_ptr<IStartupAction> CLeaguePopUpMenuHandler::OpenPromotedMenu(ELeagueRankId previous, ELeagueRankId current)
{
    return std::make_unique<CCommonStartupAction>(
        [this, previous, current]
        {
            // Lowered whether the menu opens or not; left raised, it would swallow the table at a
            // later main menu load.
            _isPromotedMenuPending = false;
            if (!CanOpenNow())
            {
                // Dropped unseen: the promotion stays unclaimed and is queued again at the next evaluation.
                _isPromotedMenuOffered = false;
                return;
            }
            // No further evaluation gets past its first check until a star change, or closing this
            // menu unclaimed, raises the flag again.
            _isWaitingForExecute = false;
            _eventBus->Send(COpenLeaguePromotedMenuSignal(previous, current));
        },
        PopUpPriority);
}

REGISTER_COMPONENT(CLeaguePopUpMenuHandler);

} // namespace Morvik
