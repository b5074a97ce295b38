#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform
{
class CObject;
}

namespace OrvaneEngine
{

/// Names an asset that lives in a content bundle: the bundle's id and the asset's path inside it.
/// The path is also the key of the bundle manager's item cache.
class IBundleLink
{
public:
    virtual ~IBundleLink() = default;
    virtual std::int32_t BundleId() const = 0;
    virtual const std::string& AssetPath() const = 0;
    /// True when the link names an asset at all.
    virtual bool IsObjectAssigned() const = 0;
};

/// The link as components, configs and pools store it in authored content.
class CBundleLink final : public IBundleLink
{
public:
    /// A new link names nothing: bundle 0 and no path.
    CBundleLink() = default;
    CBundleLink(std::int32_t bundleId, std::string assetPath) : _bundleId(bundleId), _assetPath(std::move(assetPath)) {}
    /// A copy of any link, for code that must keep it past the call.
    explicit CBundleLink(const IBundleLink& link) : _bundleId(link.BundleId()), _assetPath(link.AssetPath()) {}

    std::int32_t BundleId() const override { return _bundleId; }
    const std::string& AssetPath() const override { return _assetPath; }
    bool IsObjectAssigned() const override { return !_assetPath.empty(); }
    /// Changes the bundle only; the path and the editor's identifier stay.
    void SetBundleId(std::int32_t bundleId) { _bundleId = bundleId; }
    /// The asset's identifier in the authoring tools; nothing at run time reads it.
    const std::string& AssetGuid() const { return _assetGuid; }

private:
    std::int32_t _bundleId = 0;
    std::string _assetPath;
    std::string _assetGuid;

    AUTHORED_FIELDS(CBundleLink, _bundleId, _assetPath, _assetGuid)
};

/// A link together with the object that holds it, for tools that list every link of a scene.
struct SBundleLinkWrapper
{
    SBundleLinkWrapper(const IBundleLink& link, Platform::CRef<Platform::CObject> parent) : Link(&link), Parent(std::move(parent)) {}

    const IBundleLink* Link;
    Platform::CRef<Platform::CObject> Parent;
};

/// An object that depends on assets in bundles and can list their links, for checks and for assigning bundles.
class IIHaveBundleLinks
{
public:
    virtual ~IIHaveBundleLinks() = default;
    virtual std::vector<const IBundleLink*> GetBundleLinks() const = 0;
};

} // namespace OrvaneEngine
