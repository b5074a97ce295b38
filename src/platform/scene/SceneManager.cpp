/*
 * Owns the scenes and passes each frame step on to them. The constructor puts the persistent scene
 * first, and Persistent and the unloading code rely on it staying there. Unload empties a scene at
 * once but parks it in _unloaded for FlushDestroyed to free, so FlushDestroyed must not be called
 * from inside a walk over the scenes.
 */
#include "platform/scene/SceneManager.h"

#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

namespace Platform
{

CSceneManager::CSceneManager()
{
    _scenes.push_back(std::make_unique<CScene>("DontDestroyOnLoad"));
}

CSceneManager::~CSceneManager()
{
    // Nobody hears of scenes changing while everything goes.
    _closing = true;
    while (_scenes.size() > 1)
    {
        Unload(*_scenes.back());
    }
    _scenes.front()->DestroyAll();
    _scenes.front()->FlushDestroyed();
    _unloaded.clear();
}

CScene& CSceneManager::Create(std::string name)
{
    _scenes.push_back(std::make_unique<CScene>(std::move(name)));
    CScene& scene = *_scenes.back();
    // A new scene takes over when no scene or the persistent one is active: after Create("A") and
    // Create("B") on a fresh manager, A is still active.
    if (!_active || _active == &Persistent())
    {
        ChangeActiveScene(&scene);
    }
    return scene;
}

void CSceneManager::MarkLoaded(CScene& scene)
{
    SceneLoaded(scene);
}

void CSceneManager::Unload(CScene& scene)
{
    if (&scene == &Persistent())
    {
        throw std::invalid_argument("the persistent scene cannot be unloaded");
    }
    // Listeners are told first, while the scene's objects still exist.
    SceneUnloading(scene);
    scene.DestroyAll();
    scene.Lifetime().End();
    scene.FlushDestroyed();
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& owned) { return owned.get() == &scene; });
    if (it != _scenes.end())
    {
        // Freed at the end of the frame, because a walk over the scenes may be under way.
        _unloaded.push_back(std::move(*it));
        _scenes.erase(it);
        if (_active == &scene)
        {
            // With the persistent scene, A and B loaded and B active, unloading B makes A active;
            // unloading A then falls back to the persistent one.
            ChangeActiveScene(_scenes.size() > 1 ? _scenes.back().get() : _scenes.front().get());
        }
    }
}

void CSceneManager::ChangeActiveScene(CScene* scene)
{
    if (_active != scene)
    {
        _active = scene;
        if (!_closing)
        {
            ActiveSceneChanged(scene);
        }
    }
}

CScene* CSceneManager::Find(std::string_view name) const
{
    for (const auto& scene : _scenes)
    {
        if (scene->Name() == name)
        {
            return scene.get();
        }
    }
    return nullptr;
}

std::vector<CScene*> CSceneManager::Scenes() const
{
    std::vector<CScene*> scenes;
    for (const auto& scene : _scenes)
    {
        scenes.push_back(scene.get());
    }
    return scenes;
}

void CSceneManager::KeepAcrossLoads(CObject& object)
{
    // The whole tree moves, not just the given object, since a scene can hand over only its roots.
    CObject& root = object.Root();
    if (&root.Scene() == &Persistent())
    {
        return;
    }
    Persistent().AddRoot(root.Scene().RemoveRoot(root), Persistent().RootCount());
}

template <class F>
void CSceneManager::ForEachScene(F&& call)
{
    // Scenes returns a copy, so a callback may create or unload scenes: a new one waits for the
    // next walk, and an unloaded one is skipped by its flag while _unloaded keeps it alive.
    for (auto* scene : Scenes())
    {
        if (!scene->IsUnloading() || scene == &Persistent())
        {
            call(*scene);
        }
    }
}

void CSceneManager::RunStarts()
{
    ForEachScene([](CScene& scene) { scene.RunStarts(); });
}

void CSceneManager::RunUpdates()
{
    ForEachScene([](CScene& scene) { scene.RunUpdates(); });
}

void CSceneManager::RunLateUpdates()
{
    ForEachScene([](CScene& scene) { scene.RunLateUpdates(); });
}

void CSceneManager::BroadcastPause(bool paused)
{
    ForEachScene([paused](CScene& scene) { scene.BroadcastPause(paused); });
}

void CSceneManager::BroadcastFocus(bool focused)
{
    ForEachScene([focused](CScene& scene) { scene.BroadcastFocus(focused); });
}

void CSceneManager::BroadcastQuit()
{
    ForEachScene([](CScene& scene) { scene.BroadcastQuit(); });
}

void CSceneManager::FlushDestroyed()
{
    ForEachScene([](CScene& scene) { scene.FlushDestroyed(); });
    _unloaded.clear();
}

} // namespace Platform
