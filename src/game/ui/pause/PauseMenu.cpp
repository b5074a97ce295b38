/*
 * Runs the pause screen from opening to replay or exit. Opening freezes the mission, blocks drag
 * input, picks the replay button for the mission type and plays an animation that unlocks the
 * buttons at its end; closing undoes the freeze and the block and locks the buttons again. Whether
 * a duel or a job is running is read from the current game mode on each question, not stored. Both
 * replay paths, paid and by ad, meet in ReplayMission.
 */
#include "game/ui/pause/PauseMenu.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/widgets/UiButton.h"
#include "data/campaign/CampaignConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/values/EAdPlacement.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/modes/GameLoader.h"
#include "game/modes/GameModeFactory.h"
#include "game/modes/GameModeManager.h"
#include "game/player/purchases/SkipItsManager.h"
#include "game/ui/internet/MissionEnterInternetChecker.h"
#include "game/ui/topbar/PlayerTopBar.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CPauseMenu);

namespace
{

// Where the footer and header wait before they slide in: the footer comes up from -220, the header
// down from 220.
constexpr float HiddenFooterY = -220;
constexpr float HiddenHeaderY = 220;

std::shared_ptr<CGamePlayMode> CurrentMission(const IGameModeManager& gameModeManager)
{
    // Gives null when the current mode is not a gameplay mode, so callers have to check the
    // result.
    return std::dynamic_pointer_cast<CGamePlayMode>(gameModeManager.CurrentGameModeData());
}

void SetAnchoredY(CRectTransform& rect, float y)
{
    rect.SetAnchoredPosition(vec2(rect.AnchoredPosition().x, y));
}

} // namespace

void CPauseMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                        OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                        CPlayerTopBar* playerTopBar, CMissionEnterInternetChecker& missionEnterInternetChecker,
                        IGameModeManager& gameModeManager, CGameModeFactory& gameModeFactory, IGameLoader& gameLoader)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _missionEnterInternetChecker = &missionEnterInternetChecker;
    _gameModeManager = &gameModeManager;
    _gameModeFactory = &gameModeFactory;
    _gameLoader = &gameLoader;
}

void CPauseMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    // The authored resting places have to be read before the first opening, because
    // ResetSatesForAnimation overwrites them with the hidden ones.
    _startFooterPosY = _footerContent.RectTransform().AnchoredPosition().y;
    _startHeaderPosY = _headerContent.RectTransform().AnchoredPosition().y;
    Bus().Subscribe(this, &CPauseMenu::OnMissionEnd);
    LazyInitializationAsync().Forget();
}

CTask<> CPauseMenu::LazyInitializationAsync()
{
    co_await EndOfFrame();
    _replayMissionButton->SetPrice(ServerData::CCampaignConfig::EnterPrice());
    _replayMissionButton->SetSuccessAction([this] { ReplayMission(); });
    // The second callback takes over when the first refuses, so a blocked replay gets an answer
    // instead of a dead button.
    _replayMissionButton->SetCondition([this] { return ReplayCondition(); }, [this] { FailReplayAction(); });
    _replayForAdButton->SetAction([this] { OnReplayForAdClick(); });
    _exitToMainMenuButton->SetAction([this] { ExitToMainMenu(); });
}

bool CPauseMenu::IsDuelRunning() const
{
    auto mission = CurrentMission(*_gameModeManager);
    // Outside a mission this is false, as the null check comes first.
    return mission && mission->MissionConfig().Type() == ServerData::EMissionType::Duel;
}

bool CPauseMenu::IsJobMission() const
{
    auto mission = CurrentMission(*_gameModeManager);
    if (!mission)
    {
        return false;
    }
    auto type = mission->MissionConfig().Type();
    // These two types are the ones replayed for an ad instead of the price.
    return type == ServerData::EMissionType::Target || type == ServerData::EMissionType::Survive;
}

void CPauseMenu::OnMenuOpenEnd()
{
    CMorvikMenuCore::OnMenuOpenEnd();
    if (!IsDuelRunning())
    {
        // A freeze that fails (its still frame cannot be shown) leaves the menu working over a running mission.
        try
        {
            Bus().Send(CSetFreezeStateSignal(true));
        }
        catch (const std::exception& error)
        {
            LogError("freezing the mission under the pause menu: {}", error.what());
        }
    }
    // Sent for duels too: the mission may run on, but drags must not reach it through the menu.
    Bus().ProcessTask(CBlockDragInputRequest(true));
    RefreshReplayButtons();
    // The reset has to come before the animation, which starts from these hidden values.
    ResetSatesForAnimation();
    PlayOpenMenuAnimationAsync().Forget();
}

void CPauseMenu::OnMenuCloseStart()
{
    CMorvikMenuCore::OnMenuCloseStart();
    if (!IsDuelRunning())
    {
        // An error caught here still lets the steps below run; otherwise drag input would stay
        // blocked after the menu has gone.
        try
        {
            Bus().Send(CSetFreezeStateSignal(false));
        }
        catch (const std::exception& error)
        {
            LogError("unfreezing the mission under the pause menu: {}", error.what());
        }
    }
    Bus().ProcessTask(CBlockDragInputRequest(false));
    // The top bar is optional: it is injected as a pointer and may be null.
    if (auto* topBar = PlayerTopBar())
    {
        topBar->SetVisibleAnimated(false, 0, CPlayerTopBar::FadeDuration);
    }
    // Stops a late tap from starting a replay or an exit while the menu is closing.
    SetInteractableButtons(false);
}

void CPauseMenu::OnMissionEnd(const CMissionEndSignal&)
{
    // Only a duel runs on behind the menu, so only a duel can end under it.
    if (IsDuelRunning())
    {
        Bus().Send(CCloseMenuSignal(EMenuId::PauseMenu));
    }
}

