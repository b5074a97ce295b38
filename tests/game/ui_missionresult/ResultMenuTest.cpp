/*
 * Builds the world the result menu tests run in and takes it down again. The constructor starts
 * the player, hands its services and bindings to the scene, opens the scene and then listens on
 * the bus for what the menu sends. EndMission is the entry point for tests: it sets the mode,
 * announces the end and runs a frame.
 */
#include "ResultMenuTest.h"

#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "engine/input/EventSystem.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/UnclaimedMissionRewards.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/progress/UserPlayStyles.h"
#include "support/SceneTeardown.h"

namespace ResultTests
{

// Bases are built before members, so Loop does not exist yet when CFrameSteps receives it; that
// constructor may keep the reference but not use it.
CResultMenuTest::CResultMenuTest() : CFrameSteps(Loop)
{
    CCanvas::SetScreen({1080, 1920});
    User = &Player.Start();
    SResultServices services;
    services.Bus = &Player.Bus;
    services.Audio = &Player.Audio;
    services.Translation = &Player.Translation;
    services.Remote = &Player.Remote;
    services.User = User;
    services.BindPlayer = [this](CContainer& container)
    {
        container.Bind<CUnclaimedMissionRewards>().FromInstance(Player.Get<CUnclaimedMissionRewards>());
        container.Bind<CMissionRewardHandlerDispatcher>().AsSingle();
        container.Bind<IUnlockConditionManager>().FromInstance(Unlocks);
        container.Bind<CUserPlayStyles>().FromInstance(Player.Get<CUserPlayStyles>());
        // Bound as an instance, so the footer and the test share one offer and its counters.
        container.Bind<CMissionResultDynamicMultiplier>().FromInstance(Offer);
        BindResultScreenServices(container, Player, Connection);
    };
    World.Attach(std::move(services));
    World.Open(Scenes, [this] { Frame(); });
    // The HUD manager's count of full-screen menus.
    Player.Bus.AddTaskHandler<COpenFullscreenMenuRequest>([this](const COpenFullscreenMenuRequest&) { ++FullscreenMenus; });
    Player.Bus.AddTaskHandler<CCloseFullscreenMenuRequest>([this](const CCloseFullscreenMenuRequest&) { --FullscreenMenus; });
    Player.Bus.Subscribe<CSetFreezeStateSignal>([this](const CSetFreezeStateSignal& s) { Freezes.push_back(s.Freeze); });
    Player.Bus.Subscribe<CMissionLeaveSignal>([this](const CMissionLeaveSignal&) { ++Leaves; });
    Player.Bus.Subscribe<CMissionRetrySignal>([this](const CMissionRetrySignal&) { ++Retries; });
}

CResultMenuTest::~CResultMenuTest()
{
    // Runs while the player and the loop still exist. It comes after TearDown has compared the
    // error log, so a test about teardown errors has to unload the scenes itself.
    TestSupport::UnloadEveryScene(Scenes);
}

void CResultMenuTest::EndMission(EMissionResultType result, EMissionFailedType failed, ServerData::EMissionType type,
                                 SHeadshotManiaEventState headshotEvent, std::vector<std::shared_ptr<ServerData::IBonusValue>> bonuses)
{
    // The mode goes in before the signal, because the menu chooses its state by the mission's
    // type.
    World.Modes.Current = MakeGamePlayMode(type, headshotEvent, std::move(bonuses));
    Player.Bus.Send(CMissionEndSignal(result, failed));
    Frame();
}

std::vector<std::string> CResultMenuTest::HeldLocks()
{
    std::vector<std::string> names;
    for (auto* lock : World.Find<CEventSystem>().GetHighestLayerLocks())
    {
        names.push_back(lock->Name());
    }
    return names;
}

} // namespace ResultTests
