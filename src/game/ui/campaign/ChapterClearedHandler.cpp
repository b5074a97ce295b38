/*
 * Turns the end of a mission into an announcement that waits for the next game mode to load.
 * MissionEnd stores the tier and raises a flag; the following CGameModeLoadedSignal lowers the
 * flag and, if that mode is the main menu, has CChapterClearedSignal sent at once or through the
 * start-up queue. Inject has to run before Initialize, which reads the user and subscribes on the
 * bus.
 */
#include "game/ui/campaign/ChapterClearedHandler.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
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

using ServerData::EMissionType;

REGISTER_COMPONENT(CChapterClearedHandler);

std::optional<int> ClearedChapterTier(const CMissionEndSignal& signal, const IGameModeManager& gameModeManager, CCampaign& campaign)
{
    if (signal.ResultType == EMissionResultType::Failed)
    {
        return std::nullopt;
    }
    // The cast gives null when the current mode's data is absent or of another type, so missions
    // outside CGamePlayMode yield no tier.
    const auto* gameplay = dynamic_cast<const CGamePlayMode*>(gameModeManager.CurrentGameModeData().get());
    if (!gameplay || gameplay->MissionConfig().Type() == EMissionType::Duel)
    {
        return std::nullopt;
    }
    const auto& chapterConfig = gameplay->ChapterConfig();
    const auto& mission = gameplay->MissionConfig();
    auto chapter = campaign.GetChapter(chapterConfig.ChapterId());
    if (!chapter || campaign.IsLastCampaignMission(chapterConfig.ChapterId(), mission.Index()))
    {
        return std::nullopt;
    }
    // Index counts from zero: in a chapter of 10 missions only index 9 passes, since 9 + 1 equals
    // the size, while index 8 gives 9 and yields no tier.
    if (mission.Index() + 1 != static_cast<int>(chapter->GetCampaignMissions().size()))
    {
        return std::nullopt;
    }
    return chapterConfig.Tier();
}

void CChapterClearedHandler::Inject(ILazyStartupQueue* lazyStartupQueue, IGameModeManager& gameModeManager,
                                    OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    _lazyStartupQueue = lazyStartupQueue;
    _gameModeManager = &gameModeManager;
    _eventBus = &eventBus;
    _user = &user;
}

void CChapterClearedHandler::Initialize()
{
    _campaign = &_user->PlayModes().GetCampaign();
    _eventBus->Subscribe(this, &CChapterClearedHandler::OnGameModeLoaded);
    _eventBus->Subscribe(this, &CChapterClearedHandler::MissionEnd);
}

void CChapterClearedHandler::MissionEnd(const CMissionEndSignal& signal)
{
    // The location choice shows the announcement itself, before its own menu.
    if (auto tier = ClearedChapterTier(signal, *_gameModeManager, *_campaign); tier && !_campaign->IsLocationChoiceDialogPending())
    {
        _isWaitingForExecute = true;
        _chapterTier = *tier;
    }
}

void CChapterClearedHandler::OnGameModeLoaded(const CGameModeLoadedSignal& signal)
{
    if (!_isWaitingForExecute)
    {
        return;
    }
    // Lowered before the mode is checked, so loading a mode other than the main menu drops the
    // announcement instead of keeping it for a later visit.
    _isWaitingForExecute = false;
    if (GameModeQueries::IsMainMenu(signal.GameMode.get()))
    {
        ShowChapterClearedMenu();
    }
}

void CChapterClearedHandler::ShowChapterClearedMenu()
{
    // Captures the bus and the tier by value, because a queued action may run after this method
    // has returned and _chapterTier has changed.
    auto announce = [eventBus = _eventBus, tier = _chapterTier] { eventBus->Send(CChapterClearedSignal(tier)); };
    if (!_lazyStartupQueue)
    {
        announce();
        return;
    }
    _lazyStartupQueue->AddAction(std::make_unique<CCommonStartupAction>(announce, PopupPriority));
}

} // namespace Morvik
