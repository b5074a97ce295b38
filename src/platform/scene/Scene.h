#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform
{

class CObject;
class CComponent;

/// A loaded scene: its root objects in order and the components that take part in the frame.
class CScene final : public CLifetimeOwner
{
public:
    explicit CScene(std::string name);
    ~CScene();

    const std::string& Name() const { return _name; }
    CObject& CreateObject(std::string name);
    std::vector<CObject*> Roots() const;
    std::size_t RootCount() const { return _roots.size(); }
    CObject* FindRoot(std::string_view name) const;
    /// Finds an object by a slash-separated path from a root: "Canvas/Menu/Title".
    CObject* Find(std::string_view path) const;
    bool IsUnloading() const { return _unloading; }

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();
    /// Frees what was destroyed during the frame.
    void FlushDestroyed();
    /// Destroys every object; called when the scene is unloaded.
    void DestroyAll();

private:
    friend class CObject;
    friend class CComponent;
    friend class CSceneManager;

    void AddRoot(std::unique_ptr<CObject> object, std::size_t index);
    std::unique_ptr<CObject> RemoveRoot(CObject& object);
    std::size_t RootIndex(const CObject& object) const;
    void Bury(std::unique_ptr<CObject> object);
    void Bury(std::unique_ptr<CComponent> component);
    void OnComponentEnabled(CComponent& component);
    /// A listed component was disabled or destroyed, so the end of the frame has lists to sweep.
    void OnComponentDisabled() { _sweepDue = true; }
    void Unlist(CComponent& component);
    template <class F>
    void ForEachActive(F&& call);
    template <class F>
    static void ForEachListed(const std::vector<CComponent*>& list, F&& call);

    std::string _name;
    std::vector<std::unique_ptr<CObject>> _roots;
    std::vector<CComponent*> _active;
    /// The active components that have an Update, and a LateUpdate, of their own, in the same order.
    std::vector<CComponent*> _updating;
    std::vector<CComponent*> _lateUpdating;
    std::vector<CComponent*> _pendingStart;
    std::vector<std::unique_ptr<CObject>> _deadObjects;
    std::vector<std::unique_ptr<CComponent>> _deadComponents;
    bool _unloading = false;
    bool _sweepDue = false;
};

} // namespace Platform
