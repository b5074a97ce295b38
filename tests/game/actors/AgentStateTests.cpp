/*
 * Drives a CCharacterState on its own, with no agent or world around it, and checks which
 * transitions it makes and announces. Make builds the state and subscribes recorders, the tests
 * then call its transitions and feed time by hand through Tick, and the recorded ends and alerts
 * are compared with what was expected. The recorders are shared by all states made within one
 * test, so tests clear them between steps where earlier entries would count.
 */
#include "data/missions/EBodyPart.h"
#include "game/actors/states/CharacterState.h"
#include "game/mission/GameplayConfig.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Morvik;

namespace
{

/// A character state with every announcement written down.
class CAgentStateTest : public testing::Test
{
protected:
    // Replaces the previous state, so a reference from an earlier call must not be used
    // afterwards. Changes is emptied after Setup, which drops whatever Setup announces; Ends and
    // Alerts keep their contents, and a test that makes several states has to reset them itself.
    CCharacterState& Make(EAgentState initial, EAgentType type = EAgentType::Combatant)
    {
        State = std::make_unique<CCharacterState>(Config, EAgentSubState::Normal, initial, nullptr, type);
        // The callbacks read the state at the moment of the announcement, so an entry shows what
        // the state reported just then, not what it became later.
        State->OnStateChanged.Subscribe([this] { Changes.push_back(State->State()); });
        State->OnStateEnded.Subscribe([this](bool success) { Ends.push_back({State->State(), success}); });
        State->OnInitialAlerted.Subscribe([this] { ++Alerts; });
        State->Setup(false, false);
        Changes.clear();
        return *State;
    }

    static SBodyPartHitInfo Hit(Platform::vec3 force)
    {
        SBodyPartHitInfo hit;
        hit.BodyPart = ServerData::EBodyPart::UpperBody;
        hit.HitForce = force;
        return hit;
    }

