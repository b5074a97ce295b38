#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Errors.h"
#include "platform/json/Json.h"
#include "platform/scene/Object.h"

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

namespace Platform
{

class CObject;
class CScene;
class CComponent;

/// The component classes that authored content may name, with their fields.
/// A class answers to its own name and to its name with namespaces ("Morvik::CMenuManager"). When classes of
/// different namespaces share a name, each answers only to its full name, and the short name is refused as ambiguous.
class CComponentRegistry final
{
public:
    struct SEntry
    {
        /// The name content uses for the class: its own, or its full one when another class shares it.
        std::string Name;
        /// The name with namespaces.
        std::string FullName;
        std::type_index Type;
        /// Adds a component of the class to an object. A plain function, so that registering a class instantiates
        /// no callable wrapper of its own.
        CComponent& (*Add)(CObject&);
        const CFieldList* Fields;
        /// The component as its own class, for the fields, whatever the class's bases.
        void* (*Self)(CComponent*);
    };

    template <class T>
    static bool Register(std::string name)
    {
        const CFieldList* fields = nullptr;
        if constexpr (CHasAuthoredFields<T>)
        {
            fields = &T::AuthoredFieldList();
        }
        Add(SEntry{std::move(name), TypeName<T>(), std::type_index(typeid(T)), &AddTo<T>, fields,
                   [](CComponent* component) -> void* { return dynamic_cast<T*>(component); }});
        return true;
    }

    /// The class content names, or null; throws CContentError for a short name that several classes share.
    static const SEntry* Find(std::string_view name);
    static const SEntry* Find(const std::type_info& type);
    static std::vector<const SEntry*> All();

private:
    static void Add(SEntry entry);
    template <class T>
    static CComponent& AddTo(CObject& object);
};

/// The marks an expanded tree keeps for its reader once stored: an included tree's root, and a component whose fields
/// an including tree's `set` wrote (see CTemplateLoader). Every other key starting "__" is for error messages only.
inline constexpr std::string_view IncludedRootMark = "__included";
inline constexpr std::string_view SetScopeMark = "__setScope";

/// Loads authored trees: the object, its components with their fields, and its children.
///
///     {"name": "Card", "active": true, "layer": 5, "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
///      "components": [{"type": "CRewardCounter", "fields": {"amount": "Amount#CUiComponentText", "duration": 0.6}}],
///      "children": [{"include": "ui/button", "name": "Collect", "set": {"Label#CUiComponentText": {"text": "Collect"}}}]}
///
/// References are paths from the tree's root, "." for the root itself, with "#Class" for a component. Inside an
/// included tree they are looked for from that tree's root first; one that an including tree's `set` wrote, next from
/// the including tree's root; then from the top.
/// Fields are read once the whole tree exists and before any component wakes, so Awake sees them set.
class CTemplateLoader final
{
public:
    /// Finds an included template by name; throws CContentError when there is none.
    using CIncludeSource = std::function<const CJson&(std::string_view name)>;

    explicit CTemplateLoader(CIncludeSource includes = {});

    /// Builds the tree as a root of the scene, or under a parent.
    CObject& Instantiate(const CJson& authored, CScene& scene, CObject* parent = nullptr, std::string_view where = {}) const;
    /// Resolves includes and overrides into one plain tree.
    CJson Expand(const CJson& authored, std::string_view where = {}) const;

private:
    /// Expands a tree of its own where it lies.
    void ExpandInPlace(CJson& node, std::string_view where) const;

    CIncludeSource _includes;
};

/// Copies an object tree with its components' authored fields; references inside the tree point to the copies.
/// Components of unregistered classes cannot be copied and throw CContentError.
CObject& CloneObject(const CObject& original, CObject* parent, CScene& scene);

/// Lists the required references left unset in a tree, as "Path#Class.field: ..." lines.
std::vector<std::string> ValidateTree(const CObject& root);

template <class T>
CComponent& CComponentRegistry::AddTo(CObject& object)
{
    return object.AddComponent<T>();
}

} // namespace Platform

#define MORVIK_CONCAT_INNER(a, b) a##b
#define MORVIK_CONCAT(a, b) MORVIK_CONCAT_INNER(a, b)

/// Makes a component class available to authored content by its class name. Put it in the class's source file.
#define REGISTER_COMPONENT(Class)                                                                                                          \
    [[maybe_unused]] static const bool MORVIK_CONCAT(g_registered_, __COUNTER__) = ::Platform::CComponentRegistry::Register<Class>(#Class)
