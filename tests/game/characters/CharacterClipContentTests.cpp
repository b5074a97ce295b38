#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/AnimatorGraph.h"
#include "support/ContentFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{

int CountEvents(const Platform::CAnimationClip& clip, const std::string& name)
{
    return static_cast<int>(
        std::count_if(clip.Events().begin(), clip.Events().end(), [&](const auto& event) { return event.Name == name; }));
}

// The agent's animator ends a state the game waits on only at the end event of its clip, and fires a shot at each shot
// event: a waited clip without its end leaves the agent standing in that state for good, an end on a looping idle or
// move ends a state nobody asked to end, and a shooting clip fires as many shots as the model's config counts (three).
TEST(CharacterClipContent, OnlyTheClipsTheGameWaitsOnEndAndTheShootingClipsFireThreeShots)
{
    Platform::CAnimationLibrary library(TestSupport::ContentFolder() + "/animation");
    struct SCase
    {
        const char* Clip;
        bool Ends;
        /// Shot events; a special move may throw or fire once, or not at all.
        int Shots;
    };
    const SCase cases[] = {
        {"shoot", true, 3},          {"crouch_shoot", true, 3}, {"get_up", true, 0},        {"paralysis", true, 0},
        {"mount", true, 0},          {"landing", true, 0},      {"special_jump", true, -1}, {"special_throw", true, -1},
        {"idle_0", false, 0},        {"idle_1", false, 0},      {"idle_2", false, 0},       {"crouch_idle_0", false, 0},
        {"crouch_idle_1", false, 0}, {"hurt_idle_0", false, 0}, {"hurt_idle_1", false, 0},  {"walk", false, 0},
        {"run", false, 0},           {"crouch_walk", false, 0}, {"hurt_walk", false, 0},    {"turn_left", false, 0},
        {"turn_right", false, 0},
    };
    for (const SCase& test : cases)
    {
        const auto clip = library.Clip(std::string("character/") + test.Clip);
        EXPECT_EQ(CountEvents(*clip, "animation_End"), test.Ends ? 1 : 0) << test.Clip;
        if (test.Shots >= 0)
        {
            EXPECT_EQ(CountEvents(*clip, "animation_Shoot"), test.Shots) << test.Clip;
        }
    }
}

// A knock-down and a paralysis can come in any state, a shooting or a walk as well as an idle.
TEST(CharacterClipContent, GettingUpAndParalysisAreEnteredFromAnyState)
{
    Platform::CAnimationLibrary library(TestSupport::ContentFolder() + "/animation");
    const auto graph = library.Graph("character/character");
    const Platform::SAnimatorLayer& base = graph->Layers().at(0);
    for (const char* state : {"GetUp", "Paralysis"})
    {
        EXPECT_TRUE(std::any_of(base.AnyState.begin(), base.AnyState.end(), [&](const Platform::SAnimatorTransition& transition)
                                { return base.States.at(transition.Destination).Name == state; }))
            << state;
    }
}

} // namespace
