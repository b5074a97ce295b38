#include "platform/content/Template.h"

#include "platform/content/Yaml.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

#include <optional>
#include <unordered_map>

namespace Platform
{

namespace
{

/// The key an expanded tree's included roots carry (a reader's mark, as "__line" is).
constexpr std::string_view IncludedMark = IncludedRootMark;

struct SRegistry
{
    std::vector<std::unique_ptr<CComponentRegistry::SEntry>> Entries;
    std::unordered_map<std::string, CComponentRegistry::SEntry*> ByName;
    std::unordered_map<std::type_index, CComponentRegistry::SEntry*> ByType;
    /// Short names of classes in different namespaces, which only their full names may name.
    std::unordered_map<std::string, std::vector<std::string>> Ambiguous;
};

SRegistry& Registry()
{
    static SRegistry registry;
    return registry;
}

/// Resolves paths against the root of the tree being read; a field written inside an included tree resolves them
/// against that tree's root first, so a template means the same wherever it is included. A field that an including
/// tree's `set` wrote looks next from the root of that including tree, itself perhaps included in another.
class CReadContext final : public CFieldContext
{
public:
    explicit CReadContext(CObject& root) : _root(root), _scope(&root) {}
    void SetScope(CObject* scope, CObject* writerScope = nullptr)
    {
        _scope = scope ? scope : &_root;
        _writerScope = writerScope;
    }
    CObject* FindObject(std::string_view path) override
    {
        if (path.empty() || path == ".")
        {
            return _scope;
        }
        if (CObject* found = _scope->FindPath(path))
        {
            return found;
        }
        if (_writerScope && _writerScope != _scope)
        {
            if (CObject* found = _writerScope->FindPath(path))
            {
                return found;
            }
        }
        return _scope != &_root ? _root.FindPath(path) : nullptr;
    }
    CObject* MapObject(CObject* original) override { return original; }
    CComponent* MapComponent(CComponent* original) override { return original; }

private:
    CObject& _root;
    CObject* _scope;
    CObject* _writerScope = nullptr;
};

/// Maps originals to copies while a tree is cloned; what lies outside the tree stays as it is.
class CCloneContext final : public CFieldContext
{
public:
    CObject* FindObject(std::string_view) override { return nullptr; }
    CObject* MapObject(CObject* original) override
    {
        auto found = Objects.find(original);
        return found == Objects.end() ? original : found->second;
    }
    CComponent* MapComponent(CComponent* original) override
    {
        auto found = Components.find(original);
        return found == Components.end() ? original : found->second;
    }
    std::unordered_map<const CObject*, CObject*> Objects;
    std::unordered_map<const CComponent*, CComponent*> Components;
};

vec3 ReadVec3(const CJson& node, std::string_view key, vec3 fallback)
{
    const CJson* value = node.Find(key);
    if (!value)
    {
        return fallback;
    }
    if (!value->IsArray() || value->Size() != 3)
    {
        throw CContentError("\"" + std::string(key) + "\" must be a list of three numbers");
    }
    return {value->At(0).AsFloat(), value->At(1).AsFloat(), value->At(2).AsFloat()};
}

struct SPendingFields
{
    void* Component;
    const CFieldList* Fields;
    const CJson* Values;
    std::string Where;
    /// The root of the included tree the fields were written in, or null for the top tree.
    CObject* Scope = nullptr;
    /// Where a `set` of an including tree wrote some of them: that tree's root, or null.
    CObject* WriterScope = nullptr;
};

CObject& BuildTree(const CJson& node, CScene& scene, CObject* parent, std::vector<SPendingFields>& pending, const std::string& where,
                   std::vector<CObject*>& includedRoots)
{
    if (!node.IsObject())
    {
        throw CContentError(where + ": an object must be a map");
    }
    static const std::unordered_set<std::string_view> known{"name",     "active", "layer",      "position",
                                                            "rotation", "scale",  "components", "children"};
    for (const auto& [key, value] : node.AsObject())
    {
        // Keys starting with "__" are the reader's marks (line, file), not authored.
        if (!key.starts_with("__") && !known.contains(key))
        {
            throw CContentError(WithLine(MarkedFile(where, node), node) + ": unknown key \"" + key + "\"");
        }
    }
    std::string name = node.GetString("name", "Object");
    CObject& object = parent ? parent->CreateChild(name) : scene.CreateObject(name);
    const bool includedRoot = node.Contains(IncludedMark);
    if (includedRoot)
    {
        includedRoots.push_back(&object);
    }
    CObject* scope = includedRoots.empty() ? nullptr : includedRoots.back();
    // A node from an included file names that file, so errors point where the fault was written.
    std::string here = std::string(MarkedFile(where, node)) + "/" + name;
    object.SetLayer(static_cast<int>(node.GetInt("layer", 0)));
    object.Transform().SetLocalPosition(ReadVec3(node, "position", vec3(0)));
    object.Transform().SetLocalEulerAngles(ReadVec3(node, "rotation", vec3(0)));
    object.Transform().SetLocalScale(ReadVec3(node, "scale", vec3(1)));
    if (!parent)
    {
        // The root waits inactive until every field is read, so no component wakes half-filled.
        object.SetActive(false);
    }
    else
    {
        object.SetActive(node.GetBool("active", true));
    }
    if (const CJson* components = node.Find("components"))
    {
        for (const auto& component : components->AsArray())
        {
            std::string type = component.GetString("type", "");
            const auto* entry = CComponentRegistry::Find(type);
            if (!entry)
            {
                throw CContentError(WithLine(here, component) + ": unknown component \"" + type + "\"");
            }
            CComponent& added = entry->Add(object);
            added.SetEnabled(component.GetBool("enabled", true));
            if (const CJson* fields = component.Find("fields"))
            {
                if (!entry->Fields)
                {
                    throw CContentError(WithLine(here, component) + ": " + type + " has no authored fields");
                }
                CObject* writer = nullptr;
                if (const CJson* inside = component.Find(SetScopeMark))
                {
                    // The roots from this object up to the including node belong to the set's target; the next one
                    // above is the root of the tree that wrote the set (none for the top tree).
                    const auto count = static_cast<std::size_t>(inside->AsInt());
                    writer = count < includedRoots.size() ? includedRoots[includedRoots.size() - count - 1] : nullptr;
                }
                pending.push_back({entry->Self(&added), entry->Fields, fields, WithLine(here + "#" + type, component), scope, writer});
            }
        }
    }
    if (const CJson* children = node.Find("children"))
    {
        for (const auto& child : children->AsArray())
        {
            BuildTree(child, scene, &object, pending, here, includedRoots);
        }
    }
    if (includedRoot)
    {
        includedRoots.pop_back();
    }
    return object;
}

void MergeInto(CJson& target, const CJson& overrides)
{
    // The including node's own line and file replace the included root's: that is where the object was placed.
    for (const auto& [key, value] : overrides.AsObject())
    {
        if (key != "include" && key != "set")
        {
            target.Set(key, value);
        }
    }
}

/// Finds the authored node of the object at a path ("." or "" for the root) within an expanded tree.
CJson* FindObjectNode(CJson& tree, std::string_view path)
{
    CJson* node = &tree;
    while (!path.empty() && path != ".")
    {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        CJson* next = nullptr;
        if (CJson* children = node->Find("children"))
        {
            for (auto& child : children->AsArray())
            {
                if (child.GetString("name", "Object") == name)
                {
                    next = &child;
                    break;
                }
            }
        }
        if (!next)
        {
            return nullptr;
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return node;
}

/// How many included trees' roots stand on the way from a node down to the object at a path within it, both counted.
int IncludedRootsOnPath(const CJson& tree, std::string_view path)
{
    const CJson* node = &tree;
    int roots = node->Contains(IncludedMark) ? 1 : 0;
    while (!path.empty() && path != ".")
    {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const CJson* next = nullptr;
        if (const CJson* children = node->Find("children"))
        {
            for (const auto& child : children->AsArray())
            {
                if (child.GetString("name", "Object") == name)
                {
                    next = &child;
                    break;
                }
            }
        }
        if (!next)
        {
            break;
        }
        node = next;
        roots += node->Contains(IncludedMark) ? 1 : 0;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return roots;
}

/// Finds the authored node of a component at "Path#Class" within an expanded tree.
CJson* FindComponentNode(CJson& tree, std::string_view target)
{
    auto hash = target.find('#');
    if (hash == std::string_view::npos)
    {
        return nullptr;
    }
    std::string_view type = target.substr(hash + 1);
    CJson* node = FindObjectNode(tree, target.substr(0, hash));
    if (!node)
    {
        return nullptr;
    }
    if (CJson* components = node->Find("components"))
    {
        for (auto& component : components->AsArray())
        {
            if (component.GetString("type", "") == type)
            {
                return &component;
            }
        }
    }
    return nullptr;
}

} // namespace

void CComponentRegistry::Add(SEntry entry)
{
    auto& registry = Registry();
    auto owned = std::make_unique<SEntry>(std::move(entry));
    if (owned->FullName != owned->Name)
    {
        registry.ByName[owned->FullName] = owned.get();
    }
    // Which of two same-named classes a short name found would depend on the order of registration, so neither gets it.
    if (auto ambiguous = registry.Ambiguous.find(owned->Name); ambiguous != registry.Ambiguous.end())
    {
        ambiguous->second.push_back(owned->FullName);
        owned->Name = owned->FullName;
    }
    else if (auto known = registry.ByName.find(owned->Name); known != registry.ByName.end() && known->second->Type != owned->Type)
    {
        registry.Ambiguous[owned->Name] = {known->second->FullName, owned->FullName};
        known->second->Name = known->second->FullName;
        registry.ByName.erase(known);
        owned->Name = owned->FullName;
    }
    else
    {
        registry.ByName[owned->Name] = owned.get();
    }
    registry.ByType.insert_or_assign(owned->Type, owned.get());
    registry.Entries.push_back(std::move(owned));
}

const CComponentRegistry::SEntry* CComponentRegistry::Find(std::string_view name)
{
    auto& registry = Registry();
    if (auto ambiguous = registry.Ambiguous.find(std::string(name)); ambiguous != registry.Ambiguous.end())
    {
        std::string names;
        for (const auto& fullName : ambiguous->second)
        {
            names += (names.empty() ? "" : " or ") + fullName;
        }
        throw CContentError("the component name \"" + std::string(name) + "\" is ambiguous: name " + names);
    }
    auto& byName = registry.ByName;
    auto found = byName.find(std::string(name));
    return found == byName.end() ? nullptr : found->second;
}

const CComponentRegistry::SEntry* CComponentRegistry::Find(const std::type_info& type)
{
    auto& byType = Registry().ByType;
    auto found = byType.find(std::type_index(type));
    return found == byType.end() ? nullptr : found->second;
}

std::vector<const CComponentRegistry::SEntry*> CComponentRegistry::All()
{
    std::vector<const SEntry*> all;
    for (const auto& entry : Registry().Entries)
    {
        all.push_back(entry.get());
    }
    return all;
}

CTemplateLoader::CTemplateLoader(CIncludeSource includes) : _includes(std::move(includes)) {}

CJson CTemplateLoader::Expand(const CJson& authored, std::string_view where) const
{
    if (!authored.IsObject())
    {
        throw CContentError(std::string(where) + ": an object must be a map");
    }
    // One copy of the tree, expanded where it lies: copying each object again for every level it stands below (and
    // freeing each copy) was most of a menu's instantiation.
    CJson expanded = authored;
    ExpandInPlace(expanded, where);
    return expanded;
}

void CTemplateLoader::ExpandInPlace(CJson& node, std::string_view where) const
{
    if (!node.IsObject())
    {
        throw CContentError(std::string(where) + ": an object must be a map");
    }
    // What the author wrote, the node's own keys or what is merged over an included tree.
    std::optional<CJson> included;
    if (const CJson* include = node.Find("include"))
    {
        if (!_includes)
        {
            throw CContentError(WithLine(MarkedFile(where, node), node) + ": includes are not available here");
        }
        const CJson* source = nullptr;
        try
        {
            source = &_includes(include->AsString());
        }
        catch (const CContentError& error)
        {
            throw CContentError(WithLine(MarkedFile(where, node), node) + ": " + error.what());
        }
        const std::string name = include->AsString();
        included = Expand(*source, name);
        std::swap(*included, node);
        MergeInto(node, *included);
        // Marks where an included tree begins, for its references; kept in expanded trees that are stored.
        node.Set(IncludedMark, name);
    }
    const CJson& authored = included ? *included : node;
    if (CJson* children = node.Find("children"))
    {
        for (auto& child : children->AsArray())
        {
            ExpandInPlace(child, where);
        }
    }
    const CJson* sets = authored.Find("set");
    if (!sets)
    {
        return;
    }
    // Taken out of the node first when it is the authored one, as the keys it sets may move the node's own.
    CJson taken;
    if (!included)
    {
        taken = std::move(*node.Find("set"));
        sets = &taken;
    }
    const std::string at = WithLine(MarkedFile(where, authored), authored);
    node.AsObject().Erase("set");
    for (const auto& [target, fields] : sets->AsObject())
    {
        if (target.starts_with("__"))
        {
            continue;
        }
        // "Path#Class" sets a component's fields; a bare path sets the object's own keys (its position ...).
        const bool isObject = target.find('#') == std::string::npos;
        CJson* component = isObject ? FindObjectNode(node, target) : FindComponentNode(node, target);
        if (!component)
        {
            throw CContentError(at + ": nothing to set at \"" + target + "\"");
        }
        if (isObject)
        {
            for (const auto& [name, value] : fields.AsObject())
            {
                if (name == "children" || name == "components" || name == "include")
                {
                    throw CContentError(at + ": \"" + target + "\" sets an object's own keys, not its " + name);
                }
                if (!name.starts_with("__"))
                {
                    component->Set(name, value);
                }
            }
            continue;
        }
        // Its references are written in this tree, whose root lies above the included ones on the way down.
        component->Set(SetScopeMark, IncludedRootsOnPath(node, target.substr(0, target.find('#'))));
        CJson& values = (*component)["fields"];
        for (const auto& [name, value] : fields.AsObject())
        {
            if (!name.starts_with("__"))
            {
                values.Set(name, value);
            }
        }
    }
}

CObject& CTemplateLoader::Instantiate(const CJson& authored, CScene& scene, CObject* parent, std::string_view where) const
{
    CJson expanded = Expand(authored, where);
    bool active = expanded.GetBool("active", true);
    std::vector<SPendingFields> pending;
    CObject* root = nullptr;
    try
    {
        std::vector<CObject*> includedRoots;
        root = &BuildTree(expanded, scene, nullptr, pending, std::string(where), includedRoots);
        CReadContext context(*root);
        for (auto& item : pending)
        {
            context.Where = item.Where;
            context.SetScope(item.Scope, item.WriterScope);
            item.Fields->Read(item.Component, *item.Values, context);
        }
    }
    catch (...)
    {
        if (root)
        {
            root->Destroy();
        }
        throw;
    }
    if (parent)
    {
        root->SetParent(parent, false);
    }
    root->SetActive(active);
    return *root;
}

namespace
{

CObject& CopyStructure(const CObject& original, CScene& scene, CObject* parent, CCloneContext& context, bool isRoot)
{
    CObject& copy = parent ? parent->CreateChild(original.Name()) : scene.CreateObject(original.Name());
    if (isRoot)
    {
        copy.SetActive(false);
    }
    else
    {
        copy.SetActive(original.ActiveSelf());
    }
    copy.SetLayer(original.Layer());
    copy.Transform().SetLocalPosition(original.Transform().LocalPosition());
    copy.Transform().SetLocalRotation(original.Transform().LocalRotation());
    copy.Transform().SetLocalScale(original.Transform().LocalScale());
    context.Objects[&original] = &copy;
    for (std::size_t i = 0; i < original.ComponentCount(); ++i)
    {
        CComponent& component = original.ComponentAt(i);
        const auto* entry = CComponentRegistry::Find(typeid(component));
        if (!entry)
        {
            throw CContentError("cannot copy " + original.Name() + ": " + TypeName(typeid(component)) + " is not a registered component");
        }
        CComponent& added = entry->Add(copy);
        added.SetEnabled(component.IsEnabled());
        context.Components[&component] = &added;
    }
    for (auto* child : original.Children())
    {
        if (!child->IsDestroyed())
        {
            CopyStructure(*child, scene, &copy, context, false);
        }
    }
    return copy;
}

} // namespace

CObject& CloneObject(const CObject& original, CObject* parent, CScene& scene)
{
    CCloneContext context;
    CObject& copy = CopyStructure(original, scene, nullptr, context, true);
    for (const auto& [from, to] : context.Components)
    {
        if (const auto* entry = CComponentRegistry::Find(typeid(*from)); entry && entry->Fields)
        {
            entry->Fields->Copy(entry->Self(to), entry->Self(const_cast<CComponent*>(from)), context);
        }
    }
    if (parent)
    {
        copy.SetParent(parent, false);
    }
    copy.SetActive(original.ActiveSelf());
    return copy;
}

std::vector<std::string> ValidateTree(const CObject& root)
{
    std::vector<std::string> problems;
    std::vector<const CObject*> stack{&root};
    while (!stack.empty())
    {
        const CObject* object = stack.back();
        stack.pop_back();
        for (std::size_t i = 0; i < object->ComponentCount(); ++i)
        {
            const CComponent& component = object->ComponentAt(i);
            const auto* entry = CComponentRegistry::Find(typeid(component));
            if (entry && entry->Fields)
            {
                for (const auto& problem : entry->Fields->Validate(entry->Self(const_cast<CComponent*>(&component))))
                {
                    problems.push_back(Detail::WriteReference(object) + "#" + entry->Name + "." + problem);
                }
            }
        }
        for (auto* child : object->Children())
        {
            stack.push_back(child);
        }
    }
    return problems;
}

namespace Detail
{

std::string WriteComponentReference(const CComponent* component)
{
    if (!component)
    {
        return {};
    }
    const auto* entry = CComponentRegistry::Find(typeid(*component));
    return WriteReference(&component->Object()) + (entry ? "#" + entry->Name : std::string());
}

} // namespace Detail

} // namespace Platform
