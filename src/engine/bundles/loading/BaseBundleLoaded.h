#pragma once

#include <string_view>

namespace OrvaneEngine
{

class CBundleRegistry;
class CContentBundle;

/// What the downloader and the local loader share: finding a bundle that is open already.
class CBaseBundleLoaded
{
public:
    explicit CBaseBundleLoaded(CBundleRegistry& registry) : _registry(registry) {}

    /// The open bundle of that name, or null.
    CContentBundle* GetLoadedBundleFromEngineRegistry(std::string_view bundleName) const;

protected:
    ~CBaseBundleLoaded() = default;
    CBundleRegistry& Registry() const { return _registry; }

private:
    CBundleRegistry& _registry;
};

} // namespace OrvaneEngine
