#pragma once

#include "platform/content/Fields.h"

#include <string>

namespace OrvaneEngine
{

/// Names an asset that lives in a content bundle: the bundle's id and the asset's path inside it.
class IBundleLink
{
public:
    virtual ~IBundleLink() = default;
    virtual int BundleId() const = 0;
    virtual const std::string& AssetPath() const = 0;
    virtual bool IsObjectAssigned() const = 0;
};

// PENDING: the links' companions (the list of an object's links, the link and owner pair of the tools) are still to come.
/// The authored form of a bundle link, kept inside components and configs.
class CBundleLink final : public IBundleLink
{
public:
    CBundleLink() = default;
    CBundleLink(int bundleId, std::string assetPath) : _bundleId(bundleId), _assetPath(std::move(assetPath)) {}

    int BundleId() const override { return _bundleId; }
    const std::string& AssetPath() const override { return _assetPath; }
    bool IsObjectAssigned() const override { return !_assetPath.empty(); }
    void SetBundleId(int bundleId) { _bundleId = bundleId; }

private:
    int _bundleId = 0;
    std::string _assetPath;
    /// The editor's identifier of the asset; never read while the game runs.
    std::string _assetGuid;

    AUTHORED_FIELDS(CBundleLink, _bundleId, _assetPath, _assetGuid)
};

} // namespace OrvaneEngine
