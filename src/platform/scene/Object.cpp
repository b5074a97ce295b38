/*
 * Keeps the tree of scene objects, in which a parent owns its children and the scene owns the
 * roots. Moves take an object out with Detach and put it back under a parent or among the roots,
 * and the active state then flows down through UpdateActiveInHierarchy, which triggers the
 * component callbacks. Changes of shape draw a number from one shared counter and stamp it on the
 * object and its ancestors. Destruction marks a whole tree first, then hands it to the scene.
 */
#include "platform/scene/Object.h"

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace Platform
{

namespace
{
/// Scenes live on the main thread only, so a plain count does.
std::uint64_t shapeChanges = 0;
} // namespace

CObject::CObject(CScene& scene, std::string name) : _scene(&scene), _name(std::move(name)), _transform(*this)
{
    _partsVersion = _hierarchyVersion = ++shapeChanges;
}

// _partsVersion marks a change to this object itself, _hierarchyVersion one to it or anything
// below it. If a child's change draws number 8, the child gets 8 in both and its parent gets 8 in
// _hierarchyVersion only.
void CObject::NoteChanged()
{
    std::uint64_t version = ++shapeChanges;
    _partsVersion = version;
    for (CObject* object = this; object; object = object->_parent)
    {
        object->_hierarchyVersion = version;
    }
}

CObject::~CObject() = default;

CObject& CObject::Child(std::size_t index) const
{
    return *_children.at(index);
}

// A snapshot of plain pointers, so a caller can loop over it while callbacks change the real list.
// Children already marked destroyed are included.
std::vector<CObject*> CObject::Children() const
{
    std::vector<CObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
    {
        children.push_back(child.get());
    }
    return children;
}

CObject& CObject::CreateChild(std::string name)
{
    auto child = std::make_unique<CObject>(*_scene, std::move(name));
    CObject& created = *child;
    AdoptChild(std::move(child), _children.size());
    return created;
}

void CObject::SetLayer(int layer)
{
    if (layer != _layer)
    {
        _layer = layer;
        _transform.TellFollowers();
    }
}

void CObject::SetLayerRecursively(int layer)
{
    SetLayer(layer);
    for (auto& child : _children)
    {
        child->SetLayerRecursively(layer);
    }
}

CObject& CObject::Root()
{
    CObject* root = this;
    while (root->_parent)
    {
        root = root->_parent;
    }
    return *root;
}

bool CObject::IsChildOf(const CObject& ancestor) const
{
    // Starts at the parent, so an object does not count as its own child.
    for (const CObject* object = _parent; object; object = object->_parent)
    {
        if (object == &ancestor)
        {
            return true;
        }
    }
    return false;
}

CObject* CObject::FindChild(std::string_view name) const
{
    for (const auto& child : _children)
    {
        // A destroyed child can still be in the list while its tree is being taken down, so it is
        // passed over.
        if (child->_name == name && !child->_destroyed)
        {
            return child.get();
        }
    }
    return nullptr;
}

// Walks one name per turn: "a/b" finds child "a", leaves "b" as the path, then finds "b" below it.
// An empty path gives this object, and a missing step gives null.
CObject* CObject::FindPath(std::string_view path) const
{
    const CObject* object = this;
    while (object && !path.empty())
    {
        auto slash = path.find('/');
        object = object->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<CObject*>(object);
}

std::unique_ptr<CObject> CObject::Detach()
{
    // Must come before the parent link is cut, or the old ancestors would not learn of the change.
    NoteChanged();
    if (_parent)
    {
        auto& siblings = _parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& child) { return child.get() == this; });
        auto owned = std::move(*it);
        siblings.erase(it);
        _parent = nullptr;
        return owned;
    }
    return _scene->RemoveRoot(*this);
}

void CObject::AdoptChild(std::unique_ptr<CObject> child, std::size_t index)
{
    // The link is set before NoteChanged so that the new ancestors are stamped.
    child->_parent = this;
    child->NoteChanged();
    if (child->_scene != _scene)
    {
        child->MoveToScene(*_scene);
    }
    CObject& adopted = *child;
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(std::min(index, _children.size())), std::move(child));
    adopted._transform.MarkDirty();
    // Comes last, because it may run callbacks, and these should find the child in its new place
    // and scene.
    adopted.UpdateActiveInHierarchy(_activeInHierarchy);
}

