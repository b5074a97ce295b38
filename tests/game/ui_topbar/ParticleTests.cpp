#include "platform/scene/Object.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/ParticleSignals.h"
#include "game/ui/particles/UiParticleCountProvider.h"
#include "game/ui/particles/UiParticleModule.h"
#include "game/ui/particles/UiParticlesManager.h"
#include "game/ui/particles/hits/HitCurrencyParticlesManager.h"
#include "game/ui/particles/hits/SplashHitParticlesManager.h"
#include "game/ui/particles/targets/CurrencyFieldParticleTarget.h"
#include "game/ui/widgets/rewards/EntityParticleData.h"
#include "TopBarTestSupport.h"

namespace TopBarTests
{

using ServerData::CConsumableValueEntity;
using ServerData::EValueEntity;

namespace
{

const std::vector<std::string> TopBarAndParticles{"topbar/player_top_bar", "topbar/reward_particles"};

class CParticlesTest : public CTopBarTest
{
protected:
    CCurrencyFieldParticleTarget& Field(const std::string& name)
    {
        return Object("TopBar/" + name).RequireComponent<CCurrencyFieldParticleTarget>();
    }
    CUiParticleModule& Module(const std::string& name) { return Object("RewardParticles/" + name).RequireComponent<CUiParticleModule>(); }
    /// Every amount the field puts on display from now on.
    std::vector<int>& Watch(CCurrencyFieldParticleTarget& field)
    {
        _shown.clear();
        field.OnValueChanged().Subscribe([this](int shown) { _shown.push_back(shown); });
        return _shown;
    }
    /// Runs frames until the field has no particle on the way (at most five seconds).
    void Land(CCurrencyFieldParticleTarget& field)
    {
        for (int i = 0; i < 300 && field.ParticlesOnTheWay() > 0; ++i)
        {
            Frame();
        }
    }

private:
    std::vector<int> _shown;
};

/// A landing point that counts what it is told.
class CCountingTarget final : public ICurrencyParticlesTarget
{
public:
    CCountingTarget(EParticleEntityId id, CRef<CRectTransform> rect) : _id(id), _rect(std::move(rect)) {}
    EParticleEntityId ParticleId() const override { return _id; }
    CRef<CRectTransform> TargetTransform() const override { return _rect; }
    void OnParticleFinished(const SParticleModuleData&) override { ++Landed; }
    void AwaitMoreParticles(int count, int, int) override { Awaited += count; }

