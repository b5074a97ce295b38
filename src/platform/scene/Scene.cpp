/*
 * Holds a scene's root objects and takes its components through the frame. Enabling a component
 * puts it in the raw pointer lists that the Run and Broadcast methods walk. Disabling one only
 * marks a sweep as due; the walks skip it by its flags until FlushDestroyed clears it out and then
 * frees what Bury collected. The sweep has to come before the freeing, or the lists would point at
 * freed components.
 */
#include "platform/scene/Scene.h"

#include "platform/core/Log.h"
#include "platform/scene/Object.h"

namespace Platform
{

CScene::CScene(std::string name) : _name(std::move(name)) {}

CScene::~CScene()
{
    DestroyAll();
    FlushDestroyed();
}

CObject& CScene::CreateObject(std::string name)
{
    auto object = std::make_unique<CObject>(*this, std::move(name));
    CObject& created = *object;
    AddRoot(std::move(object), _roots.size());
    return created;
}

std::vector<CObject*> CScene::Roots() const
{
    std::vector<CObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots)
    {
        roots.push_back(root.get());
    }
    return roots;
}

CObject* CScene::FindRoot(std::string_view name) const
{
    for (const auto& root : _roots)
    {
        if (root->Name() == name && !root->IsDestroyed())
        {
            return root.get();
        }
    }
    return nullptr;
}

CObject* CScene::Find(std::string_view path) const
{
    auto slash = path.find('/');
    CObject* root = FindRoot(path.substr(0, slash));
    // For "Canvas/Menu/Title" slash is 6: the root is "Canvas" and FindPath gets "Menu/Title".
    // Without a slash the root itself is the answer; npos + 1 would wrap to 0 and send the whole
    // name to FindPath.
    if (!root || slash == std::string_view::npos)
    {
        return root;
    }
    return root->FindPath(path.substr(slash + 1));
}

void CScene::AddRoot(std::unique_ptr<CObject> object, std::size_t index)
{
    object->_parent = nullptr;
    if (object->_scene != this)
    {
        object->MoveToScene(*this);
    }
    // An index past the end appends: with 3 roots, index 10 becomes 3.
    _roots.insert(_roots.begin() + static_cast<std::ptrdiff_t>(std::min(index, _roots.size())), std::move(object));
}

// The caller takes ownership, and dropping the result frees the object at once. Its scene pointer
// stays as it was, which is how AddRoot knows that the tree changes scenes.
std::unique_ptr<CObject> CScene::RemoveRoot(CObject& object)
{
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](const auto& root) { return root.get() == &object; });
    if (it == _roots.end())
    {
        throw CReferenceError(object.Name() + " is not a root of scene " + _name);
    }
    auto owned = std::move(*it);
    _roots.erase(it);
    return owned;
}

// Ask only about a root of this scene: 0 stands both for the first root and for an object not
// found.
std::size_t CScene::RootIndex(const CObject& object) const
{
    for (std::size_t i = 0; i < _roots.size(); ++i)
    {
        if (_roots[i].get() == &object)
        {
            return i;
        }
    }
    return 0;
}

void CScene::Bury(std::unique_ptr<CObject> object)
{
    _deadObjects.push_back(std::move(object));
}

void CScene::Bury(std::unique_ptr<CComponent> component)
{
    _deadComponents.push_back(std::move(component));
}

void CScene::Unlist(CComponent& component)
{
    if (component._listed)
    {
        std::erase(_active, &component);
        std::erase(_updating, &component);
        std::erase(_lateUpdating, &component);
        component._listed = false;
    }
    std::erase(_pendingStart, &component);
}

void CScene::OnComponentEnabled(CComponent& component)
{
    // A component disabled and enabled again before the sweep is still listed, so it keeps its
    // place and is not called twice a frame.
    if (!component._listed)
    {
        component._listed = true;
        _active.push_back(&component);
        if (component._updates)
        {
            _updating.push_back(&component);
        }
        if (component._lateUpdates)
        {
            _lateUpdating.push_back(&component);
        }
    }
    if (!component._started)
    {
        _pendingStart.push_back(&component);
    }
}

template <class F>
void CScene::ForEachListed(const std::vector<CComponent*>& list, F&& call)
{
    // By index over the list as it was; components enabled meanwhile wait for the next frame.
    std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        CComponent* component = list[i];
        // Tested just before each call, because an earlier callback in this walk may have disabled
        // or destroyed this component.
        if (component && component->_enableCalled && !component->_destroyed)
        {
            try
            {
                call(*component);
            }
            catch (...)
            {
                LogCurrentException("frame callback of a component of " + component->Object().Name());
            }
        }
    }
}

template <class F>
void CScene::ForEachActive(F&& call)
{
    ForEachListed(_active, call);
}

void CScene::RunStarts()
{
    while (!_pendingStart.empty())
    {
        // Taking the list away lets a Start enable further components, which the outer loop then
        // starts in the same call. One disabled before its turn is dropped, and OnComponentEnabled
        // queues it again as long as it has not started.
        auto pending = std::move(_pendingStart);
        _pendingStart.clear();
        for (auto* component : pending)
        {
            if (component->_enableCalled && !component->_destroyed)
            {
                try
                {
                    component->RunStart();
                }
                catch (...)
                {
                    LogCurrentException("Start of a component of " + component->Object().Name());
                }
            }
        }
    }
}

void CScene::RunUpdates()
{
    ForEachListed(_updating, [](CComponent& component) { component.RunUpdate(); });
}

void CScene::RunLateUpdates()
{
    ForEachListed(_lateUpdating, [](CComponent& component) { component.RunLateUpdate(); });
}

void CScene::BroadcastPause(bool paused)
{
    ForEachActive([paused](CComponent& component) { component.OnApplicationPause(paused); });
}

void CScene::BroadcastFocus(bool focused)
{
    ForEachActive([focused](CComponent& component) { component.OnApplicationFocus(focused); });
}

void CScene::BroadcastQuit()
{
    ForEachActive([](CComponent& component) { component.OnApplicationQuit(); });
}

void CScene::FlushDestroyed()
{
    // Most frames disable and destroy nothing: the lists are walked only when something left them.
    if (!_sweepDue && _deadObjects.empty() && _deadComponents.empty())
    {
        return;
    }
    _sweepDue = false;
    const auto left = [](const CComponent* component) { return !component->_enableCalled || component->_destroyed; };
    std::erase_if(_updating, left);
    std::erase_if(_lateUpdating, left);
    // _active holds every listed component, so clearing _listed here covers all three lists and
    // lets a later enable list it again.
    std::erase_if(_active,
                  [](CComponent* component)
                  {
                      bool gone = !component->_enableCalled || component->_destroyed;
                      if (gone)
                      {
                          component->_listed = false;
                      }
                      return gone;
                  });
    std::erase_if(_pendingStart, [](CComponent* component) { return component->_destroyed; });
    // Freeing can run destructors that destroy more, so repeat until nothing is left.
    while (!_deadObjects.empty() || !_deadComponents.empty())
    {
        // Moved to locals that die at the end of each pass, so a destructor that calls Bury
        // appends to the members and not to a vector being torn down.
        auto objects = std::move(_deadObjects);
        auto components = std::move(_deadComponents);
        _deadObjects.clear();
        _deadComponents.clear();
    }
}

void CScene::DestroyAll()
{
    // Set first, so that callbacks run by Destroy already see IsUnloading as true.
    _unloading = true;
    // Roots returns a copy, so the loop holds even if Destroy changes _roots.
    for (auto* root : Roots())
    {
        root->Destroy();
    }
}

} // namespace Platform
