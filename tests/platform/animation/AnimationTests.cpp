/*
 * Plays a one-second clip on a freshly made object once per wrap mode and checks where the object
 * stands and whether the animation still counts as playing. The clip and the component both come
 * from short inline YAML, so each case goes through the same parsing and template loading as real
 * content.
 */
#include "platform/animation/Animation.h"

#include "platform/animation/AnimationClip.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <string>

namespace AnimationTests
{

using namespace Platform;

/// A clip of one second that slides its object from x 0 to x 10.
std::shared_ptr<const CAnimationClip> Slide()
{
    return CAnimationClip::FromJson(
        ParseYaml("{name: slide, length: 1, loop: false, tracks: [{path: ., property: position, keys: [[0, 0, 0, 0], [1, 10, 0, 0]]}]}",
                  "slide.yaml"),
        "slide");
}

TEST(Animation, EachWrapEndsOrTurnsTheClipAsNamed)
{
    struct SCase
    {
        EAnimationWrap Wrap;
        float After;
        float X;
        bool Playing;
    };
    // At 1.25 s, Loop is 0.25 s into its second pass (x 2.5) and PingPong is on its way back at
    // 0.75 s (x 7.5). Once returns to the start, while ClampForever holds x 10 yet no longer
    // reports that it is playing.
    const SCase cases[] = {
        {EAnimationWrap::Loop, 0.25f, 2.5f, true},        {EAnimationWrap::Loop, 1.25f, 2.5f, true},
        {EAnimationWrap::PingPong, 1.25f, 7.5f, true},    {EAnimationWrap::Once, 1.25f, 0, false},
        {EAnimationWrap::ClampForever, 1.25f, 10, false},
    };
    CScheduler scheduler;
    CSceneManager scenes;
    CScene& scene = scenes.Create("Level");
    for (const auto& c : cases)
    {
        CTemplateLoader loader;
        // Automatic play is off, so the clip starts with the explicit Play below.
        auto& animation =
            loader
                .Instantiate(ParseYaml("{name: Badge, components: [{type: CAnimation, fields: {wrap: " + std::string(EnumName(c.Wrap)) +
                                           ", playAutomatically: false}}]}",
                                       "badge.yaml"),
                             scene, nullptr)
                .RequireComponent<CAnimation>();
        animation.Play(Slide());
        // Two steps, so a loop's wrap falls between them.
        animation.Advance(c.After / 2);
        animation.Advance(c.After / 2);
        EXPECT_NEAR(animation.Object().Transform().LocalPosition().x, c.X, 1e-3f) << EnumName(c.Wrap);
        EXPECT_EQ(animation.IsPlaying(), c.Playing) << EnumName(c.Wrap);
    }
}

} // namespace AnimationTests
