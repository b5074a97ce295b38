/*
 * Keeps loaded objects in two maps from asset path to a list of objects. Entries turns a cache
 * type into its map for Find, Add and Clear, and its null for None makes each of them do nothing.
 * Entries whose object is gone test false: readers skip them, and they stay until Add touches
 * their path or Clear empties the cache. The Refers overloads search both maps through AnyEntry.
 */
#include "engine/bundles/BundleCache.h"

#include "platform/scene/Object.h"

#include <algorithm>
#include <stdexcept>

namespace OrvaneEngine
{

using namespace Platform;

// Catches numbers cast to the enumeration. A new cache type has to be listed here and in Entries,
// or it is refused.
void CBundleCache::CheckCacheType(EBundleCacheType cacheType)
{
    switch (cacheType)
    {
    case EBundleCacheType::None:
    case EBundleCacheType::TemporaryCache:
    case EBundleCacheType::Persistent:
        return;
    }
    throw std::invalid_argument("cacheType");
}

CBundleCache::CEntries* CBundleCache::Entries(EBundleCacheType cacheType)
{
    // After this check only None can reach the default below.
    CheckCacheType(cacheType);
    switch (cacheType)
    {
    case EBundleCacheType::TemporaryCache:
        return &_temporaryCache;
    case EBundleCacheType::Persistent:
        return &_persistentCache;
    default:
        return nullptr;
    }
}

const CBundleCache::CEntries* CBundleCache::Entries(EBundleCacheType cacheType) const
{
    // The cast only reaches the other overload, which changes nothing; the caller gets a pointer
    // to const again.
    return const_cast<CBundleCache*>(this)->Entries(cacheType);
}

CBundleObject CBundleCache::Find(std::string_view path, EBundleCacheType cacheType, bool (*isA)(const CBundleObject&)) const
{
    const CEntries* entries = Entries(cacheType);
    if (!entries)
    {
        return {};
    }
    auto found = entries->find(std::string(path));
    if (found == entries->end())
    {
        return {};
    }
    // Add appends, so the object added first wins when several fit.
    for (const auto& object : found->second)
    {
        // An entry whose object was destroyed with its bundle is no longer there to find.
        if (object && isA(object))
        {
            return object;
        }
    }
    return {};
}

void CBundleCache::Add(const std::string& path, EBundleCacheType cacheType, const CBundleObject& object)
{
    CEntries* entries = Entries(cacheType);
    if (!entries || !object)
    {
        return;
    }
    auto& objects = (*entries)[path];
    // Removes dead entries first, so that a path loaded again and again does not gather them.
    std::erase_if(objects, [](const CBundleObject& entry) { return !entry; });
    if (std::none_of(objects.begin(), objects.end(), [&](const CBundleObject& entry) { return entry.SameTarget(object); }))
    {
        objects.push_back(object);
    }
}

void CBundleCache::Clear(EBundleCacheType cacheType)
{
    if (CEntries* entries = Entries(cacheType))
    {
        entries->clear();
    }
}

template <class F>
bool CBundleCache::AnyEntry(F&& test) const
{
    for (const CEntries* entries : {&_persistentCache, &_temporaryCache})
    {
        for (const auto& [path, objects] : *entries)
        {
            for (const auto& object : objects)
            {
                if (object && test(object))
                {
                    return true;
                }
            }
        }
    }
    return false;
}

bool CBundleCache::Refers(const CObject& templateRoot) const
{
    // A component counts through the object it sits on. An entry with neither leaves the pointer
    // null and does not match.
    return AnyEntry(
        [&](const CBundleObject& entry)
        {
            const CObject* object = entry.Object();
            if (const CComponent* component = entry.Component())
            {
                object = &component->Object();
            }
            return object && (object == &templateRoot || object->IsChildOf(templateRoot));
        });
}

bool CBundleCache::Refers(const CBundleAsset& asset) const
{
    // Compares identity, not paths: another asset loaded under the same path does not match.
    return AnyEntry([&](const CBundleObject& entry) { return entry.Asset() == &asset; });
}

} // namespace OrvaneEngine
