#pragma once

#include "engine/bundles/BundleLink.h"
#include "engine/bundles/IBundleManager.h"

#include <vector>

namespace Morvik
{

/// One entry of a bundled template table: an id and where its template lies.
template <class TId>
struct SPrefabEntry
{
    TId Id{};
    OrvaneEngine::CBundleLink BundleLink;
};

/// A table, filled in with the content, that says for each id in which content bundle its scene-object template
/// lies, and loads the template on demand. The pools and resource configs build on it.
template <class TId, class TPrefab>
class CBundledPrefabCollection : public OrvaneEngine::IIHaveBundleLinks
{
public:
    CBundledPrefabCollection() = default;
    explicit CBundledPrefabCollection(std::vector<SPrefabEntry<TId>> prefabs) : _prefabs(std::move(prefabs)) {}

    const std::vector<SPrefabEntry<TId>>& Prefabs() const { return _prefabs; }

    /// The link of the first entry with the id, or null.
    const OrvaneEngine::IBundleLink* TryGetBundleLink(TId id) const
    {
        for (const auto& entry : _prefabs)
        {
            if (entry.Id == id)
            {
                return &entry.BundleLink;
            }
        }
        return nullptr;
    }

    /// Loads the template of the id from the temporary cache; empty, with no load tried, for an id without an entry.
    Platform::CRef<TPrefab> TryGetPrefab(TId id, OrvaneEngine::IBundleManager& bundleManager) const
    {
        const OrvaneEngine::IBundleLink* link = TryGetBundleLink(id);
        return link ? bundleManager.LoadItem<TPrefab>(*link, OrvaneEngine::EBundleCacheType::TemporaryCache) : Platform::CRef<TPrefab>();
    }

    /// Every entry's link in order, for loading the bundles ahead of use.
    std::vector<const OrvaneEngine::IBundleLink*> GetBundleLinks() const override
    {
        std::vector<const OrvaneEngine::IBundleLink*> links;
        for (const auto& entry : _prefabs)
        {
            links.push_back(&entry.BundleLink);
        }
        return links;
    }

private:
    std::vector<SPrefabEntry<TId>> _prefabs;
};

} // namespace Morvik