    CGameplayConfig Config;
    std::unique_ptr<CCharacterState> State;
    std::vector<EAgentState> Changes;
    std::vector<std::pair<EAgentState, bool>> Ends;
    int Alerts = 0;
};

TEST_F(CAgentStateTest, ATimedStateEndsOnceAndAZeroTimeNever)
{
    auto& state = Make(EAgentState::Safe);
    state.SetState(EAgentState::AlertWaiting, 0.5f);
    // 60 ticks make a full second, twice the state's half second, so a second announcement of the
    // end would be caught.
    for (int i = 0; i < 60; ++i)
    {
        state.Tick(1.0f / 60);
    }
    ASSERT_EQ(Ends.size(), 1u);
    EXPECT_EQ(Ends[0], std::make_pair(EAgentState::AlertWaiting, true));

    Ends.clear();
    // A zero duration means no time limit: even one tick of a whole second ends nothing.
    state.SetState(EAgentState::AlertWaiting, 0.0f);
    state.Tick(1.0f);
    EXPECT_TRUE(Ends.empty());
}

TEST_F(CAgentStateTest, TheInitialAlertActsOnlyOnSafeStatesAndMountsStayMounted)
{
    struct SCase
    {
        EAgentState Initial;
        EAgentState After;
        int Alerts;
    };
    for (const SCase& c :
         {SCase{EAgentState::Safe, EAgentState::InitialAlert, 1}, SCase{EAgentState::SafeMoving, EAgentState::InitialAlert, 1},
          SCase{EAgentState::MountedSafe, EAgentState::Mounted, 1}, SCase{EAgentState::AlertWaiting, EAgentState::AlertWaiting, 0}})
    {
        Alerts = 0;
        Ends.clear();
        auto& state = Make(c.Initial);
        state.TryInitialAlert();
        EXPECT_EQ(state.State(), c.After) << Platform::EnumName(c.Initial);
        EXPECT_EQ(Alerts, c.Alerts) << Platform::EnumName(c.Initial);
        // The alert count serves as the expected number of ends too: an alert that acts also ends
        // the state it interrupts, and one that is ignored ends nothing.
        EXPECT_EQ(Ends.size(), static_cast<std::size_t>(c.Alerts)) << Platform::EnumName(c.Initial);
    }
    // The alert lasts two seconds, then ends as any timed state does.
    auto& state = Make(EAgentState::Safe);
    state.TryInitialAlert();
    // Drops the end of Safe that the alert itself announced, so what follows counts only the alert
    // running out, between 1.9 s and 2.1 s.
    Ends.clear();
    state.Tick(1.9f);
    EXPECT_TRUE(Ends.empty());
    state.Tick(0.2f);
    EXPECT_EQ(Ends.size(), 1u);
}

TEST_F(CAgentStateTest, ATargetWaitingInAVehicleOnlySwitchesToAlertedWaiting)
{
    auto& state = Make(EAgentState::DriveWait, EAgentType::TargetKill);
    state.TryInitialAlert();
    EXPECT_EQ(state.State(), EAgentState::AlertDriveWait);
    EXPECT_TRUE(Ends.empty());
    EXPECT_EQ(Alerts, 0);
}

TEST_F(CAgentStateTest, DamageHurtsAndOnlyAPushKnocksDown)
{
    auto& state = Make(EAgentState::AlertWaiting);
    // A hit without force changes the sub-state alone; the main state goes on as it was.
    state.ReceivedDamage(Hit(Platform::vec3(0)));
    EXPECT_EQ(state.CurrentSubState(), EAgentSubState::Hurt);
    EXPECT_EQ(state.State(), EAgentState::AlertWaiting);

    state.ReceivedDamage(Hit(Platform::vec3(0, 0, 5)));
    ASSERT_EQ(state.State(), EAgentState::InitialHurtRagdoll);
    ASSERT_NE(state.RagdollHit(), nullptr);
    EXPECT_EQ(state.RagdollHit()->HitForce, Platform::vec3(0, 0, 5));
    // Knocked down for the configured time, then back up.
    for (int i = 0; i < 600 && state.State() == EAgentState::InitialHurtRagdoll; ++i)
    {
        // The loop is capped at 600 ticks, ten seconds, so a body that never gets up fails the
        // check below instead of hanging the test.
        state.Tick(1.0f / 60);
    }
    EXPECT_EQ(state.State(), EAgentState::RecoveringHurt);
}

TEST_F(CAgentStateTest, AParalysisDeathDropsWithoutPushAndAFurtherHitKillsAtOnce)
{
    auto& state = Make(EAgentState::AlertWaiting);
    state.EnterParalyzeDying(Hit(Platform::vec3(3, 0, 0)));
    EXPECT_EQ(state.State(), EAgentState::Paralysis);
    state.EndOfParalysis();
    ASSERT_EQ(state.State(), EAgentState::Dead);
    // The first hit pushed with 3 along x; dying from the paralysis itself discards that force,
    // though a ragdoll hit is still kept.
    EXPECT_EQ(state.RagdollHit()->HitForce, Platform::vec3(0));

    auto& second = Make(EAgentState::AlertWaiting);
    second.EnterParalyzeDying(Hit(Platform::vec3(3, 0, 0)));
    auto shot = Hit(Platform::vec3(0, 9, 0));
    shot.BodyPart = ServerData::EBodyPart::Head;
    second.EndParalyzeDying(shot);
    ASSERT_EQ(second.State(), EAgentState::Dead);
    // The first hit struck the upper body, so Head shows that the killing shot has replaced it as
    // the ragdoll's hit.
    EXPECT_EQ(second.RagdollHit()->BodyPart, ServerData::EBodyPart::Head);
    EXPECT_FALSE(second.IsParalyzeDying());
}

TEST_F(CAgentStateTest, EndCallbacksEndOnlyTheirOwnState)
{
    // AlertWaiting is none of the states these three callbacks belong to, so a late call must pass
    // without an announcement.
    auto& state = Make(EAgentState::AlertWaiting);
    state.EndOfShoot();
    state.EndOfRecover();
    state.EndOfMove();
    EXPECT_TRUE(Ends.empty());
    state.SetState(EAgentState::AlertShooting);
    state.EndOfShoot();
    ASSERT_EQ(Ends.size(), 1u);
    EXPECT_EQ(Ends[0], std::make_pair(EAgentState::AlertShooting, true));
}

} // namespace
