/*
 * Decides in two steps when to offer the player a way to save progress. The end of a mission
 * raises a flag if that mission closes an odd-numbered chapter and no account is signed in. The
 * next game mode to load consumes the flag and, if it is the main menu, queues a start-up action
 * that opens the save-progress menu. The flag is the only state the two handlers share.
 */
#include "game/ui/account/LoginPopUpHandler.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "data/campaign/CampaignIds.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/records/user/AuthDataDto.h"
#include "services/auth/AuthService.h"
#include "game/config/DebugConfig.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/shell/startup/LazyStartupQueue.h"
#include "game/shell/startup/StartupAction.h"

namespace Morvik
{

using ServerData::EAuthType;

void CLoginPopUpHandler::Inject(ILazyStartupQueue& lazyStartupQueue, IGameModeManager& gameModeManager, Tessaro::IAuthService& authService,
                                OrvaneEngine::IEventBus& eventBus, CUser& user, CDebugConfig* debugConfig)
{
    _lazyStartupQueue = &lazyStartupQueue;
    _gameModeManager = &gameModeManager;
    _authService = &authService;
    _eventBus = &eventBus;
    _user = &user;
    _debugConfig = debugConfig;
}

void CLoginPopUpHandler::Initialize()
{
    _eventBus->Subscribe(this, &CLoginPopUpHandler::OnGameModeLoaded);
    _eventBus->Subscribe(this, &CLoginPopUpHandler::OnMissionEnd);
}

bool CLoginPopUpHandler::IsSignedIn() const
{
    // The platform's own account is the Android one; the social network's counts as well.
    return _authService->IsSignedIn(EAuthType::Google) || _authService->IsSignedIn(EAuthType::Meta);
}

void CLoginPopUpHandler::OnMissionEnd(const CMissionEndSignal& signal)
{
    // Every early return here leaves the flag as it was, so a failed mission does not withdraw an
    // offer that is already waiting.
    if (signal.ResultType == EMissionResultType::Failed || IsSignedIn())
    {
        return;
    }
    const auto gamePlay = _gameModeManager->GetGameModeData<CGamePlayMode>();
    const ServerData::CMissionConfig* mission = gamePlay ? gamePlay->FindMissionConfig() : nullptr;
    // There may be no gameplay mode or no mission config to read, and duels do not count towards
    // finishing a chapter.
    if (!mission || mission->Type() == ServerData::EMissionType::Duel)
    {
        return;
    }
    // The chapter of the mission that ended: finishing a chapter's last mission has already unlocked the next one when
    // the end is announced, so the last unlocked chapter would be the wrong one.
    const auto chapter = _user->PlayModes().GetCampaign().GetChapter(mission->ParentChapter().ChapterId());
    if (!chapter)
    {
        return;
    }
    const bool oddChapter = static_cast<int>(chapter->Id()) % 2 == 1;
    // Mission indices count from zero: in chapter 3 with 10 missions, only index 9 passes, as 9 +
    // 1 equals 10. Nothing here asks whether the mission was won before, so replaying it raises
    // the flag again.
    if (oddChapter && mission->Index() + 1 == static_cast<int>(chapter->GetCampaignMissions().size()))
    {
        _isWaitingForExecute = true;
    }
}

void CLoginPopUpHandler::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    if (!_isWaitingForExecute)
    {
        return;
    }
    // Cleared before the checks below, so an offer has one chance: if the next mode loaded is not
    // the main menu, it is dropped rather than postponed.
    _isWaitingForExecute = false;
    const bool mainMenu = GameModeQueries::IsMainMenu(signal.GameMode.get());
    if (!mainMenu || !CDebugConfig::PopUpsShown(_debugConfig.Get()))
    {
        return;
    }
    // The action captures a copy of the bus reference instead of this handler, since the queue
    // runs it later.
    _lazyStartupQueue->AddAction(std::make_unique<CCommonStartupAction>(
        [eventBus = _eventBus] { eventBus->Send(COpenMenuSignal(EMenuId::SaveProgressMenu)); }, PopUpPriority));
}

REGISTER_COMPONENT(CLoginPopUpHandler);

} // namespace Morvik
