/*
 * Finds an already open bundle in the registry, answering null for an empty name without a lookup.
 */
#include "engine/bundles/loading/BaseBundleLoaded.h"

#include "engine/bundles/BundleRegistry.h"

namespace OrvaneEngine
{

CContentBundle* CBaseBundleLoaded::GetLoadedBundleFromEngineRegistry(std::string_view bundleName) const
{
    if (bundleName.empty())
    {
        return nullptr;
    }
    return _registry.Find(bundleName);
}

} // namespace OrvaneEngine
