/*
 * Builds the mission event handler, the target collection and the clock on a fake player world,
 * then moves time on in fixed sixtieths of a second. The constructor binds, resolves and
 * initializes, so a test has only to hand Start a script and call Step.
 */
#pragma once
// The mission spine in a gameplay scene's container under the player's, with the framework's part played by hand:
// whatever the container builds that is initializable is initialized once the test asks.

#include "platform/di/Container.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/missions/MissionVariantConfig.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/mission/GameTime.h"
#include "game/mission/events/MissionEventHandler.h"
#include "game/mission/targets/MissionTargetCollection.h"
#include "MissionFakes.h"
#include "MissionWorld.h"

namespace MorvikTest
{

/// The tutorials as far as the mission asks: whether they exist at all.
class CFakeTutorialManager final : public Morvik::ITutorialManager
{
public:
    Morvik::ITutorialProcess* CurrentProcess() const override { return nullptr; }
    bool IsRunning() const override { return false; }
    bool IsFollowUpEvaluationPending() const override { return false; }
    void SetFinishedProgress() override {}
};

class CSpineScene
{
public:
    explicit CSpineScene(bool withTutorials = true)
    {
        if (withTutorials)
        {
            Container.Bind<Morvik::ITutorialManager>().FromInstance(Tutorials);
        }
        // Has to be registered before the two Resolve calls below, whose results it is there to
        // collect.
        Container.AddInjectionHook(
            [this](const Platform::SInjected& injected, Platform::CContainer&)
            {
                if (auto* initializable = injected.As<OrvaneEngine::OrvaneFramework::IInitializable>())
                {
                    Pending.push_back(initializable);
                }
            });
        Clock.Inject(World.Player.Bus);
        Container.Bind<OrvaneEngine::IEventBus>().FromInstance(World.Player.Bus);
        Container.Bind<OrvaneEngine::ICtsProvider>().FromInstance(World.Cts);
        Container.Bind<Morvik::IGameModeManager>().FromInstance(World.Modes);
        Container.Bind<Morvik::CGameTime>().FromInstance(Clock);
        Container.Bind<Morvik::CMissionTargetCollection>().AsSingle();
        Container.Bind<Morvik::CMissionEventHandler>().AsSingle();
        Director = &Container.Resolve<Morvik::CMissionEventHandler>();
        Targets = &Container.Resolve<Morvik::CMissionTargetCollection>();
        // The size is read again on each pass: an Initialize that makes the container build
        // something more appends to Pending, which would break the iterators of a range loop.
        for (std::size_t i = 0; i < Pending.size(); ++i)
        {
            Pending[i]->Initialize();
        }
        Clock.Setup();
    }
    // The body runs while every member is still alive, so what is torn down here can still reach
    // the container and the world.
    ~CSpineScene() { Scene.DestroyAll(); }

    void Start(const ServerData::CMissionVariantConfig& script)
    {
        Director->SetupEvents(script.MissionEvents(), script.RandomSpawns(), {});
    }

    /// Frames of the scene, with the clock following the scheduler.
    void Step(float seconds)
    {
        // Rounds to the nearest frame: 0.33 seconds is 19.8 frames, 20.3 with the half added, so
        // 20 frames run where plain truncation would run 19.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i)
        {
            World.Player.Scheduler.Step(1.0f / 60.0f);
            Clock.UpdateAt(static_cast<float>(World.Player.Scheduler.Time()));
        }
    }

    // The order of these members matters: Container takes an address inside World, and Clock is
    // created by Scene.
    CMissionWorld World;
    CFakeTutorialManager Tutorials;
    Platform::CContainer Container{&World.Player.Container, "Gameplay"};
    Platform::CScene Scene{"Gameplay"};
    Morvik::CGameTime& Clock = Scene.CreateObject("Clock").AddComponent<Morvik::CGameTime>();
    std::vector<OrvaneEngine::OrvaneFramework::IInitializable*> Pending;
    // Both pointers are borrowed from the container's single instances and are null until the
    // constructor resolves them.
    Morvik::CMissionEventHandler* Director = nullptr;
    Morvik::CMissionTargetCollection* Targets = nullptr;
};

} // namespace MorvikTest
