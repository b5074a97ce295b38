#pragma once

#include "engine/bundles/BundleLink.h"
#include "platform/core/Errors.h"
#include "platform/scene/Object.h"

namespace OrvaneEngine
{

/// Which item cache keeps an item loaded from a bundle.
enum class EBundleCacheType
{
    None = 0,
    TemporaryCache = 1,
    Persistent = 2,
};
ENUM_NAMES(EBundleCacheType, None, TemporaryCache, Persistent)

// PENDING: only the synchronous load of a template object; opening, downloading, unloading and the item caches
// are still to come.
/// The one service through which the game opens content bundles and takes items out of them.
class IBundleManager
{
public:
    virtual ~IBundleManager() = default;

    /// The template object the link names; throws when its bundle is not loaded or does not hold it.
    virtual const Platform::CObject& LoadTemplate(const IBundleLink& link, EBundleCacheType cacheType) = 0;

    /// The T component of the template object the link names.
    template <class T>
    const T& LoadItem(const IBundleLink& link, EBundleCacheType cacheType)
    {
        return LoadTemplate(link, cacheType).template RequireComponent<T>();
    }
};

} // namespace OrvaneEngine
