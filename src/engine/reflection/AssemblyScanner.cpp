/*
 * Answers type queries by filtering one snapshot of the registry, asking the registry about each
 * entry in turn. The snapshot holds pointers to the registry's own entries, so bases or attributes
 * added later to a scanned type still count.
 */
#include "engine/reflection/AssemblyScanner.h"

#include <iostream>
#include <unordered_set>

namespace OrvaneEngine
{

const std::vector<const STypeInfo*>& CAssemblyScanner::ScannedTypes()
{
    // Copied once, and the language makes this first initialization safe between threads. The
    // queries below still lock the registry for each type they test.
    static const std::vector<const STypeInfo*> types = CTypeRegistry::Instance().Types();
    return types;
}

std::vector<const STypeInfo*> CAssemblyScanner::GetTypesDerivingFrom(std::type_index fromType)
{
    std::vector<const STypeInfo*> found;
    for (const STypeInfo* type : ScannedTypes())
    {
        if (CTypeRegistry::Instance().DerivesFrom(type->Type, fromType))
        {
            found.push_back(type);
        }
    }
    return found;
}

std::vector<const STypeInfo*> CAssemblyScanner::GetTypesWithAttribute(std::type_index attributeType)
{
    std::vector<const STypeInfo*> found;
    for (const STypeInfo* type : ScannedTypes())
    {
        if (CTypeRegistry::Instance().HasAttribute(type->Type, attributeType))
        {
            found.push_back(type);
        }
    }
    return found;
}

void CNamespacesDebugger::LoadAllNamespaces(std::ostream& out)
{
    std::unordered_set<std::string> seen;
    for (const STypeInfo* type : CAssemblyScanner::ScannedTypes())
    {
        // insert reports true for a namespace not yet in the set, so types in A, B, A print A and
        // B.
        if (seen.insert(type->Namespace).second)
        {
            out << type->Namespace << '\n';
        }
    }
}

void CNamespacesDebugger::LoadAllNamespaces()
{
    LoadAllNamespaces(std::cout);
}

} // namespace OrvaneEngine
