/*
 * Compares the arm rotations of character clips with the first frame of the standing idle clip.
 * For each clip and each holding bone, the rotation track is found by name in both clips, sampled
 * at the start and, where the table asks for it, at the end, and the two rotations must agree
 * almost exactly.
 */
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationLibrary.h"
#include "support/ContentFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// The bones that hold the rifle: the right hand carries it, the left hand lies on its forend.
const char* const HoldBones[] = {"LeftUpperArm", "LeftLowerArm", "LeftHand", "RightUpperArm", "RightLowerArm", "RightHand"};

// Returns the first match, or null when the bone has no rotation track. The pointer leads into the
// clip's own list, so the clip must outlive it.
const Platform::SAnimationTrack* RotationOf(const Platform::CAnimationClip& clip, const std::string& bone)
{
    for (const auto& track : clip.Tracks())
    {
        // The slash makes the whole last path segment match: "Hand" does not find "Root/LeftHand".
        // A path that is just the bone's name, with no parent, does not match either.
        const bool named = track.Path.size() >= bone.size() + 1 && track.Path.ends_with("/" + bone);
        if (named && track.Property == Platform::ETrackProperty::Rotation)
        {
            return &track;
        }
    }
    return nullptr;
}

TEST(RifleHoldContent, ClipsEnteredFromTheStandingHoldStartAndEndOnItSoTheRifleNeverJumps)
{
    Platform::CAnimationLibrary library(TestSupport::ContentFolder() + "/animation");
    const auto idle = library.Clip("character/idle_0");
    struct SCase
    {
        const char* Clip;
        bool EndsOnTheHold;
    };
    // Deaths end with the body limp; every other one hands back to a standing or moving clip.
    const SCase cases[] = {{"hit_front", true}, {"hit_back", true},     {"hit_left", true},       {"hit_right", true},
                           {"reload", true},    {"death_back", false},  {"death_forward", false}, {"death_crumple", false},
                           {"mount", false},    {"special_jump", true}, {"special_throw", true},  {"walk", true},
                           {"turn_left", true}, {"hurt_idle_0", true}};
    for (const SCase& test : cases)
    {
        const auto clip = library.Clip(std::string("character/") + test.Clip);
        for (const char* bone : HoldBones)
        {
            SCOPED_TRACE(std::string(test.Clip) + " " + bone);
            const auto* held = RotationOf(*idle, bone);
            const auto* track = RotationOf(*clip, bone);
            ASSERT_NE(held, nullptr);
            ASSERT_NE(track, nullptr);
            const Platform::quat hold = idle->SampleRotation(*held, 0);
            // The absolute value is needed because q and -q are the same rotation. A dot product
            // of 0.9999 allows a difference of about 1.6 degrees.
            EXPECT_GT(std::abs(glm::dot(clip->SampleRotation(*track, 0), hold)), 0.9999f) << "at the start";
            if (test.EndsOnTheHold)
            {
                EXPECT_GT(std::abs(glm::dot(clip->SampleRotation(*track, clip->Length()), hold)), 0.9999f) << "at the end";
            }
        }
    }
}

} // namespace
