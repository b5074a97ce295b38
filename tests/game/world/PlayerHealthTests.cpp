/*
 * Sends hits to a CPlayerHealth and watches what it tells the rest of the game through the bus:
 * bar updates, damage indicators, deaths and health changes, each recorded by a handler of the
 * fixture. Full health is 150. What happens at the bottom depends on the state around it: a
 * finished tutorial lets the player die, a running duel refills him, and an unfinished tutorial
 * stops the loss at a floor.
 */
#include "game/world/player/PlayerHealth.h"

#include "engine/mapper/Mapper.h"
#include "data/features/characters/CharactersConfigBase.h"
#include "data/values/ETutorialType.h"
#include "game/clock/ServerTime.h"
#include "game/duel/DuelModeHandler.h"
#include "game/hits/HitInfo.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/progress/UserProgress.h"
#include "game/sync/account/UserAuth.h"
#include "game/sync/hits/HitBuilder.h"
#include "support/FakeCts.h"
#include "support/game/DuelServices.h"
#include "support/game/FakeGameModes.h"
#include "support/game/GunFakes.h"
#include "support/game/PlayerWorld.h"
#include "support/game/RecordingHitDispatcher.h"

#include <gtest/gtest.h>

using namespace Morvik;

namespace
{

class CPlayerHealthTest : public testing::Test
{
protected:
    CPlayerHealthTest()
    {
        World.Start();
        World.Bus.AddTaskHandler<CUpdateHealthRequest>([this](const CUpdateHealthRequest& request)
                                                       { Bar.push_back({request.Health, request.IsHit}); });
        World.Bus.AddTaskHandler<CTryShowDamageIndicator>([this](const CTryShowDamageIndicator&) { ++Indicators; });
        World.Bus.Subscribe<CPlayerDeathSignal>([this](const CPlayerDeathSignal&) { ++Deaths; });
        World.Bus.Subscribe<CPlayerHealthChangedSignal>([this](const CPlayerHealthChangedSignal& signal)
                                                        { Changes.push_back(signal.Health); });
    }
    void CompleteTutorialMission() { World.Get<CUser>().Progress().Tutorial().SetCompleted(ServerData::ETutorialType::TutorialMission); }
    // Built at the first call, so what a test arranges before it, such as the finished tutorial,
    // is in place when the constructor runs. Signals sent earlier find no player health listening.
    CPlayerHealth& Health()
    {
        if (!_health)
        {
            _health.emplace(Duel, World.Bus, World.Get<CUser>());
        }
        return *_health;
    }
    static CHitInfo Shot(float damage)
    {
        return CHitInfo(damage, 0.0f, nullptr, EDamageSourceType::Agent, Platform::vec3(0.0f), Platform::vec3(0, 0, -1),
                        Platform::vec3(0, 5, 40), 40.0f);
    }

    // The members below are built from World's services, so it has to come first.
    MorvikTest::CPlayerWorld World;
    ServerData::CCharactersConfigBase Characters;
    MorvikTest::CFakeGameModes Modes{nullptr};
    MorvikTest::CRecordingHitDispatcher Dispatcher;
    TestSupport::CFakeCts Cts;
    CHitBuilder Builder{World.Get<CUserAuth>(), Dispatcher, Cts, World.Get<IServerTime>()};
    CDuelModeHandler Duel{World.Bus, Characters, Modes, World.Get<CUser>(), Builder, World.Get<OrvaneEngine::IMapper>()};
    MorvikTest::CDuelServices DuelServices{World, Duel};
    std::vector<std::pair<float, bool>> Bar;
    std::vector<float> Changes;
    int Indicators = 0;
    int Deaths = 0;

private:
    // Declared last and so destroyed first, before the duel handler, the bus and the user it was
    // given.
    std::optional<CPlayerHealth> _health;
};

TEST_F(CPlayerHealthTest, AHitPastZeroKillsOnceAHitAndLeavingAModeRefillsQuietly)
{
    CompleteTutorialMission();
    Health().Hit(Shot(200));
    EXPECT_EQ(Health().Health(), 0.0f);
    EXPECT_EQ(Deaths, 1);
    EXPECT_EQ(Changes, std::vector<float>{0.0f});
    EXPECT_EQ(Bar, (std::vector<std::pair<float, bool>>{{0.0f, true}}));
    EXPECT_EQ(Indicators, 1);

    // Already at zero, a further hit reports another death: deaths are counted by hit, not by the
    // step from alive to dead.
    Health().Hit(Shot(10));
    EXPECT_EQ(Deaths, 2);

    // The signal carries the main menu mode, and the refill happens all the same. Two hits and the
    // refill leave only two recorded changes, while the bar does get 150, not marked as a hit.
    World.Bus.Send(CGameModeDeactivatedSignal(std::make_shared<CMainMenuGameMode>(), EGameMode::GamePlay));
    EXPECT_EQ(Health().Health(), 150.0f);
    EXPECT_EQ(Changes.size(), 2u);
    EXPECT_EQ(Bar.back(), (std::pair{150.0f, false}));
}

TEST_F(CPlayerHealthTest, InADuelThePlayerIsRefilledInsteadOfDying)
{
    CompleteTutorialMission();
    // Only gives the request a taker; the points are not looked at here.
    World.Bus.AddTaskHandler<CDuelPointsChangedRequest>([](const CDuelPointsChangedRequest&) {});
    World.Bus.ProcessTask(CStartDuelRequest());
    Health().Hit(Shot(200));
    EXPECT_EQ(Deaths, 0);
    // The bar is shown empty by the hit first and full again after it, in that order.
    EXPECT_EQ(Bar, (std::vector<std::pair<float, bool>>{{0.0f, true}, {150.0f, false}}));
    EXPECT_EQ(Health().Health(), 150.0f);
}

TEST_F(CPlayerHealthTest, UntilTheTutorialMissionIsWonNoHitTakesTheHealthBelowAFifth)
{
    // The tutorial is left unfinished, so the floor is 150 / 5 = 30. From 150 the first hit leaves
    // 35, above it; the next would leave 15 and is held at 30, as is any larger one.
    Health().Hit(Shot(115));
    EXPECT_EQ(Health().Health(), 35.0f);
    Health().Hit(Shot(20));
    EXPECT_EQ(Health().Health(), 30.0f);
    Health().Hit(Shot(500));
    EXPECT_EQ(Health().Health(), 30.0f);
    EXPECT_EQ(Deaths, 0);
}

} // namespace
