/*
 * Pins down the vehicle state machine: which transitions depend on the current state, where the
 * end of a route leads and what listeners are told. The table tests make a fresh state for each
 * row, call Setup, force the starting state where the row names one, run a single transition and
 * compare the outcome. Listener checks use a log that notes the state at each notification, so the
 * point at which the log subscribes decides what it sees.
 */
#include "game/vehicles/VehicleState.h"

#include <gtest/gtest.h>

#include <vector>

using Morvik::CTransportState;
using Morvik::CVehicleState;
using Morvik::ETransportState;
using Morvik::EVehicleEnd;

namespace
{

/// Records every state the listeners were told of, in order.
struct CStateLog final : Platform::CLifetimeOwner
{
    // The callback captures this, so a log must stay where it was built and not be copied or
    // moved. It holds the state by reference, and the state must therefore be declared before it.
    explicit CStateLog(CVehicleState& state) : State(state)
    {
        // Reads the state at the moment of the call, not a value sent with the event; the nested
        // change test depends on that.
        State.OnStateChanged().Subscribe(*this, [this] { Seen.push_back(State.State()); });
    }

    CVehicleState& State;
    std::vector<ETransportState> Seen;
};

// A bare lifetime for subscribing a callback that needs no log.
struct COwner final : Platform::CLifetimeOwner
{
};

} // namespace

// The first argument of Setup does not become the current state, which is Moving whatever was
// passed. The log subscribes before Setup, so its being empty covers both Setup and the repeated
// SetState.
TEST(VehicleState, SetupStartsMovingSilentlyAndTheSameStateTellsNobody)
{
    CVehicleState state;
    CStateLog log(state);
    state.Setup(ETransportState::ForceDisembarking, EVehicleEnd::Disembark);
    EXPECT_EQ(state.State(), ETransportState::Moving);
    state.SetState(ETransportState::Moving);
    EXPECT_TRUE(log.Seen.empty());
}

TEST(VehicleState, GuardedTransitionsApplyOnlyFromTheirState)
{
    struct SCase
    {
        const char* Name;
        ETransportState From;
        // A pointer to member lets one loop call a different transition for each row.
        void (CVehicleState::*Transition)();
        ETransportState Expected;
    };
    // Where Expected repeats From, the transition has to be refused: TryDisembark while Waiting
    // leaves Waiting. The unguarded rows start from a state in the middle of something else, to
    // show that it does not hold them back.
    const SCase cases[] = {
        {"disembark from moving", ETransportState::Moving, &CVehicleState::TryDisembark, ETransportState::Disembarking},
        {"disembark while waiting", ETransportState::Waiting, &CVehicleState::TryDisembark, ETransportState::Waiting},
        {"disembark over", ETransportState::Disembarking, &CVehicleState::EndOfDisembark, ETransportState::Moving},
        {"combat from moving", ETransportState::Moving, &CVehicleState::Combat, ETransportState::Combat},
        {"combat while crashing", ETransportState::Crashing, &CVehicleState::Combat, ETransportState::Crashing},
        {"combat over", ETransportState::Combat, &CVehicleState::EndOfCombat, ETransportState::Moving},
        {"wait over", ETransportState::Waiting, &CVehicleState::EndOfWait, ETransportState::Moving},
        {"wait over while destroyed", ETransportState::Destroyed, &CVehicleState::EndOfWait, ETransportState::Destroyed},
        {"force stop over", ETransportState::ForceStop, &CVehicleState::EndOfForceStop, ETransportState::ForceDisembarking},
        {"force stop over while moving", ETransportState::Moving, &CVehicleState::EndOfForceStop, ETransportState::Moving},
        {"crash hits ground", ETransportState::Crashing, &CVehicleState::CrashDestroyed, ETransportState::CrashingDestroyed},
        {"ground without a crash", ETransportState::Moving, &CVehicleState::CrashDestroyed, ETransportState::Moving},
        {"destroy is unguarded", ETransportState::Disembarking, &CVehicleState::Destroy, ETransportState::Destroyed},
        {"crash is unguarded", ETransportState::Combat, &CVehicleState::Crash, ETransportState::Crashing},
        {"end is unguarded", ETransportState::ForceDisembarking, &CVehicleState::End, ETransportState::End},
    };
    for (const SCase& c : cases)
    {
        CVehicleState state;
        state.Setup(ETransportState::ForceDisembarking, EVehicleEnd::Disembark);
        // Puts the machine directly into the row's starting state, without walking a route of
        // transitions to get there.
        state.SetState(c.From);
        (state.*c.Transition)();
        EXPECT_EQ(state.State(), c.Expected) << c.Name;
    }
}

