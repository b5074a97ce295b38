#pragma once

#include "platform/app/FrameLoop.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/math/Math.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "game/world/Layer.h"
#include "support/FrameSteps.h"

#include <string>

namespace MorvikTest
{

/// One scene over a physics world that its own frame loop steps, with the game's layers in force while it lasts.
class CPhysicsScene : public TestSupport::CFrameSteps
{
public:
    explicit CPhysicsScene(const std::string& name) : CFrameSteps(Loop), Scene(Scenes.Create(name)) { Morvik::CLayer::Apply(); }
    ~CPhysicsScene()
    {
        Scenes.Unload(Scene);
        Platform::CPhysicsLayers::Reset();
    }
    CPhysicsScene(const CPhysicsScene&) = delete;
    CPhysicsScene& operator=(const CPhysicsScene&) = delete;

    /// A solid box centred on the position.
    Platform::CObject& Box(const std::string& name, Platform::vec3 position, Platform::vec3 size, int layer = Morvik::CLayer::Ground)
    {
        Platform::CObject& box = Scene.CreateObject(name);
        box.SetLayer(layer);
        box.AddComponent<Platform::CBoxCollider>().SetSize(size);
        box.Transform().SetPosition(position);
        return box;
    }

    Platform::CScheduler Scheduler;
    Platform::CSceneManager Scenes;
    Platform::CFrameLoop Loop{Scheduler, Scenes};
    Platform::CPhysicsWorld World{Loop};
    Platform::CScene& Scene;
};

} // namespace MorvikTest
