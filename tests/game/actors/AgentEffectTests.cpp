/*
 * Checks damage-over-time and paralysis effects at two levels. The first tests apply an effect
 * directly to a hand-made context whose health and visual record what reaches them, so ticks and
 * looks can be compared exactly. The later ones pass hits to the effect manager of a real agent
 * and read the outcome from his health. Scheduler time moves only when a test steps it, in frames
 * of a sixtieth of a second, and the checks sit a little before or after a due tick rather than
 * right on it.
 */
#include "game/actors/health/AgentEffects.h"
#include "game/actors/health/AgentHealth.h"
#include "game/hits/DamageOverTimeEffect.h"
#include "game/hits/ParalyzingEffect.h"
#include "game/vfx/TimedVisual.h"
#include "game/vfx/VfxId.h"
#include "support/FakeCts.h"
#include "support/LogCapture.h"
#include "AgentFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Morvik;
using namespace MorvikTest;

namespace
{

/// The looks an effect asks of the character, as a model would show them.
class CRecordingVisual final : public IEffectVisual
{
public:
    // The two burns are recorded under different names, so a test can tell which one the effect
    // chose. Body part and position are dropped, so nothing here checks where a look is placed.
    void ShowWholeBodyBurn(float duration) override { Shown.push_back({"whole body burn", duration}); }
    void ShowBurnAtHitPoint(ServerData::EBodyPart, Platform::vec3, float duration) override { Shown.push_back({"burn", duration}); }
    void ShowBleedingAtHitPoint(ServerData::EBodyPart, Platform::vec3, Platform::vec3, float duration) override
    {
        Shown.push_back({"bleeding", duration});
    }

    struct SShown
    {
        std::string What;
        float Duration;
        bool operator==(const SShown&) const = default;
    };
    std::vector<SShown> Shown;
};

/// A health that takes the ticks, with a maximum the test may change between them.
class CTickedHealth final : public IDamageableOverTime
{
public:
    float MaxHealth() const override { return Max; }
    void DamageTick(float damage, EEffectType type) override
    {
        Ticks.push_back(damage);
        EXPECT_NE(type, EEffectType::None);
    }
    float Max = 200;
    std::vector<float> Ticks;
};

class CEffectTest : public testing::Test
{
protected:
    CEffectTest()
    {
        World.Pools.AddEffects(World.VfxPool, {{EVfxId::Paralyzed, "CTimedVisual"}, {EVfxId::CharacterBurn, "CTimedVisual"}}, World.Scene);
    }

    void Seconds(float seconds)
    {
        // The margin of 1e-4 keeps a sum that rounding left just below the target from costing one
        // more frame: 0.2 seconds are 12 frames and 1.05 are 63.
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60)
        {
            World.World.Scheduler.Step(1.0f / 60);
        }
    }

    // Without a model the focus transform and the visual are null while the health stays set, so
    // damage is still dealt. State is left to the caller; the paralysis test fills it in.
    SAgentEffectContext Context(bool withModel)
    {
        SAgentEffectContext context;
        context.Damageable = &Health;
        context.FocusTransform = withModel ? &Focus.Transform() : nullptr;
        context.CharacterVisual = withModel ? &Visual : nullptr;
        context.HitInfo.BodyPart = ServerData::EBodyPart::UpperBody;
        return context;
    }

    SBodyPartHitInfo Hit(std::vector<std::shared_ptr<IEffect>> effects)
    {
        SBodyPartHitInfo hit;
        hit.BodyPart = ServerData::EBodyPart::UpperBody;
        hit.Effects = std::move(effects);
        return hit;
    }

    static constexpr float BleedingShare = 0.05f;
    static constexpr float FireShare = 0.02f;

    // The last number is the tick interval in seconds, so the default duration of 3 gives three
    // ticks. Both factories are handed the same Cts, which lets a test stop effects the way the
    // end of the game would.
    std::shared_ptr<IEffect> Bleeding(float duration = 3) { return CBleedingEffectFactory(Cts, BleedingShare, duration, 1).Create(); }
    std::shared_ptr<IEffect> Fire(float duration = 3, bool wholeBody = false)
    {
        return CFireEffectFactory(Cts, FireShare, duration, 1, wholeBody).Create();
    }
    std::shared_ptr<IEffect> Paralysis() { return CParalyzingEffectFactory(World.Vfx).Create(); }

    CAgentWorld World;
    TestSupport::CFakeCts Cts;
    CRecordingVisual Visual;
    CTickedHealth Health;
    Platform::CObject& Focus = World.Scene.CreateObject("Focus");
};

