#pragma once

#include "platform/content/Fields.h"
#include "engine/bundles/BundleLink.h"
#include "engine/bundles/BundleManager.h"
#include "game/modes/bundles/BundleIds.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Morvik
{

/// The game's own facts about one bundle of the build: what it holds and the bundle linked to it.
struct CMorvikAssetBundle
{
    std::int32_t _bundleId = 0;
    int _flags = 0;
    std::int32_t _linkedBundle = 0;

    bool HasFlag(EAssetBundleFlag flag) const { return (_flags & static_cast<int>(flag)) != 0; }

    AUTHORED_FIELDS(CMorvikAssetBundle, _bundleId, _flags, _linkedBundle)
};

/// Assets that the content reaches through bundles, listed for the content build; the game does not read it.
struct CStaticBundleLinks
{
    std::vector<OrvaneEngine::CBundleLink> _links;

    const std::vector<OrvaneEngine::CBundleLink>& GetBundleLinks() const { return _links; }

    AUTHORED_FIELDS(CStaticBundleLinks, _links)
};

/// The game's side of the bundle manager.
class IMorvikBundleManager
{
public:
    virtual ~IMorvikBundleManager() = default;

    /// Weapon bundles (and the core weapons) first, in configuration order, then the others from last to first.
    virtual std::vector<std::int32_t> GetAllBundles() const = 0;
    /// Unloads what neither the request (with its dependencies) nor the never-unloaded set needs, then loads the request.
    virtual std::shared_ptr<OrvaneEngine::CBundleLoadResult> LoadAndUnloadBundles(std::vector<std::int32_t> bundleIds,
                                                                                  Platform::CCancellationToken ct) = 0;
    virtual void LogLoadedBundles() const = 0;
};

/// The bundle manager with a fixed set of bundles that stay loaded for good: the engine's, the core ones and the base,
/// armory and gameplay scenes.
class CMorvikBundleManager final : public OrvaneEngine::CBundleManager, public IMorvikBundleManager
{
public:
    using OrvaneEngine::CBundleManager::CBundleManager;

    /// Never unloaded, in this order.
    static const std::vector<std::int32_t>& NeverUnloadedBundles();

    std::vector<std::int32_t> GetAllBundles() const override;
    std::shared_ptr<OrvaneEngine::CBundleLoadResult> LoadAndUnloadBundles(std::vector<std::int32_t> bundleIds,
                                                                          Platform::CCancellationToken ct) override;
    void LogLoadedBundles() const override;

    /// Null for a bundle the game knows nothing more of.
    const CMorvikAssetBundle* FindMorvikBundle(std::int32_t bundleId) const;

private:
    std::vector<CMorvikAssetBundle> _morvikBundles;

    AUTHORED_FIELDS_EXTEND(CMorvikBundleManager, OrvaneEngine::CBundleManager, _morvikBundles)
};

} // namespace Morvik
