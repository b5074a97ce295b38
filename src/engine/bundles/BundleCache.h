#pragma once

#include "platform/core/text/EnumNames.h"
#include "engine/bundles/BundleObject.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace OrvaneEngine
{

/// Which item cache keeps an item loaded through the bundle manager.
enum class EBundleCacheType : std::int32_t
{
    None = 0,
    /// Emptied by the game each time it loads the bundles of a game mode.
    TemporaryCache = 1,
    /// Never emptied by the engine library.
    Persistent = 2,
};
ENUM_NAMES(EBundleCacheType, None, TemporaryCache, Persistent)

/// The items loaded through the bundle manager, by asset path alone (not by bundle), in two caches. One path may hold
/// several objects of different classes, such as a template object and a component of it.
class CBundleCache final
{
public:
    /// Throws std::invalid_argument naming "cacheType" for a value outside the enumeration.
    static void CheckCacheType(EBundleCacheType cacheType);

    /// The first live object under the path that isA accepts; nothing for None.
    CBundleObject Find(std::string_view path, EBundleCacheType cacheType, bool (*isA)(const CBundleObject&)) const;
    /// Adds an object under the path, once; None adds nothing.
    void Add(const std::string& path, EBundleCacheType cacheType, const CBundleObject& object);
    /// Empties one cache; None does nothing.
    void Clear(EBundleCacheType cacheType);

    /// Whether either cache holds this template object, or an object or component inside its tree.
    bool Refers(const Platform::CObject& templateRoot) const;
    bool Refers(const CBundleAsset& asset) const;

private:
    using CEntries = std::unordered_map<std::string, std::vector<CBundleObject>>;
    CEntries* Entries(EBundleCacheType cacheType);
    const CEntries* Entries(EBundleCacheType cacheType) const;
    template <class F>
    bool AnyEntry(F&& test) const;

    CEntries _persistentCache;
    CEntries _temporaryCache;
};

} // namespace OrvaneEngine
