#pragma once

#include "platform/core/lifetime/CachedCast.h"
#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/di/Container.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform
{

class CScene;

/// A node of a scene: a name, a transform, children in sibling order, a layer, and components.
/// The scene owns its root objects and an object its children. Destroy marks it dead at once; its memory
/// goes at the end of the frame.
class CObject final : public CLifetimeOwner
{
public:
    CObject(CScene& scene, std::string name);
    ~CObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    CScene& Scene() const { return *_scene; }
    CTransform& Transform() { return _transform; }
    const CTransform& Transform() const { return _transform; }

    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    // Hierarchy.
    CObject* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    CObject& Child(std::size_t index) const;
    /// Children in sibling order, as a copy that callbacks may not disturb.
    std::vector<CObject*> Children() const;
    CObject& CreateChild(std::string name);
    /// Moves the object under another parent (or to the scene's roots with null), keeping its world pose or its local one.
    void SetParent(CObject* parent, bool keepWorldPose = true);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const CObject& ancestor) const;
    CObject* FindChild(std::string_view name) const;
    /// Finds a descendant by a slash-separated path of names: "Body/Head".
    CObject* FindPath(std::string_view path) const;
    CObject& Root();

    // Activity.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyed() const { return _destroyed; }

    /// Counts of the last change to this object's shape, from one count for every scene. `PartsVersion` moves when
    /// its own components change (added, enabled, disabled, destroyed), when it is made, moved under another parent or
    /// among its siblings, switched on or off in the hierarchy or destroyed; `HierarchyVersion` when that happens to
    /// it or to anything below it. A walk over a tree that finds them unchanged may reuse what it found there before.
    std::uint64_t PartsVersion() const { return _partsVersion; }
    std::uint64_t HierarchyVersion() const { return _hierarchyVersion; }

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        // Owned at once as a component: a typed owner would instantiate its whole family of functions again for
        // every component class.
        T* created = new T(std::forward<Args>(args)...);
        std::unique_ptr<CComponent> component(created);
        T& added = *created;
        added._updates = CComponent::HasOwnUpdate<T>();
        added._lateUpdates = CComponent::HasOwnLateUpdate<T>();
        CContainer::RememberClass(added);
        Attach(std::move(component));
        return added;
    }
    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : _components)
        {
            if (auto* found = CachedCast<T>(component.get()); found && !component->_destroyed)
            {
                return found;
            }
        }
        return nullptr;
    }
    /// Throws CReferenceError when the object has no such component.
    template <class T>
    T& RequireComponent() const
    {
        if (auto* found = GetComponent<T>())
        {
            return *found;
        }
        throw CReferenceError(_name + " has no " + TypeName<T>());
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (const auto& component : _components)
        {
            if (auto* match = CachedCast<T>(component.get()); match && !component->_destroyed)
            {
                found.push_back(match);
            }
        }
        return found;
    }
    /// Self first, then descendants depth first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        T* found = nullptr;
        VisitSelfAndDescendants(includeInactive,
                                [&](const CObject& object)
                                {
                                    found = object.GetComponent<T>();
                                    return found == nullptr;
                                });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        VisitSelfAndDescendants(includeInactive,
                                [&](const CObject& object)
                                {
                                    for (auto* match : object.GetComponents<T>())
                                    {
                                        found.push_back(match);
                                    }
                                    return true;
                                });
        return found;
    }
    /// Self first, then ancestors.
    template <class T>
    T* GetComponentInParent() const
    {
        for (const CObject* object = this; object; object = object->_parent)
        {
            if (auto* found = object->GetComponent<T>())
            {
                return found;
            }
        }
        return nullptr;
    }
    std::size_t ComponentCount() const { return _components.size(); }
    CComponent& ComponentAt(std::size_t index) const { return *_components.at(index); }

    /// Marks this object, its children and their components dead now, calling OnDisable and OnDestroy;
    /// memory goes at the end of the frame.
    void Destroy();
    /// Destroys one component the same way.
    void DestroyComponent(CComponent& component);

private:
    friend class CScene;
    friend class CComponent;
    friend class CTransform;

    void Attach(std::unique_ptr<CComponent> component);
    void NoteChanged();
    void UpdateActiveInHierarchy(bool parentActive);
    void DestroyTree();
    std::unique_ptr<CObject> Detach();
    void AdoptChild(std::unique_ptr<CObject> child, std::size_t index);
    void MoveToScene(CScene& scene);
    void VisitSelfAndDescendants(bool includeInactive, const std::function<bool(const CObject&)>& visit) const;

    CScene* _scene;
    std::string _name;
    CTransform _transform;
    CObject* _parent = nullptr;
    std::vector<std::unique_ptr<CObject>> _children;
    std::vector<std::unique_ptr<CComponent>> _components;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyed = false;
    std::uint64_t _partsVersion = 0;
    std::uint64_t _hierarchyVersion = 0;
};

template <class T>
T* CComponent::GetComponent() const
{
    return _object->GetComponent<T>();
}

} // namespace Platform
