#pragma once

#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace TestSupport
{

/// Takes down every scene that a test loaded, then the persistent scene's objects, so that their services end before
/// the fixture's own members do.
inline void UnloadEveryScene(Platform::CSceneManager& scenes)
{
    for (auto* scene : scenes.Scenes())
    {
        if (scene != &scenes.Persistent())
        {
            scenes.Unload(*scene);
        }
    }
    scenes.Persistent().DestroyAll();
    scenes.Persistent().FlushDestroyed();
}

} // namespace TestSupport
