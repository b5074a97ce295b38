#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Scene.h"
#include "engine/events/RootEventBus.h"
#include "game/camera/CameraAnimator.h"
#include "game/gun/GunAnimator.h"
#include "game/messages/gameplay/GameplaySignals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace GunTests
{

/// A rifle whose animator plays a graph and whose gun animator drives it from the bus, a camera animator beside it,
/// and every state the gun reports, in order.
class CGunRigTest : public testing::Test
{
protected:
    ~CGunRigTest() override { Scene.DestroyAll(); }

    /// Builds the rifle on the graph; its clips come from the clips already kept, else from loadClip. The rifle also
    /// carries the extra components, as authored in a template.
    void BuildRifle(const Platform::CJson& graph, float reloadTime,
                    std::function<std::shared_ptr<const Platform::CAnimationClip>(std::string_view)> loadClip = nullptr,
                    const std::vector<Platform::CJson>& extraComponents = {})
    {
        Platform::CJson source = Platform::ParseYaml(
            "name: Rifle\ncomponents:\n  - type: CAnimator\n  - type: CGunAnimator\n    fields: {animator: \".#CAnimator\"}\n",
            "rifle.yaml");
        for (const Platform::CJson& component : extraComponents)
        {
            source.At("components").PushBack(component);
        }
        Platform::CObject& rifle = Loader.Instantiate(source, Scene);
        Animator = &rifle.RequireComponent<Platform::CAnimator>();
        Animator->SetGraph(
            Platform::CAnimatorGraph::FromJson(graph, "gun.yaml",
                                               [this, loadClip](std::string_view name) -> std::shared_ptr<const Platform::CAnimationClip>
                                               {
                                                   auto& clip = Clips[std::string(name)];
                                                   if (!clip && loadClip)
                                                   {
                                                       clip = loadClip(name);
                                                   }
                                                   return clip;
                                               }));
        Gun = &rifle.RequireComponent<Morvik::CGunAnimator>();
        Camera = &Scene.CreateObject("Camera").AddComponent<Morvik::CCameraAnimator>();
        Gun->Setup(Bus, reloadTime, *Camera);
        Bus.Subscribe<Morvik::CGunAnimateChanged>([this](const Morvik::CGunAnimateChanged& signal) { Reported.push_back(signal.State); });
    }

    /// Whole frames of 1/60 s until the seconds have run.
    void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f)
        {
            Scheduler.Step(1.0f / 60.0f);
            Scene.RunStarts();
            Scene.RunUpdates();
        }
    }
    bool Reached(Morvik::EGunAnimatorState state) const { return std::ranges::find(Reported, state) != Reported.end(); }

    Platform::CScheduler Scheduler;
    OrvaneEngine::CRootEventBus Bus;
    Platform::CScene Scene{"Rifle"};
    Platform::CTemplateLoader Loader;
    std::map<std::string, std::shared_ptr<const Platform::CAnimationClip>> Clips;
    Platform::CAnimator* Animator = nullptr;
    Morvik::CGunAnimator* Gun = nullptr;
    Morvik::CCameraAnimator* Camera = nullptr;
    std::vector<Morvik::EGunAnimatorState> Reported;
};

} // namespace GunTests
