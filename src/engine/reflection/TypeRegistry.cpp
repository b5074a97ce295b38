/*
 * Keeps one entry per type behind a mutex and answers ancestry and attribute questions by walking
 * the declared bases recursively. The public members that touch the entries take the lock once and
 * then use Entry or the Locked helpers, which rely on it being held: the mutex is not recursive,
 * so calling a public query from inside would deadlock. Entries sit in a deque that grows at its
 * end, so the pointers held in the map and given to callers stay valid as more types register.
 */
#include "engine/reflection/TypeRegistry.h"

#include <algorithm>

namespace OrvaneEngine
{

namespace TypeRegistryDetail
{

// Declared ancestors can only form a chain as deep as the class hierarchy; this bounds a walk through a mistaken cycle.
constexpr int MaxDepth = 64;

} // namespace TypeRegistryDetail

CTypeRegistry& CTypeRegistry::Instance()
{
    // Built on the first call, so registrations run by static initializers find it ready whatever
    // order they run in.
    static CTypeRegistry registry;
    return registry;
}

STypeInfo& CTypeRegistry::Entry(std::type_index type, std::string name)
{
    if (auto found = _byType.find(type); found != _byType.end())
    {
        // The first registration's name stays; a name passed later is dropped.
        return *found->second;
    }
    // Cut out before the name is moved into the entry, while the string still holds its text.
    std::string space = NamespaceOf(name);
    STypeInfo& entry = _types.emplace_back(STypeInfo{type, std::move(name), std::move(space), {}, {}});
    _byType.emplace(type, &entry);
    return entry;
}

void CTypeRegistry::Add(std::type_index type, std::string name, std::vector<std::type_index> bases)
{
    std::lock_guard lock(_mutex);
    STypeInfo& entry = Entry(type, std::move(name));
    for (const auto& base : bases)
    {
        // Registering with bases A, B and later with B, C leaves A, B, C.
        if (std::find(entry.Bases.begin(), entry.Bases.end(), base) == entry.Bases.end())
        {
            entry.Bases.push_back(base);
        }
    }
}

void CTypeRegistry::AddAttribute(std::type_index type, std::string name, std::type_index attribute)
{
    std::lock_guard lock(_mutex);
    // Creates the entry if the attribute arrives before the type's own registration; a later Add
    // then puts the bases into the same entry.
    STypeInfo& entry = Entry(type, std::move(name));
    if (std::find(entry.Attributes.begin(), entry.Attributes.end(), attribute) == entry.Attributes.end())
    {
        entry.Attributes.push_back(attribute);
    }
}

const STypeInfo* CTypeRegistry::Find(std::type_index type) const
{
    std::lock_guard lock(_mutex);
    auto found = _byType.find(type);
    return found == _byType.end() ? nullptr : found->second;
}

const STypeInfo* CTypeRegistry::FindByName(std::string_view name) const
{
    std::lock_guard lock(_mutex);
    for (const auto& entry : _types)
    {
        // Matches the full name exactly, namespace included; if two types shared a name, the
        // earlier registered one would be returned.
        if (entry.Name == name)
        {
            return &entry;
        }
    }
    return nullptr;
}

std::vector<const STypeInfo*> CTypeRegistry::Types() const
{
    std::lock_guard lock(_mutex);
    std::vector<const STypeInfo*> types;
    types.reserve(_types.size());
    for (const auto& entry : _types)
    {
        types.push_back(&entry);
    }
    return types;
}

bool CTypeRegistry::DerivesFrom(std::type_index type, std::type_index base) const
{
    std::lock_guard lock(_mutex);
    return DerivesFromLocked(type, base, 0);
}

bool CTypeRegistry::DerivesFromLocked(std::type_index type, std::type_index base, int depth) const
{
    // Tested before the lookup, so a base that never registered is still found when a registered
    // type lists it.
    if (type == base)
    {
        return true;
    }
    auto found = _byType.find(type);
    // An unregistered type has no known bases, which ends this branch. Bases are followed from
    // depths 0 to 64; at 65 just the equality test above still counts.
    if (found == _byType.end() || depth > TypeRegistryDetail::MaxDepth)
    {
        return false;
    }
    return std::any_of(found->second->Bases.begin(), found->second->Bases.end(),
                       [&](const std::type_index& ancestor) { return DerivesFromLocked(ancestor, base, depth + 1); });
}

bool CTypeRegistry::HasAttribute(std::type_index type, std::type_index attribute) const
{
    std::lock_guard lock(_mutex);
    return HasAttributeLocked(type, attribute, 0);
}

bool CTypeRegistry::HasAttributeLocked(std::type_index type, std::type_index attribute, int depth) const
{
    auto found = _byType.find(type);
    // Unlike the ancestry walk, this one needs an entry at once, because attributes are stored
    // nowhere else.
    if (found == _byType.end() || depth > TypeRegistryDetail::MaxDepth)
    {
        return false;
    }
    const STypeInfo& entry = *found->second;
    if (std::find(entry.Attributes.begin(), entry.Attributes.end(), attribute) != entry.Attributes.end())
    {
        return true;
    }
    return std::any_of(entry.Bases.begin(), entry.Bases.end(),
                       [&](const std::type_index& ancestor) { return HasAttributeLocked(ancestor, attribute, depth + 1); });
}

std::string CTypeRegistry::NamespaceOf(std::string_view fullName)
{
    // The last "::" outside template arguments separates the namespace (and enclosing classes) from the name.
    int depth = 0;
    std::size_t cut = std::string_view::npos;
    // Written as i + 1 so that the look at the next character stays in range and an empty name
    // does not wrap the unsigned size.
    for (std::size_t i = 0; i + 1 < fullName.size(); ++i)
    {
        char c = fullName[i];
        // In "A::B<C::D>" the inner "::" is met at depth 1 and ignored, so the cut stays at 1 and
        // the result is "A".
        if (c == '<' || c == '(')
        {
            ++depth;
        }
        else if (c == '>' || c == ')')
        {
            --depth;
        }
        else if (depth == 0 && c == ':' && fullName[i + 1] == ':')
        {
            cut = i;
            ++i;
        }
    }
    return cut == std::string_view::npos ? std::string() : std::string(fullName.substr(0, cut));
}

} // namespace OrvaneEngine
