#include "game/tutorial/processes/MainMenuPlayButtonTutorialProcess.h"

#include "engine/events/EventBus.h"
#include "data/campaign/CampaignIds.h"
#include "data/values/ETutorialType.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/tutorial/TutorialTargets.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/ui/campaign/CampaignPathContent.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/map/MapTabContent.h"
#include "game/ui/tutorial/TutorialViewTypes.h"

namespace Morvik
{

void CMainMenuPlayButtonTutorialProcess::Inject(ITutorialRectsProvider& rectsProvider, IPresentationGate* presentationGate,
                                                ITutorialManager& tutorialManager, OrvaneEngine::CEventSystem& eventSystem,
                                                OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus, CUser& user,
                                                CGameModeHudManager* hudManager, Platform::CInputSystem* inputSystem)
{
    CBaseTutorialProcess::Inject(rectsProvider, presentationGate, tutorialManager, eventSystem, ctsProvider, eventBus, user);
    _hudManager = hudManager;
    _inputSystem = inputSystem;
}

void CMainMenuPlayButtonTutorialProcess::Initialize()
{
    CBaseTutorialProcess::Initialize();
    // Heard at once, ahead of the script's steps, so that the load that the press starts finds it noted.
    EventBus().Subscribe<CMissionPlayButtonClicked>(*this,
                                                    [this](const CMissionPlayButtonClicked&)
                                                    {
                                                        if (State() == ETutorialStateId::Running)
                                                        {
                                                            _playPressed = true;
                                                        }
                                                    });
    // The window's own touches, which the scroll's lock keeps from the map and its buttons.
    if (_inputSystem)
    {
        _inputSystem->Pointer.Connect(this, &CMainMenuPlayButtonTutorialProcess::OnPointer);
    }
}

ServerData::ETutorialType CMainMenuPlayButtonTutorialProcess::Type() const
{
    return ServerData::ETutorialType::MainMenuPlayMission;
}

bool CMainMenuPlayButtonTutorialProcess::CanBeStarted(const OrvaneEngine::IEventBusSignal* signal)
{
    const auto* loaded = dynamic_cast<const CGameModeLoadedSignal*>(signal);
    return CBaseTutorialProcess::CanBeStarted(signal) && loaded && GameModeQueries::IsMainMenu(loaded->GameMode.get()) &&
           User().PlayModes().GetCampaign().GetCompletedMissions(ServerData::EMissionType::Normal) == 0;
}

void CMainMenuPlayButtonTutorialProcess::QueueScript()
{
    AddSequence()
        .AddTask<CGameModeActivatedSignal>([this] { ScrollPathContent(); })
        // The next change of any holding: the energy that pressing play spends.
        .AddTask<CEntityChangedSignal>([this] { SendTutorialFunnel(ClickPlayStep); })
        .AddTask<CGameModeDeactivatedSignal>([this] { FinishTutorial(); });
}

bool CMainMenuPlayButtonTutorialProcess::CanCancel(const OrvaneEngine::IEventBusSignal* signal)
{
    // A mission that loads before play was pressed came some other way: the tutorial started after the map had come
    // up (another tutorial held the manager until then), or the mission was started without the play button. Kept
    // on, it would take its lock of every touch but the play button's into the mission, and a late start would
    // scroll the map over the game. It lets go instead and comes again with the next main menu.
    if (State() == ETutorialStateId::Running && !_playPressed && dynamic_cast<const CGameModeLoadStartedSignal*>(signal))
    {
        return true;
    }
    return CBaseTutorialProcess::CanCancel(signal);
}

void CMainMenuPlayButtonTutorialProcess::ScrollPathContent()
{
    auto* hud = _hudManager ? _hudManager->GetHud<CMainMenuHud>(EGameMode::MainMenu) : nullptr;
    auto* map = hud ? hud->GetTabContent<CMapTabContent>(EMainMenuHudTabId::Map) : nullptr;
    if (!map)
    {
        return;
    }
    // Nothing is touched while the map shows the way from the boss down to the next mission.
    LockInput(true, {});
    CCampaignPathContent& path = map->PathContent();
    _scrollingPath = path;
    path.ScrollToLastBossMission();
    path.ScrollToCurrentMission(ScrollDelaySeconds, ScrollSeconds, [this] { OnScrollEnded(); });
}

void CMainMenuPlayButtonTutorialProcess::OnScrollEnded()
{
    _scrollingPath.Reset();
    if (State() == ETutorialStateId::Running)
    {
        UnlockInput();
        TargetOnMainMenuPlayButton(ETutorialRect::MainMenuPlayButton);
    }
}

void CMainMenuPlayButtonTutorialProcess::OnPointer(const Platform::SPointerInput& pointer)
{
    // On the release: the touch began under the scroll's lock, so the play button it may end on never took it.
    if (pointer.Phase != Platform::EPointerPhase::Up || !_scrollingPath || State() != ETutorialStateId::Running)
    {
        return;
    }
    _scrollingPath->CompleteScroll();
}

void CMainMenuPlayButtonTutorialProcess::TargetOnMainMenuPlayButton(ETutorialRect rectId)
{
    UnlockInput();
    auto* rect = RectsProvider().GetRect(rectId);
    if (!rect)
    {
        return;
    }
    LockInput(true, {rect});
    EventBus().Send(CShowTutorialHighlightSignal(*rect, ETutorialHighlightRectType::Rectangle).SetSizeOffset(120, 40));
    EventBus().Send(CShowTutorialHandSignal(std::make_shared<CTutorialRectTarget>(*rect)).SetAnchoredOffset(205, -50));
}

void CMainMenuPlayButtonTutorialProcess::Cancel()
{
    _playPressed = false;
    _scrollingPath.Reset();
    CBaseTutorialProcess::Cancel();
    EventBus().Send(CCloseMenuSignal(EMenuId::ChaptersPreviewMenu));
    EventBus().Send(CHideTutorialHighlightSignal{});
    EventBus().Send(CHideTutorialHandSignal{});
    UnlockInput();
}

} // namespace Morvik