void CObject::MoveToScene(CScene& scene)
{
    NoteChanged();
    for (auto& component : _components)
    {
        // Has to happen while _scene still names the old scene, which holds the listing.
        _scene->Unlist(*component);
    }
    _scene = &scene;
    for (auto& child : _children)
    {
        child->MoveToScene(scene);
    }
    for (auto& component : _components)
    {
        // Components that have had their OnEnable are announced to the new scene, but the callback
        // itself is not run again.
        if (component->_enableCalled)
        {
            scene.OnComponentEnabled(*component);
        }
    }
}

void CObject::SetParent(CObject* parent, bool keepWorldPose)
{
    if (parent == _parent || _destroyed)
    {
        return;
    }
    // Parenting an object below itself would make a cycle cut off from the scene, and the walks up
    // the parents would not end.
    if (parent && (parent == this || parent->IsChildOf(*this)))
    {
        throw std::invalid_argument("cannot parent " + _name + " under its own descendant");
    }
    // Read before Detach, since the world pose depends on the parent being left.
    vec3 position = _transform.Position();
    quat rotation = _transform.Rotation();
    vec3 scale = _transform.LossyScale();
    auto owned = Detach();
    if (parent)
    {
        parent->AdoptChild(std::move(owned), parent->_children.size());
    }
    else
    {
        CScene& scene = *_scene;
        scene.AddRoot(std::move(owned), scene._roots.size());
        _transform.MarkDirty();
        // A root has no parent that could switch it off, so only its own switch counts.
        UpdateActiveInHierarchy(true);
    }
    if (keepWorldPose)
    {
        _transform.SetPosition(position);
        _transform.SetRotation(rotation);
        // The local scale is what remains after the parent's: a world scale of 6 under a parent of
        // 2 gives 3.
        vec3 parentScale = parent ? parent->_transform.LossyScale() : vec3(1);
        _transform.SetLocalScale(scale / parentScale);
    }
}

std::size_t CObject::SiblingIndex() const
{
    if (!_parent)
    {
        return _scene->RootIndex(*this);
    }
    const auto& siblings = _parent->_children;
    for (std::size_t i = 0; i < siblings.size(); ++i)
    {
        if (siblings[i].get() == this)
        {
            return i;
        }
    }
    return 0;
}

// The index counts places after the object has been taken out: moving A to 1 in A, B, C leaves B,
// C and gives B, A, C. The parent stays the same, so the active state does too and no callbacks
// run.
void CObject::SetSiblingIndex(std::size_t index)
{
    auto* parent = _parent;
    auto owned = Detach();
    if (parent)
    {
        // Clamping lets an oversized index mean the last place, as SetAsLastSibling needs.
        index = std::min(index, parent->_children.size());
        owned->_parent = parent;
        parent->_children.insert(parent->_children.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
    }
    else
    {
        _scene->AddRoot(std::move(owned), index);
    }
    NoteChanged();
}

void CObject::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<std::size_t>::max());
}

void CObject::SetActive(bool active)
{
    if (_activeSelf == active || _destroyed)
    {
        return;
    }
    _activeSelf = active;
    UpdateActiveInHierarchy(_parent ? _parent->_activeInHierarchy : true);
}

void CObject::UpdateActiveInHierarchy(bool parentActive)
{
    bool now = parentActive && _activeSelf && !_destroyed;
    // This also ends the walk down. When a parent is switched on, a child whose own switch is off
    // stays inactive, and so does everything below it.
    if (now == _activeInHierarchy)
    {
        return;
    }
    _activeInHierarchy = now;
    NoteChanged();
    // Copies, because callbacks may add or remove components and children.
    std::vector<CComponent*> components;
    for (auto& component : _components)
    {
        components.push_back(component.get());
    }
    if (now)
    {
        // Two passes, so that every component in the list has had its Awake before the first
        // OnEnable runs. On a later activation RunAwake does nothing for those already awoken.
        for (auto* component : components)
        {
            component->RunAwake();
        }
        for (auto* component : components)
        {
            component->RunEnable();
        }
    }
    else
    {
        for (auto* component : components)
        {
            component->RunDisable();
        }
    }
    // Listed after the callbacks, so children they added are reached too; one that already has the
    // right state returns at once.
    for (auto* child : Children())
    {
        child->UpdateActiveInHierarchy(now);
    }
}

