#pragma once

#include "engine/bundles/ContentBundle.h"

#include <memory>
#include <string_view>
#include <vector>

namespace OrvaneEngine
{

class CBundleCache;

/// The bundles that are open, by name. It owns them, and everyone else holds a CRef. It also keeps what was loaded
/// from bundles that closed without destroying their objects, until nothing refers to those any more.
class CBundleRegistry final
{
public:
    CBundleRegistry() = default;
    CBundleRegistry(const CBundleRegistry&) = delete;
    CBundleRegistry& operator=(const CBundleRegistry&) = delete;

    /// The open bundle of that name, or null.
    CContentBundle* Find(std::string_view name) const;
    /// Takes an opened bundle; one of the same name must not be open already.
    CContentBundle& Add(std::unique_ptr<CContentBundle> bundle);
    /// Closes a bundle. With destroyLoadedObjects, every object loaded from it is destroyed; otherwise they stay
    /// alive until UnloadUnusedAssets finds nothing referring to them.
    void Close(CContentBundle& bundle, bool destroyLoadedObjects);
    /// Frees what closed bundles left behind that the item cache no longer holds and, for pictures, nobody else shares.
    /// Returns how many were freed.
    std::size_t UnloadUnusedAssets(const CBundleCache& cache);

private:
    static void Destroy(SLoadedBundleObjects& objects);

    std::vector<std::unique_ptr<CContentBundle>> _open;
    SLoadedBundleObjects _kept;
};

} // namespace OrvaneEngine
