#pragma once

#include "platform/core/lifetime/Errors.h"

#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace OrvaneEngine
{

/// The extra objects that conversion functions may need during one mapping (settings, a factory, the player), looked
/// up by type. It refers to them without owning them: they outlive the mapping. At most one object per type.
class CMapperContext
{
public:
    CMapperContext() = default;
    /// Adds every object under its run-time type, in order.
    template <class... T>
    explicit CMapperContext(T&... objects)
    {
        (AddContext(objects), ...);
    }

    /// Stores the object under its run-time type: a polymorphic object under its most derived class.
    /// Throws std::invalid_argument when an object of that type is present already; the first stays.
    template <class T>
    void AddContext(T& object)
    {
        if constexpr (std::is_polymorphic_v<T>)
        {
            Add(typeid(object), dynamic_cast<const void*>(&object), std::is_const_v<T>);
        }
        else
        {
            Add(typeid(T), &object, std::is_const_v<T>);
        }
    }

    /// Stores the object under the declared type T (an interface, say): GetData finds it as T and not as its own class.
    template <class T, class U>
    void AddContextAs(U& object)
    {
        T& declared = object;
        Add(typeid(T), &declared, std::is_const_v<std::remove_reference_t<decltype(declared)>>);
    }

    /// The object stored under exactly the type T; throws std::runtime_error "No context of type {0} found" when none is.
    /// An object added as const can only be read as const.
    template <class T>
    T& GetData() const
    {
        const SEntry& entry = Find(typeid(T), TypeName<T>());
        if (entry.IsConst && !std::is_const_v<T>)
        {
            throw Platform::CCastError("the context of type " + TypeName<T>() + " was added as const");
        }
        return *static_cast<T*>(const_cast<void*>(entry.Object));
    }

    template <class T>
    bool HasData() const
    {
        return _contexts.contains(typeid(T));
    }

private:
    struct SEntry
    {
        const void* Object;
        bool IsConst;
    };

    template <class T>
    static std::string TypeName()
    {
        return Platform::TypeName<T>();
    }

    void Add(const std::type_info& type, const void* object, bool isConst);
    const SEntry& Find(const std::type_info& type, const std::string& name) const;

    std::unordered_map<std::type_index, SEntry> _contexts;
};

} // namespace OrvaneEngine
