#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform
{

class CScene;
class CObject;

/// The loaded scenes: a persistent one that survives every unload, and additive scenes by name.
class CSceneManager final : public CLifetimeOwner
{
public:
    CSceneManager();
    ~CSceneManager();

    /// The scene that objects marked to survive scene loads move to.
    CScene& Persistent() { return *_scenes.front(); }
    /// Adds an empty scene; its content is built by whoever loads it, then MarkLoaded announces it.
    CScene& Create(std::string name);
    void MarkLoaded(CScene& scene);
    /// Destroys every object of the scene, frees them and forgets the scene.
    void Unload(CScene& scene);
    CScene* Find(std::string_view name) const;
    std::vector<CScene*> Scenes() const;
    CScene* ActiveScene() const { return _active; }
    void SetActiveScene(CScene& scene) { ChangeActiveScene(&scene); }
    /// Moves a root object to the persistent scene.
    void KeepAcrossLoads(CObject& object);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();
    void FlushDestroyed();

    CSignal<CScene&> SceneLoaded;
    CSignal<CScene&> SceneUnloading;
    /// The active scene became another one (set, or replaced because it was made or unloaded).
    CSignal<CScene*> ActiveSceneChanged;

private:
    template <class F>
    void ForEachScene(F&& call);
    void ChangeActiveScene(CScene* scene);

    std::vector<std::unique_ptr<CScene>> _scenes;
    std::vector<std::unique_ptr<CScene>> _unloaded;
    CScene* _active = nullptr;
    bool _closing = false;
};

} // namespace Platform