void CPauseMenu::RefreshReplayButtons()
{
    bool isJob = IsJobMission();
    // Exactly one of the two replay buttons is active at a time.
    _replayMissionButton->Object().SetActive(!isJob);
    _replayForAdButton->Object().SetActive(isJob);
}

void CPauseMenu::ResetSatesForAnimation()
{
    SetInteractableButtons(false);
    _mainCanvasGroup->SetAlpha(0);
    _headerContent.CanvasGroup().SetAlpha(0);
    _footerContent.CanvasGroup().SetAlpha(0);
    SetAnchoredY(_footerContent.RectTransform(), HiddenFooterY);
    SetAnchoredY(_headerContent.RectTransform(), HiddenHeaderY);
}

void CPauseMenu::SetInteractableButtons(bool interactable)
{
    // Both flags change together, so a locked footer neither reacts to taps nor catches them.
    _footerContent.CanvasGroup().SetInteractable(interactable);
    _footerContent.CanvasGroup().SetBlocksRaycasts(interactable);
}

CTask<> CPauseMenu::PlayOpenMenuAnimationAsync()
{
    // Everything on real time: the mission behind stands at time scale 0.
    if (auto* topBar = PlayerTopBar())
    {
        topBar->SetVisibleAnimated(true, CPlayerTopBar::OverScreenDelay, CPlayerTopBar::FadeDuration);
    }
    CCanvasGroup& main = *_mainCanvasGroup;
    CCanvasGroup& header = _headerContent.CanvasGroup();
    CCanvasGroup& footer = _footerContent.CanvasGroup();
    CRectTransform& headerRect = _headerContent.RectTransform();
    CRectTransform& footerRect = _footerContent.RectTransform();
    // Awaited, so the panel is fully visible before the header and footer start to move.
    co_await TweenFloat(*this, main.Alpha(), 1, 0.25f, [&main](float a) { main.SetAlpha(a); }).SetEase(EEase::Linear).SetUnscaled();
    co_await DelayUnscaled(0.1);
    // The next four tweens are not awaited and run side by side: two fades of 0.32 and two slides
    // of 0.3.
    TweenFloat(*this, 0, 1, 0.32f, [&header](float a) { header.SetAlpha(a); }).SetEase(EEase::InOutSine).SetUnscaled();
    TweenFloat(*this, HiddenFooterY, _startFooterPosY, 0.3f, [&footerRect](float y) { SetAnchoredY(footerRect, y); })
        .SetEase(EEase::OutBack)
        .SetUnscaled();
    TweenFloat(*this, 0, 1, 0.32f, [&footer](float a) { footer.SetAlpha(a); }).SetEase(EEase::InOutSine).SetUnscaled();
    TweenFloat(*this, HiddenHeaderY, _startHeaderPosY, 0.3f, [&headerRect](float y) { SetAnchoredY(headerRect, y); })
        .SetEase(EEase::OutBack)
        .SetUnscaled();
    co_await DelayUnscaled(0.1);
    // The two waits add up to 0.4, longer than the 0.32 of the longest tween, so the buttons
    // unlock only once everything has settled.
    co_await DelayUnscaled(0.3);
    SetInteractableButtons(true);
}

bool CPauseMenu::ReplayCondition() const
{
    // A duel can't be restarted from here, whatever the connection check says.
    if (IsDuelRunning())
    {
        return false;
    }
    return !_missionEnterInternetChecker->CanBlockEnterMission();
}

void CPauseMenu::FailReplayAction()
{
    // Tested in the same order as in ReplayCondition, so a duel gets the tooltip and not an
    // attempt to connect.
    if (IsDuelRunning())
    {
        Bus().Send(OrvaneEngine::CSignalTooltip("Tooltip.NotAvailable", true));
        return;
    }
    // Once connected, the click is invoked on the button again rather than calling ReplayMission
    // directly, so the replay still goes through the button.
    _missionEnterInternetChecker->TryConnectAndPlay([this] { _replayMissionButton->InvokeClickAction(true); });
}

void CPauseMenu::ReplayMission()
{
    // The local shared pointer keeps the mission's data alive while the signal and the load task
    // below use it.
    auto mission = CurrentMission(*_gameModeManager);
    if (!mission)
    {
        return;
    }
    // Listeners hear of the retry before the load is requested. The new load reuses the running
    // mission's chapter, config, weapon and weapon tier.
    Bus().Send(CMissionRetrySignal{});
    Bus().ProcessTask(
        CLoadMissionTask(mission->ChapterConfig(), mission->SharedMissionConfig(), mission->WeaponId(), mission->WeaponTier(), false));
}

void CPauseMenu::OnReplayForAdClick()
{
    ReplayMissionForAdAsync().Forget();
}

CTask<> CPauseMenu::ReplayMissionForAdAsync()
{
    auto response = co_await Bus().ProcessTaskAsync<CPlayAdRequest, CPlayAdResponse>(
        CPlayAdRequest(ServerData::EAdPlacement::SideJobMissionReplay, EAdUnit::Rewarded));
    // An empty response or an unsuccessful ad starts nothing and leaves the player in the menu.
    if (response && response->IsSuccess)
    {
        ReplayMission();
    }
}

void CPauseMenu::ExitToMainMenu()
{
    // Announces the departure while the mission is still the current mode, before the main menu
    // starts to load.
    Bus().Send(CMissionLeftSignal{});
    _gameLoader->LoadGameModeAsync(_gameModeFactory->CreateMainMenuGameMode(), true).Forget();
}

} // namespace Morvik
