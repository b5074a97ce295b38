#pragma once

#include "platform/core/lifetime/Ref.h"
#include "engine/bundles/AssetBundleConfig.h"
#include "engine/bundles/ContentBundle.h"

namespace OrvaneEngine
{

/// One configured bundle in the manager's table: its config and, while it is open, a reference to it.
class CBundleInfo final
{
public:
    explicit CBundleInfo(CAssetBundleConfig bundleConfig) : _bundleConfig(std::move(bundleConfig)) {}

    const CAssetBundleConfig& BundleConfig() const { return _bundleConfig; }
    /// The open bundle, or null while it is not loaded.
    CContentBundle* Bundle() const { return _bundle.Get(); }
    void SetBundle(CContentBundle* bundle) { _bundle = Platform::CRef<CContentBundle>(bundle); }
    bool IsLoaded() const { return static_cast<bool>(_bundle); }
    /// Whether the last try to open it from the package failed: the bundle is damaged or missing there.
    bool FailedToOpen() const { return _failedToOpen; }
    void SetFailedToOpen(bool failed) { _failedToOpen = failed; }

    /// Whether a request named this bundle itself, rather than needing it only as a dependency. A bundle loaded only
    /// as a dependency closes once no open bundle depends on it.
    bool IsRequested() const { return _requested; }
    void SetRequested(bool requested) { _requested = requested; }

private:
    CAssetBundleConfig _bundleConfig;
    Platform::CRef<CContentBundle> _bundle;
    bool _requested = false;
    bool _failedToOpen = false;
};

} // namespace OrvaneEngine