    int Landed = 0;
    int Awaited = 0;

private:
    EParticleEntityId _id;
    CRef<CRectTransform> _rect;
};

} // namespace

TEST_F(CParticlesTest, AGainedRewardCountsTheFieldUpOneShareAParticleAsTheyLand)
{
    Gain(EValueEntity::SoftCurrency, 100);
    LoadScene(TopBarAndParticles);
    Frames(2);
    auto& soft = Field("Soft");
    EXPECT_EQ(soft.ShownCount(), 100);

    // Ten coins fly as ten particles; the field holds them back and counts one up as each lands.
    auto& shown = Watch(soft);
    Gain(EValueEntity::SoftCurrency, 10);
    EXPECT_EQ(Owned(EValueEntity::SoftCurrency), 110);
    EXPECT_EQ(soft.ParticlesOnTheWay(), 10);
    ASSERT_EQ(shown, std::vector<int>{100});
    Land(soft);
    EXPECT_EQ(shown, (std::vector<int>{100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110}));

    // Eleven fly as three, the last bringing the rest: 3, 4, 4.
    Watch(soft);
    Gain(EValueEntity::SoftCurrency, 11);
    Land(soft);
    EXPECT_EQ(Watch(soft).size(), 0u);
    EXPECT_EQ(soft.ShownCount(), 121);
}

TEST_F(CParticlesTest, SharesOfAnOddAmountAndAChangeWhileTheyFly)
{
    LoadScene(TopBarAndParticles);
    Frames(2);
    auto& hard = Field("Hard");
    const int start = Owned(EValueEntity::HardCurrency);
    auto& shown = Watch(hard);
    Gain(EValueEntity::HardCurrency, 11);
    Land(hard);
    EXPECT_EQ(shown, (std::vector<int>{start, start + 3, start + 7, start + 11}));

    // Spent while the particles fly: the landings spread the change, and the field ends on what is owned.
    Watch(hard);
    Gain(EValueEntity::HardCurrency, 11);
    Player.Bus.Send(CEntitiesSpendSignal({}, "", {CConsumableValueEntity::CreateNew(EValueEntity::HardCurrency, 5)}));
    Land(hard);
    EXPECT_EQ(hard.ShownCount(), start + 17);
    EXPECT_EQ(shown.back(), start + 17);
}

TEST_F(CParticlesTest, ParticlesThatNeverStartBeforeTheModeChangesStillReachTheirField)
{
    Gain(EValueEntity::SoftCurrency, 50);
    LoadScene(TopBarAndParticles);
    Frames(2);
    auto& soft = Field("Soft");
    auto& shown = Watch(soft);
    // The main menu goes before the next frame starts a single particle.
    Gain(EValueEntity::SoftCurrency, 30);
    ASSERT_EQ(soft.ParticlesOnTheWay(), 7);
    Player.Bus.Send(CGameModeDeactivatedSignal(nullptr, EGameMode::GamePlay));
    EXPECT_EQ(soft.ParticlesOnTheWay(), 0);
    EXPECT_EQ(soft.ShownCount(), 80);
    EXPECT_EQ(shown.back(), 80);
    EXPECT_EQ(Module("SoftCurrency").ActiveEmissions(), 0u);

    // Half way through a spend's stream: those out land at once, the rest count as landed.
    auto data =
        std::make_shared<CEntityParticleData>(CRewardWithVisualSource{CConsumableValueEntity::CreateNew(EValueEntity::SoftCurrency, 20)},
                                              EParticleDataUseType::Spending, &soft, 10, std::nullopt);
    Player.Bus.Send(CRunGainCurrencyParticlesSignal(data));
    Seconds(0.1f);
    ASSERT_GT(soft.ParticlesOnTheWay(), 0);
    Player.Bus.Send(CGameModeDeactivatedSignal(nullptr, EGameMode::MainMenu));
    Frames(2);
    EXPECT_EQ(soft.ParticlesOnTheWay(), 0);
    EXPECT_EQ(soft.ShownCount(), Owned(EValueEntity::SoftCurrency));
    EXPECT_EQ(Module("SoftCurrency").ActiveEmissions(), 0u);
}

TEST_F(CParticlesTest, OnlyCountedCurrenciesFlyAndTargetsAreChosenWhenARequestStarts)
{
    LoadScene(TopBarAndParticles);
    Frames(2);
    int speedSignals = 0;
    Player.Bus.Subscribe<CAnimationSpeedChangeableSignal>([&](const CAnimationSpeedChangeableSignal&) { ++speedSignals; });
    auto& manager = Find<CUiParticlesManager>();
    auto& hard = Field("Hard");

    // A tag flies nothing and leaves the batch alone.
    Player.Bus.Send(CRewardsGainedSignal({CRewardWithVisualSource{std::make_shared<ServerData::CTagValueEntity>(EValueEntity::NoAds)}}));
    EXPECT_FALSE(manager.IsRunning());
    EXPECT_EQ(speedSignals, 0);
    // A spend request shows its label, not particles; a batch led by a currency tells the screens they may speed up.
    Player.Bus.Send(CRunSpendCurrencyParticlesSignal(
        std::make_shared<CEntityParticleData>(CRewardWithVisualSource{CConsumableValueEntity::CreateNew(EValueEntity::HardCurrency, 5)},
                                              EParticleDataUseType::Spending, nullptr, std::nullopt, std::nullopt)));
    EXPECT_FALSE(manager.IsRunning());
    EXPECT_EQ(speedSignals, 1);
    EXPECT_EQ(hard.ParticlesOnTheWay(), 0);

    // A temporary target takes the requests made after it, not the particles already flying.
    CCountingTarget temporary(EParticleEntityId::HardCurrency, CRectTransform::Of(Object("TopBar/Soft")));
    Gain(EValueEntity::HardCurrency, 5);
    EXPECT_TRUE(manager.IsRunning());
    EXPECT_EQ(speedSignals, 2);
    EXPECT_EQ(hard.ParticlesOnTheWay(), 5);
    manager.SetTemporaryTarget(temporary);
    Land(hard);
    EXPECT_EQ(hard.ShownCount(), Owned(EValueEntity::HardCurrency));
    EXPECT_EQ(temporary.Landed, 0);
    Gain(EValueEntity::HardCurrency, 3);
    EXPECT_EQ(temporary.Awaited, 3);
    EXPECT_EQ(hard.ParticlesOnTheWay(), 0);
    Seconds(2);
    EXPECT_EQ(temporary.Landed, 3);
    manager.ClearTemporaryTarget(temporary);

    // A kind without a module is refused by name.
    CCountingTarget stray(EParticleEntityId::None, {});
    try
    {
        manager.RegisterTarget(stray);
        ADD_FAILURE() << "no module flies particles of no kind";
    }
    catch (const std::exception& error)
    {
        EXPECT_STREQ(error.what(), "Module for particles None not found");
    }
}

TEST_F(CParticlesTest, SplashesAreMadeWhenNoneIsFreeAndReusedOldestFirst)
{
    LoadScene({}, R"(      - name: Splashes
        components: [{type: CRectTransform}, {type: CSplashHitParticlesManager, fields: {splashTemplate: "Canvas/Splashes/Template#CParticleSystem", splashParticlesParent: "Canvas/Splashes"}}]
        children:
          - name: Template
            active: false
            components: [{type: CParticleSystem, fields: {duration: 0.2, looping: false}}]
)");
    auto& splashes = Object("Splashes").RequireComponent<CSplashHitParticlesManager>();
    auto& first = splashes.GetPooledParticle();
    auto& second = splashes.GetPooledParticle();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.Object().Parent(), &Object("Splashes"));
    EXPECT_FALSE(first.Object().ActiveSelf());

