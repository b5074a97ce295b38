#pragma once

#include "platform/core/lifetime/Errors.h"

#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace OrvaneEngine
{

/// What the registry knows of one type: its full name, its namespace, the ancestors it declared and the marker types
/// (attributes) put on it.
struct STypeInfo
{
    std::type_index Type;
    std::string Name;
    std::string Namespace;
    std::vector<std::type_index> Bases;
    std::vector<std::type_index> Attributes;
};

/// The game's own types, registered by themselves with MORVIK_TYPE, so that registries (the network messages, say)
/// fill themselves from queries instead of hand-written lists. Only the types that register are known: the
/// standard library's and other libraries' never are. Registration order is kept.
class CTypeRegistry final
{
public:
    /// The process-wide registry.
    static CTypeRegistry& Instance();

    /// Registers T under its full name with the ancestors that queries should find it by (each checked to be one).
    /// Registering a type again adds the new ancestors to it.
    template <class T, class... Bases>
    bool Register()
    {
        static_assert((std::is_base_of_v<Bases, T> && ...), "every listed base must be a base class of the type");
        Add(typeid(T), Platform::TypeName<T>(), {std::type_index(typeid(Bases))...});
        return true;
    }

    /// Puts a marker type on T, as an attribute that queries look for.
    template <class T, class TAttribute>
    bool AddAttribute()
    {
        AddAttribute(typeid(T), Platform::TypeName<T>(), typeid(TAttribute));
        return true;
    }

    void Add(std::type_index type, std::string name, std::vector<std::type_index> bases);
    void AddAttribute(std::type_index type, std::string name, std::type_index attribute);

    const STypeInfo* Find(std::type_index type) const;
    const STypeInfo* FindByName(std::string_view name) const;
    /// Every registered type in registration order, as of now.
    std::vector<const STypeInfo*> Types() const;

    /// True when the type is the base, or the base is among its declared ancestors, followed through registered ones.
    bool DerivesFrom(std::type_index type, std::type_index base) const;
    /// True when the attribute is on the type or on one of its registered ancestors.
    bool HasAttribute(std::type_index type, std::type_index attribute) const;

    /// The namespace part of a full type name: "OrvaneEngine::Detail" for "OrvaneEngine::Detail::CFoo<Bar::CBaz>".
    static std::string NamespaceOf(std::string_view fullName);

private:
    STypeInfo& Entry(std::type_index type, std::string name);
    bool DerivesFromLocked(std::type_index type, std::type_index base, int depth) const;
    bool HasAttributeLocked(std::type_index type, std::type_index attribute, int depth) const;

    mutable std::mutex _mutex;
    std::deque<STypeInfo> _types;
    std::unordered_map<std::type_index, STypeInfo*> _byType;
};

} // namespace OrvaneEngine

/// Registers a type with the ancestors that queries should find it by. Write it at namespace scope after the class,
/// in its header, so that it is linked wherever the class is used: MORVIK_TYPE(CPurchaseHit, IHit, CHitBase)
#define MORVIK_TYPE(Type, ...)                                                                                                             \
    [[maybe_unused]] inline const bool g_morvikTypeRegistered_##Type =                                                                     \
        ::OrvaneEngine::CTypeRegistry::Instance().Register<Type __VA_OPT__(, ) __VA_ARGS__>()

/// Puts a marker type (an attribute) on a registered type: MORVIK_TYPE_ATTRIBUTE(CAudioManager, CNonLazy)
#define MORVIK_TYPE_ATTRIBUTE(Type, Attribute)                                                                                             \
    [[maybe_unused]] inline const bool g_morvikTypeAttribute_##Type##_##Attribute =                                                        \
        ::OrvaneEngine::CTypeRegistry::Instance().AddAttribute<Type, Attribute>()
