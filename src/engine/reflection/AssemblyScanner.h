#pragma once

#include "engine/reflection/TypeRegistry.h"

#include <ostream>
#include <typeindex>
#include <vector>

namespace OrvaneEngine
{

/// Finds the game's own types at run time, as queries of the type registry: every type deriving from a base, or
/// carrying an attribute. The set of types is fixed when the scanner is first used; types registered later are not
/// seen. Any thread may query.
class CAssemblyScanner final
{
public:
    CAssemblyScanner() = delete;

    /// Every scanned type that is the given type or declares it among its ancestors (interfaces and abstract classes
    /// included), in registration order.
    static std::vector<const STypeInfo*> GetTypesDerivingFrom(std::type_index fromType);
    template <class T>
    static std::vector<const STypeInfo*> GetTypesDerivingFrom()
    {
        return GetTypesDerivingFrom(typeid(T));
    }

    /// Every scanned type carrying the attribute, on itself or inherited from a registered ancestor.
    static std::vector<const STypeInfo*> GetTypesWithAttribute(std::type_index attributeType);
    template <class TAttribute>
    static std::vector<const STypeInfo*> GetTypesWithAttribute()
    {
        return GetTypesWithAttribute(typeid(TAttribute));
    }

    /// The types as of the first use.
    static const std::vector<const STypeInfo*>& ScannedTypes();
};

/// A debugging aid: writes every namespace of the scanned types once, in the order first met (the global namespace as
/// an empty line).
class CNamespacesDebugger final
{
public:
    CNamespacesDebugger() = delete;

    static void LoadAllNamespaces(std::ostream& out);
    static void LoadAllNamespaces();
};

/// Type tests on run-time types, through the registry.
class CTypeExtensions final
{
public:
    CTypeExtensions() = delete;

    /// The same type, or one that declares the base among its registered ancestors.
    static bool DerivesFrom(std::type_index type, std::type_index baseType)
    {
        return CTypeRegistry::Instance().DerivesFrom(type, baseType);
    }
    template <class T>
    static bool DerivesFrom(std::type_index type)
    {
        return DerivesFrom(type, typeid(T));
    }
};

} // namespace OrvaneEngine