    // A borrower moves and plays its splash; giving it back parks it, switched off, under the pool's parent.
    first.Object().SetParent(&Object("Splashes/Template"));
    first.Object().SetActive(true);
    splashes.ReturnParticleToPool(first);
    splashes.ReturnParticleToPool(second);
    EXPECT_EQ(first.Object().Parent(), &Object("Splashes"));
    EXPECT_FALSE(first.Object().ActiveSelf());
    EXPECT_EQ(splashes.FreeCount(), 2u);
    EXPECT_EQ(&splashes.GetPooledParticle(), &first);
    EXPECT_EQ(&splashes.GetPooledParticle(), &second);
    EXPECT_EQ(splashes.FreeCount(), 0u);
}

TEST_F(CParticlesTest, LandingBurstsComeAtMostOncePerInterval)
{
    LoadScene(TopBarAndParticles);
    auto& hits = Object("TopBar/Soft/Hits").RequireComponent<CHitCurrencyParticlesManager>();
    // The field's interval is 0.12 s: a burst of landings within it gives one spark burst.
    hits.TryShowParticle();
    EXPECT_FALSE(hits.CanShowParticle());
    Frames(4);
    EXPECT_FALSE(hits.CanShowParticle());
    Frames(4);
    EXPECT_TRUE(hits.CanShowParticle());
    // A frozen game keeps the interval from running down.
    Player.Scheduler.SetTimeScale(0);
    hits.TryShowParticle();
    Seconds(1);
    EXPECT_FALSE(hits.CanShowParticle());
    Player.Scheduler.SetTimeScale(1);
    Seconds(0.2f);
    EXPECT_TRUE(hits.CanShowParticle());
}

} // namespace TopBarTests

namespace TopBarTests
{

TEST_F(CParticlesTest, AFieldThatGoesWhileItsParticlesFlyIsLeftAlone)
{
    LoadScene(TopBarAndParticles);
    Frames(2);
    Gain(EValueEntity::SoftCurrency, 8);
    Frames(5);
    Object("TopBar/Soft").Destroy();
    Seconds(2);
    EXPECT_EQ(Module("SoftCurrency").ActiveEmissions(), 0u);
    // With its field gone, a later gain is booked with nothing flying rather than told to a field that is not there.
    Gain(EValueEntity::SoftCurrency, 5);
    Frames(1);
    EXPECT_EQ(Module("SoftCurrency").ActiveEmissions(), 0u);
    EXPECT_FALSE(Find<CUiParticlesManager>().IsRunning());
}

} // namespace TopBarTests