TEST_F(CEffectTest, DamageOverTimeTicksAShareOfTheMaximumEachIntervalAndShowsItsLookOnlyOnAModel)
{
    struct SCase
    {
        const char* Name;
        bool IsFire;
        bool WholeBody;
        float Duration;
        bool WithModel;
        std::vector<CRecordingVisual::SShown> Shown;
        std::size_t Ticks;
    };
    // The shorter fire shows that a last, partial interval still counts: 2.5 seconds at an
    // interval of 1 give three ticks, as many as 3 seconds do.
    const std::vector<SCase> cases = {
        {"bleeding on a model", false, false, 3, true, {{"bleeding", 3}}, 3},
        {"bleeding without a model", false, false, 3, false, {}, 3},
        {"fire at the hit point", true, false, 2.5f, true, {{"burn", 2.5f}}, 3},
        {"fire over the whole body", true, true, 3, true, {{"whole body burn", 3}}, 3},
        {"fire without a model", true, true, 3, false, {}, 3},
    };
    for (const SCase& test : cases)
    {
        Visual.Shown.clear();
        Health.Ticks.clear();
        // The body of the loop lowers the maximum to 100 after the first tick, so without this
        // reset the next case would start with a tick half as large as expected.
        Health.Max = 200;
        auto effect = test.IsFire ? Fire(test.Duration, test.WholeBody) : Bleeding(test.Duration);
        int ended = 0;
        std::static_pointer_cast<CDamageOverTimeEffect>(effect)->OnEffectEnded.Subscribe([&](const IEffect*) { ++ended; });
        SAgentEffectContext context = Context(test.WithModel);
        effect->Apply(context);
        EXPECT_EQ(Visual.Shown, test.Shown) << test.Name;

        // The first tick comes one interval after the hit, each from the maximum at that tick.
        Seconds(0.9f);
        EXPECT_TRUE(Health.Ticks.empty()) << test.Name;
        Seconds(0.2f);
        ASSERT_EQ(Health.Ticks.size(), 1u) << test.Name;
        // A bleeding's first tick was 200 * 0.05 = 10; from here on it is 100 * 0.05 = 5. A share
        // fixed at the moment of the hit would keep dealing 10.
        Health.Max = 100;
        Seconds(5);
        const float share = test.IsFire ? FireShare : BleedingShare;
        ASSERT_EQ(Health.Ticks.size(), test.Ticks) << test.Name;
        EXPECT_FLOAT_EQ(Health.Ticks[0], 200 * share) << test.Name;
        EXPECT_FLOAT_EQ(Health.Ticks[1], 100 * share) << test.Name;
        EXPECT_EQ(ended, 1) << test.Name;
    }
}

TEST_F(CEffectTest, ACancelledOrFrozenDamageOverTimeDealsNothingMoreAndRaisesNoEnd)
{
    auto effect = Bleeding();
    int ended = 0;
    std::static_pointer_cast<CDamageOverTimeEffect>(effect)->OnEffectEnded.Subscribe([&](const IEffect*) { ++ended; });
    SAgentEffectContext context = Context(true);
    effect->Apply(context);

    // Frozen time stops the ticks; they resume with it.
    World.World.Scheduler.SetTimeScale(0);
    // Five seconds would outlast the whole bleeding of three. The single tick found 1.05 seconds
    // after time resumes shows that none of the frozen ones were counted.
    Seconds(5);
    EXPECT_TRUE(Health.Ticks.empty());
    World.World.Scheduler.SetTimeScale(1);
    Seconds(1.05f);
    EXPECT_EQ(Health.Ticks.size(), 1u);

    effect->Cancel();
    Seconds(5);
    EXPECT_EQ(Health.Ticks.size(), 1u);
    EXPECT_EQ(ended, 0);

    // The running game's end stops another the same way.
    auto other = Fire();
    std::static_pointer_cast<CDamageOverTimeEffect>(other)->OnEffectEnded.Subscribe([&](const IEffect*) { ++ended; });
    other->Apply(context);
    Cts.Cancel();
    Seconds(5);
    EXPECT_EQ(Health.Ticks.size(), 1u);
    EXPECT_EQ(ended, 0);
}

TEST_F(CEffectTest, ParalysisInterruptsTheCharacterAndShowsItsVisualOnlyOnAModel)
{
    CAgent& agent = World.Spawn(EAgentState::Safe, {}, EAgentType::Combatant);
    for (const bool withModel : {true, false})
    {
        auto effect = Paralysis();
        SAgentEffectContext context = Context(withModel);
        context.State = &agent.CharacterState();
        const std::size_t inUse = World.Vfx.InUseCount();
        effect->Apply(context);
        EXPECT_EQ(agent.CharacterState().State(), EAgentState::Paralysis) << withModel;
        // Without a model there is no body to hang the visual on, and none is shown where the pool keeps it.
        EXPECT_EQ(World.Vfx.InUseCount(), inUse + (withModel ? 1 : 0)) << withModel;
        if (withModel)
        {
            EXPECT_EQ(Focus.ChildCount(), 1u);
        }
        effect->Cancel();
        EXPECT_EQ(World.Vfx.InUseCount(), inUse) << withModel;
        // Ticks the state until the paralysis is over, so the second pass sees it entered anew
        // rather than left over from the first.
        CAgentWorld::RunOut(agent);
    }
}

