#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/bundles/BundleLink.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/pools/BasePoolsCollection.h"

#include <vector>

namespace OrvaneEngine
{

/// A pools collection whose templates come from content bundles: each id names its template by a bundle link, loaded
/// into the temporary item cache when the id's pool is made. The first entry of an id wins.
template <class TId, class TItem>
class CBundledPoolsCollection : public CBasePoolsCollection<TId, TItem>, public IIHaveBundleLinks
{
    using CBase = CBasePoolsCollection<TId, TItem>;

public:
    /// An id and the link of its template.
    class CPoolId final
    {
    public:
        CPoolId() = default;
        CPoolId(TId id, CBundleLink bundleLink) : _id(id), _bundleLink(std::move(bundleLink)) {}
        TId Id() const { return _id; }
        const CBundleLink& BundleLink() const { return _bundleLink; }

    private:
        TId _id{};
        CBundleLink _bundleLink;

        AUTHORED_FIELDS(CPoolId, _id, _bundleLink)
    };

    void Inject(OrvaneFramework::COrvaneInstantiator& instantiator, IBundleManager& bundleManager)
    {
        CBase::Inject(instantiator);
        _bundleManager = &bundleManager;
    }

    /// Loads the template and makes the id's pool when there is none yet; otherwise loads nothing.
    void TryCreatePool(TId id, const IBundleLink& bundleLink)
    {
        if (!this->HasPool(id))
        {
            this->CreatePool(id, LoadTemplate(bundleLink));
        }
    }
    using CBase::TryCreatePool;

    /// The link of each entry, in list order.
    std::vector<const IBundleLink*> GetBundleLinks() const override
    {
        std::vector<const IBundleLink*> links;
        for (const auto& entry : _assetsDb)
        {
            links.push_back(&entry.BundleLink());
        }
        return links;
    }

    /// The ids of the entries, in list order.
    std::vector<TId> Ids() const
    {
        std::vector<TId> ids;
        for (const auto& entry : _assetsDb)
        {
            ids.push_back(entry.Id());
        }
        return ids;
    }

protected:
    /// Adds an entry at run time, without looking for one of the same id.
    void RegisterAsset(TId id, CBundleLink bundleLink) { _assetsDb.emplace_back(id, std::move(bundleLink)); }

    TItem& GetPrefab(TId id) override
    {
        for (const auto& entry : _assetsDb)
        {
            if (entry.Id() == id)
            {
                return LoadTemplate(entry.BundleLink());
            }
        }
        Detail::ThrowNoPoolEntry(id);
    }

private:
    TItem& LoadTemplate(const IBundleLink& bundleLink)
    {
        if (!_bundleManager)
        {
            throw std::logic_error("a bundled pools collection is used before it was injected");
        }
        return *_bundleManager->template LoadItem<TItem>(bundleLink, EBundleCacheType::TemporaryCache);
    }

    std::vector<CPoolId> _assetsDb;
    Platform::CServiceRef<IBundleManager> _bundleManager;

    AUTHORED_FIELDS_EXTEND(CBundledPoolsCollection, CBase, _assetsDb)
};

} // namespace OrvaneEngine
