#pragma once

#include "platform/core/tasks/Task.h"

namespace Platform
{
class CObject;
}

namespace OrvaneEngine
{

/// What an exit needs of the scenes, the content and the application, in the order the exit uses it.
/// It is given by the code that owns those. The exit handler's object, which every step keeps, survives the
/// whole shutdown; the shutdown goes on after the project context, and whatever it bound, has been destroyed.
class IAppTeardown
{
public:
    virtual ~IAppTeardown() = default;

    /// Moves a root object to the scene whose objects survive scene loads.
    virtual void KeepAcrossSceneLoads(Platform::CObject& root) = 0;
    /// Stops every running tween without completing it.
    virtual void KillAllTweens() = 0;
    /// Starts replacing the loaded scenes with the empty scene "_Blank"; the task ends once it has loaded
    /// (a finished task when there is nothing to wait for).
    virtual Platform::CTask<> LoadBlankScene() = 0;
    /// Destroys every object of every loaded scene, inactive ones too, except the one kept.
    virtual void DestroyAllSceneObjects(const Platform::CObject& kept) = 0;
    /// Destroys every root object of the scene that holds the kept object, except the kept one.
    virtual void DestroyPersistentScene(const Platform::CObject& kept) = 0;
    /// Unloads every content bundle with every object loaded from it.
    virtual void UnloadAllBundles() = 0;
    /// Destroys the project context, and with it the project container and everything bound in it.
    virtual void DestroyProjectContext() = 0;
    /// Unloads every asset nothing refers to any more; the task ends when that is done.
    virtual Platform::CTask<> UnloadUnusedAssets() = 0;
    /// Ends the application.
    virtual void Quit() = 0;
};

} // namespace OrvaneEngine