/// The effect manager of a real agent, with the model and once the agent let it go.
class CAgentEffectsTest : public CEffectTest
{
protected:
    CAgent& Agent = World.Spawn(EAgentState::Safe, {}, EAgentType::Combatant);
    CAgentEffects& Effects = Agent.AgentEffects();
    // Hides the recording Health member of the base class: in these tests Health() reads the real
    // agent, while the base's Context() still points at the recorder.
    float Health() const { return Agent.AgentHealth().Health(); }
};

TEST_F(CAgentEffectsTest, ANewEffectReplacesTheRunningOneOfItsTypeAndTypesRunSideBySide)
{
    for (const bool withModel : {true, false})
    {
        if (!withModel)
        {
            Effects.Clear();
        }
        const float max = Agent.AgentHealth().MaxHealth();
        // Read again in each pass, because the second starts from the health the first left. One
        // pass costs 5 * 0.05 + 2 * 0.02 = 0.29 of the maximum.
        const float start = Health();
        Effects.ApplyEffects(Hit({Bleeding(3)}), false);
        Seconds(2.05f);
        EXPECT_FLOAT_EQ(Health(), start - 2 * BleedingShare * max) << withModel;

        // A second bleeding starts over with its full duration; the first deals nothing more.
        Effects.ApplyEffects(Hit({Bleeding(3), Fire(2)}), false);
        // Two ticks of the first bleeding and three of the second make five. Had the first kept
        // running, its third tick would have made six.
        Seconds(3.05f);
        EXPECT_FLOAT_EQ(Health(), start - 5 * BleedingShare * max - 2 * FireShare * max) << withModel;
        Seconds(3);
        EXPECT_FLOAT_EQ(Health(), start - 5 * BleedingShare * max - 2 * FireShare * max) << withModel;
    }
}

TEST_F(CAgentEffectsTest, AnEffectThatRunsOutIsForgottenFromInsideItsOwnLastTick)
{
    TestSupport::CLogCapture errors;
    std::weak_ptr<IEffect> weak;
    {
        auto effect = Bleeding(2);
        // The local pointer ends with this block and Hit received only a copy, so afterwards the
        // manager's reference is what keeps the effect alive.
        weak = effect;
        Effects.ApplyEffects(Hit({effect}), false);
    }
    ASSERT_FALSE(weak.expired()) << "the manager keeps the running effect";
    const float afterHit = Health();
    Seconds(2.05f);
    // The end raised in its last tick made the manager let it go, the last holder, while the tick still ran.
    EXPECT_TRUE(weak.expired());
    EXPECT_LT(Health(), afterHit);
    EXPECT_TRUE(errors.Lines().empty()) << errors.Lines().front();

    // The type is free again: a new bleeding runs its full course.
    const float before = Health();
    Effects.ApplyEffects(Hit({Bleeding(2)}), false);
    Seconds(2.05f);
    EXPECT_FLOAT_EQ(Health(), before - 2 * BleedingShare * Agent.AgentHealth().MaxHealth());
}

TEST_F(CAgentEffectsTest, DeathCancelsEveryEffectAndAKillingHitSkipsParalysis)
{
    Effects.ApplyEffects(Hit({Bleeding(5), Fire(5)}), false);
    // One tick of each effect has landed by now and four of each are still due, so any damage
    // dealt after death would show.
    Seconds(1.05f);
    Agent.AgentHealth().Kill();
    const float dead = Health();
    Seconds(6);
    EXPECT_FLOAT_EQ(Health(), dead);

    // A hit that kills: bleeding and fire still show their looks on the body, paralysis takes no hold.
    CAgent& other = World.Spawn(EAgentState::Safe, {}, EAgentType::Combatant);
    const std::size_t inUse = World.Vfx.InUseCount();
    // The second argument marks the hit as a killing one; the health itself is not lowered here.
    other.AgentEffects().ApplyEffects(Hit({Paralysis(), Fire(3)}), true);
    EXPECT_NE(other.CharacterState().State(), EAgentState::Paralysis);
    EXPECT_EQ(World.Vfx.InUseCount(), inUse + 1) << "the burn at the hit point, and no paralysis visual";
}

} // namespace