// Setup is given Combat as its first argument in every row, yet two rows expect something else, so
// the result has to come from the vehicle end.
TEST(VehicleState, TheRoutesEndFollowsTheVehicleEnd)
{
    const std::pair<EVehicleEnd, ETransportState> cases[] = {{EVehicleEnd::Disembark, ETransportState::Disembarking},
                                                             {EVehicleEnd::Despawn, ETransportState::End},
                                                             {EVehicleEnd::Combat, ETransportState::Combat}};
    for (const auto& [end, expected] : cases)
    {
        CVehicleState state;
        state.Setup(ETransportState::Combat, end);
        state.ReachedEndOfPath();
        EXPECT_EQ(state.State(), expected) << Platform::EnumName(end);
    }
}

TEST(VehicleState, ANestedChangeReachesLaterListenersAsTheNewestState)
{
    CVehicleState state;
    state.Setup(ETransportState::ForceDisembarking, EVehicleEnd::Disembark);
    COwner owner;
    state.OnStateChanged().Subscribe(owner,
                                     [&state]
                                     {
                                         // The nested change notifies this listener too, now with
                                         // ForceDisembarking, and the check makes that second call
                                         // do nothing.
                                         if (state.State() == ETransportState::ForceStop)
                                         {
                                             state.EndOfForceStop();
                                         }
                                     });
    // Has to subscribe after the listener above. Were it first, it would note ForceStop before the
    // nested change took place.
    CStateLog later(state);
    state.SetState(ETransportState::ForceStop);
    // The inner change runs first and the outer one then reads the state as it stands.
    EXPECT_EQ(later.Seen, (std::vector{ETransportState::ForceDisembarking, ETransportState::ForceDisembarking}));
}

// The constructor flag picks the answer to a driver hit: without it a moving or waiting vehicle
// goes to ForceStop, with it to Crashing. Unloading separates the two as well, since the truck
// ignores the hit and the helicopter still crashes.
TEST(TransportState, ADriverHitStopsOrCrashesAndAWreckIgnoresIt)
{
    struct SCase
    {
        const char* Name;
        bool CrashOnDriverHit;
        ETransportState From;
        ETransportState Expected;
    };
    const SCase cases[] = {
        {"truck moving", false, ETransportState::Moving, ETransportState::ForceStop},
        {"truck waiting", false, ETransportState::Waiting, ETransportState::ForceStop},
        {"truck unloading", false, ETransportState::Disembarking, ETransportState::Disembarking},
        {"helicopter moving", true, ETransportState::Moving, ETransportState::Crashing},
        {"helicopter unloading", true, ETransportState::Disembarking, ETransportState::Crashing},
        // Its own blast strikes the pilot after the crash: the wreck must not crash again.
        {"helicopter on the ground", true, ETransportState::CrashingDestroyed, ETransportState::CrashingDestroyed},
        {"helicopter destroyed", true, ETransportState::Destroyed, ETransportState::Destroyed},
        {"helicopter fading", true, ETransportState::Dissolving, ETransportState::Dissolving},
        {"truck destroyed", false, ETransportState::Destroyed, ETransportState::Destroyed},
    };
    for (const SCase& c : cases)
    {
        CTransportState state(c.CrashOnDriverHit);
        state.Setup(ETransportState::ForceDisembarking, EVehicleEnd::Disembark);
        state.SetState(c.From);
        // Subscribes only after the starting state is set, so the log holds nothing but what
        // DriverHit causes.
        CStateLog log(state);
        state.DriverHit();
        EXPECT_EQ(state.State(), c.Expected) << c.Name;
        // A hit that changes the state is announced exactly once, and an ignored one not at all:
        // "truck moving" expects 1 entry, "truck unloading" 0.
        EXPECT_EQ(log.Seen.size(), c.From == c.Expected ? 0u : 1u) << c.Name;
    }
}
