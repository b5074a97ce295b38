/*
 * Parks mission rewards, claims them in different ways and checks which gains are booked, with
 * which reason and amount. The fixture turns each gain signal on the bus into a tuple of source,
 * currency and count, so the order of bookings is checked as well. Claiming empties the park, so a
 * reward must be parked again before the next claim. The last test goes through the dispatcher and
 * shows a loaded main menu claiming what was left behind.
 */
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/mission/rewards/JobMissionRewardHandler.h"
#include "game/mission/rewards/MissionRewardHandler.h"
#include "game/mission/rewards/MissionRewardHandlerDispatcher.h"
#include "game/mission/rewards/UnclaimedMissionRewardHandler.h"
#include "game/player/campaign/UnclaimedMissionRewards.h"
#include "game/results/PlayerResultsData.h"
#include "MissionWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;

namespace
{

using SGain = std::tuple<EEntityModificationSource, EValueEntity, int>;

std::shared_ptr<CConsumableValueEntity> Entity(EValueEntity id, int count)
{
    return CConsumableValueEntity::CreateNew(id, count);
}

class CRewardTest : public testing::Test
{
protected:
    CRewardTest()
    {
        World.Player.Bus.Subscribe<CEntitiesGainedSignal>(
            [this](const CEntitiesGainedSignal& gained)
            {
                // Reads the first entity of the signal; the reference cast throws if it is not a
                // consumable, so an unexpected kind of gain fails the test.
                const auto& entity = dynamic_cast<const CConsumableValueEntity&>(*gained.Entities.front());
                Gains.emplace_back(gained.Source, entity.Id(), entity.Count());
            });
        World.Play(World.FirstMission());
        Handler.Inject(&World.Modes);
    }

    void ParkSoftCurrency(std::shared_ptr<CConsumableValueEntity> boss = nullptr)
    {
        SSoftCurrencyBaseMissionReward reward;
        reward.BaseReward = Entity(EValueEntity::SoftCurrency, 1000);
        reward.FreeLuckyWheelPart = Entity(EValueEntity::SoftCurrency, 100);
        // A part that is null adds no gain, which is why the expected lists hold no premium entry.
        reward.PremiumLuckyWheelPart = nullptr;
        reward.ExtraBonusPart = Entity(EValueEntity::SoftCurrency, 50);
        Handler.SetReward(reward, std::move(boss), nullptr, nullptr);
    }