void CObject::Attach(std::unique_ptr<CComponent> component)
{
    if (_destroyed)
    {
        throw CReferenceError("cannot add a component to the destroyed object " + _name);
    }
    component->_object = this;
    NoteChanged();
    CComponent& added = *component;
    _components.push_back(std::move(component));
    // On an inactive object both calls wait until UpdateActiveInHierarchy switches it on.
    if (_activeInHierarchy)
    {
        added.RunAwake();
        added.RunEnable();
    }
}

// Visits a parent before its children and siblings in order. When visit returns false the whole
// walk stops, not just that branch.
void CObject::VisitSelfAndDescendants(bool includeInactive, const std::function<bool(const CObject&)>& visit) const
{
    if (_destroyed || (!includeInactive && !_activeInHierarchy))
    {
        return;
    }
    std::vector<const CObject*> stack{this};
    while (!stack.empty())
    {
        const CObject* object = stack.back();
        stack.pop_back();
        if (!visit(*object))
        {
            return;
        }
        // Pushed in reverse because the stack gives back the last one first: for children A and B,
        // B goes in first and A is visited first.
        for (auto it = object->_children.rbegin(); it != object->_children.rend(); ++it)
        {
            if (!(*it)->_destroyed && (includeInactive || (*it)->_activeInHierarchy))
            {
                stack.push_back(it->get());
            }
        }
    }
}

void CObject::DestroyComponent(CComponent& component)
{
    if (component._destroyed)
    {
        return;
    }
    component.RunDisable();
    // Set before OnDestroy, so a nested call to destroy the same component returns at once.
    component._destroyed = true;
    NoteChanged();
    try
    {
        component.OnDestroy();
    }
    catch (...)
    {
        // An exception ends here in the log, so the lifetime still ends and the component still
        // leaves the list.
        LogCurrentException("OnDestroy of a component of " + _name);
    }
    component.Lifetime().End();
    // Searched for only now, as OnDestroy may itself have changed the list.
    auto it = std::find_if(_components.begin(), _components.end(), [&](const auto& owned) { return owned.get() == &component; });
    if (it != _components.end())
    {
        auto owned = std::move(*it);
        _components.erase(it);
        // Ownership goes to the scene instead of ending here, since the call may have come from
        // one of the component's own methods.
        _scene->Bury(std::move(owned));
    }
}

// Marks this object and everything below it destroyed and runs the callbacks, but takes nothing
// out of the tree; Destroy does that for the top object.
void CObject::DestroyTree()
{
    if (_destroyed)
    {
        return;
    }
    // Children first, so a parent's clean-up still finds its own components whole.
    for (auto* child : Children())
    {
        child->DestroyTree();
    }
    std::vector<CComponent*> components;
    for (auto& component : _components)
    {
        components.push_back(component.get());
    }
    // Every component is disabled before the first OnDestroy runs.
    for (auto* component : components)
    {
        component->RunDisable();
    }
    _destroyed = true;
    _activeInHierarchy = false;
    NoteChanged();
    for (auto* component : components)
    {
        // A callback of another component may have destroyed this one already, and OnDestroy must
        // not run twice.
        if (component->_destroyed)
        {
            continue;
        }
        component->_destroyed = true;
        try
        {
            component->OnDestroy();
        }
        catch (...)
        {
            LogCurrentException("OnDestroy of a component of " + _name);
        }
        component->Lifetime().End();
    }
    Lifetime().End();
}

void CObject::Destroy()
{
    if (_destroyed)
    {
        return;
    }
    DestroyTree();
    // Detached only after the callbacks, which can thus still reach the parent. The children are
    // still owned by this object, so the subtree goes to the scene in one piece.
    _scene->Bury(Detach());
}

} // namespace Platform
