#pragma once

#include "platform/core/lifetime/Ref.h"
#include "engine/bundles/BundleLink.h"
#include "engine/bundles/IBundleManager.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Morvik
{

/// Templates by id, each named by its bundle link and loaded when first asked for: a pool's defaults or the
/// replacements that one live event brings.
template <class TKey, class TValue>
class CBundledTemplateCollection final
{
public:
    struct SEntry
    {
        TKey Id{};
        OrvaneEngine::CBundleLink BundleLink;
    };

    CBundledTemplateCollection() = default;
    explicit CBundledTemplateCollection(std::vector<SEntry> entries) : _entries(std::move(entries)) {}

    const std::vector<SEntry>& Entries() const { return _entries; }
    bool Contains(TKey id) const { return Find(id) != nullptr; }

    std::vector<OrvaneEngine::CBundleLink> GetBundleLinks() const
    {
        std::vector<OrvaneEngine::CBundleLink> links;
        links.reserve(_entries.size());
        for (const SEntry& entry : _entries)
        {
            links.push_back(entry.BundleLink);
        }
        return links;
    }

    /// The id's template, loaded from its bundle; an empty reference when the collection has no such id.
    Platform::CRef<TValue> TryGetTemplate(TKey id, OrvaneEngine::IBundleManager& bundleManager) const
    {
        const SEntry* entry = Find(id);
        if (!entry)
        {
            return {};
        }
        return bundleManager.template LoadItem<TValue>(entry->BundleLink, OrvaneEngine::EBundleCacheType::TemporaryCache);
    }

private:
    const SEntry* Find(TKey id) const
    {
        auto found = std::find_if(_entries.begin(), _entries.end(), [id](const SEntry& entry) { return entry.Id == id; });
        return found == _entries.end() ? nullptr : &*found;
    }

    std::vector<SEntry> _entries;
};

/// What a live event's configuration may bring for the mission's pools; each pool asks it for its own key and item
/// types through IBundledTemplateOverridesProvider.
class ITemplateOverrides
{
public:
    virtual ~ITemplateOverrides() = default;
};

/// A live event's replacement templates for the pools of one key and item type.
template <class TKey, class TValue>
class IBundledTemplateOverridesProvider : public virtual ITemplateOverrides
{
public:
    virtual std::shared_ptr<const CBundledTemplateCollection<TKey, TValue>> GetTemplateOverrides() const = 0;
};

} // namespace Morvik