    MorvikTest::CMissionWorld World;
    CMissionRewardHandler Handler{World.Player.Bus, World.Player.Get<CUnclaimedMissionRewards>()};
    std::vector<SGain> Gains;
};

// The parked 1000 already contains the two parts, so the base books what remains: 1000 - 100 - 50
// = 850. Together the three gains add up to 1000 again.
const SGain Base{EEntityModificationSource::MissionReward, EValueEntity::SoftCurrency, 850};
const SGain Free{EEntityModificationSource::FreeLuckyWheelBonus, EValueEntity::SoftCurrency, 100};
const SGain Extra{EEntityModificationSource::MissionExtraRewards, EValueEntity::SoftCurrency, 50};

TEST_F(CRewardTest, APlainClaimBooksEachPartWithItsReasonAndClearsThePark)
{
    ParkSoftCurrency();
    EXPECT_TRUE(Handler.HasUnclaimedReward());
    // The list has four entries while the claim books three gains, so its size is not the number
    // of bookings.
    EXPECT_EQ(Handler.GetUnclaimedRewards().size(), 4u);
    Handler.ClaimReward(SRewardParticleSources{});
    EXPECT_EQ(Gains, (std::vector<SGain>{Base, Free, Extra}));
    EXPECT_FALSE(Handler.HasUnclaimedReward());
}

TEST_F(CRewardTest, AMultiplierAddsItsExtraShareOfTheWholeAmountAsOneBonus)
{
    struct SCase
    {
        float Multiplier;
        std::vector<SGain> Expected;
    };
    const SGain boss{EEntityModificationSource::MissionReward, EValueEntity::HardCurrency, 5};
    // The bonus is (multiplier - 1) times the whole amount, not the 850 left in the base: 2.0 adds
    // 1000 and 1.5 adds 500. For the boss reward of 5, a multiplier of 1.5 gives 2.5, which is
    // booked as 2. At 1.0 there is nothing extra and no bonus entry appears. Each bonus follows
    // the gains of its own currency.
    for (const SCase& test : {SCase{2.0f,
                                    {Base,
                                     Free,
                                     Extra,
                                     {EEntityModificationSource::MissionRewardBonus, EValueEntity::SoftCurrency, 1000},
                                     boss,
                                     {EEntityModificationSource::MissionRewardBonus, EValueEntity::HardCurrency, 5}}},
                              SCase{1.5f,
                                    {Base,
                                     Free,
                                     Extra,
                                     {EEntityModificationSource::MissionRewardBonus, EValueEntity::SoftCurrency, 500},
                                     boss,
                                     {EEntityModificationSource::MissionRewardBonus, EValueEntity::HardCurrency, 2}}},
                              SCase{1.0f, {Base, Free, Extra, boss}}})
    {
        Gains.clear();
        ParkSoftCurrency(Entity(EValueEntity::HardCurrency, 5));
        Handler.ClaimRewardWithMultiplier(SRewardParticleSources{}, test.Multiplier);
        EXPECT_EQ(Gains, test.Expected) << test.Multiplier;
    }
}

TEST_F(CRewardTest, ASideJobBooksOnlyWhatTheMultiplierAdds)
{
    CJobMissionRewardHandler job(World.Player.Bus, World.Player.Get<CUser>());
    job.SetReward(Entity(EValueEntity::CareerXp, 30));
    // Doubling 30 books 30, the added share alone; the main mission handler would book the base as
    // well.
    job.ClaimRewardWithMultiplier(SRewardParticleSources{}, 2.0f);
    EXPECT_EQ(Gains, (std::vector<SGain>{{EEntityModificationSource::SideJob, EValueEntity::CareerXp, 30}}));

    Gains.clear();
    job.SetReward(Entity(EValueEntity::CareerXp, 30));
    job.ClaimReward(SRewardParticleSources{});
    EXPECT_TRUE(Gains.empty());
    // The plain claim adds no gain but still empties the park, so the reward cannot be claimed
    // again later.
    EXPECT_FALSE(job.HasUnclaimedReward());
}

TEST_F(CRewardTest, TheMainMenuBooksWhatIsStillParkedAndNothingElse)
{
    // A child container that falls back on the player's bindings and adds the mode manager the
    // dispatcher needs.
    Platform::CContainer scene(&World.Player.Container, "Base");
    scene.Bind<IGameModeManager>().FromInstance(World.Modes);
    scene.Bind<CMissionRewardHandlerDispatcher>().AsSingle();
    auto& dispatcher = scene.Resolve<CMissionRewardHandlerDispatcher>();
    dispatcher.Initialize();
    CUnclaimedMissionRewardHandler mainMenuClaim(dispatcher, World.Player.Bus);
    mainMenuClaim.Initialize();

    const auto mainMenu = std::make_shared<CMainMenuGameMode>();
    // Nothing is parked yet, so loading the menu must not book anything.
    World.Player.Bus.Send(CGameModeLoadedSignal(mainMenu));
    EXPECT_TRUE(Gains.empty());

    SSoftCurrencyBaseMissionReward reward;
    reward.BaseReward = Entity(EValueEntity::SoftCurrency, 300);
    // Parked while the fixture's campaign mission is current. No parts are set, so the later claim
    // books the full 300 as a single gain.
    dispatcher.SetReward(reward, nullptr, nullptr, nullptr);
    World.Modes.Current = mainMenu;
    World.Player.Bus.Send(CGameModeLoadedSignal(World.Play(World.FirstMission())));
    EXPECT_TRUE(Gains.empty());
    // Play made the mission current again in the step before, so the menu has to be put back
    // before its load signal is sent.
    World.Modes.Current = mainMenu;
    World.Player.Bus.Send(CGameModeLoadedSignal(mainMenu));
    EXPECT_EQ(Gains, (std::vector<SGain>{{EEntityModificationSource::MissionReward, EValueEntity::SoftCurrency, 300}}));
    EXPECT_FALSE(dispatcher.HasUnclaimedReward());
}

} // namespace
