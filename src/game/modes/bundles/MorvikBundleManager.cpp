/*
 * Lists the configured bundles with weapons first, and swaps the loaded set by unloading what is
 * no longer needed before loading the request. Both walk the base manager's configurations, while
 * the weapon flag comes from the game's own authored list. A bundle absent from that list counts
 * as a non-weapon, except for CoreWeapons, which is recognised by its id.
 */
#include "game/modes/bundles/MorvikBundleManager.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "engine/bundles/BundleInfo.h"

#include <algorithm>
#include <ranges>
#include <set>

namespace Morvik
{

REGISTER_COMPONENT(CMorvikBundleManager);

const std::vector<std::int32_t>& CMorvikBundleManager::NeverUnloadedBundles()
{
    // These are EBundleId values: 1 to 9, the base, armory and gameplay scenes (1000 to 1002) and
    // their core parts (2000 to 2002).
    static const std::vector<std::int32_t> bundles{1, 2, 1000, 2000, 3, 4, 5, 6, 7, 8, 1001, 2001, 1002, 2002, 9};
    return bundles;
}

const CMorvikAssetBundle* CMorvikBundleManager::FindMorvikBundle(std::int32_t bundleId) const
{
    auto found = std::ranges::find_if(_morvikBundles, [bundleId](const auto& bundle) { return bundle._bundleId == bundleId; });
    return found == _morvikBundles.end() ? nullptr : &*found;
}

std::vector<std::int32_t> CMorvikBundleManager::GetAllBundles() const
{
    std::vector<std::int32_t> weapons;
    std::vector<std::int32_t> others;
    for (const auto& config : BundleConfigs())
    {
        const auto* morvik = FindMorvikBundle(config.BundleId());
        const bool isWeapon =
            config.BundleId() == static_cast<std::int32_t>(EBundleId::CoreWeapons) || (morvik && morvik->HasFlag(EAssetBundleFlag::Weapon));
        (isWeapon ? weapons : others).push_back(config.BundleId());
    }
    // Configured as 3, 7, 100001 (flagged as a weapon), 10000, the result is 7, 100001, 10000, 3.
    weapons.insert(weapons.end(), others.rbegin(), others.rend());
    return weapons;
}

std::shared_ptr<OrvaneEngine::CBundleLoadResult> CMorvikBundleManager::LoadAndUnloadBundles(std::vector<std::int32_t> bundleIds,
                                                                                            Platform::CCancellationToken ct)
{
    std::set<std::int32_t> keep;
    for (auto id : GetBundlesWithDependencies(bundleIds))
    {
        keep.insert(id);
    }
    keep.insert(NeverUnloadedBundles().begin(), NeverUnloadedBundles().end());
    for (const auto& config : BundleConfigs())
    {
        // Bundles shared with the new request are in the keep set, so they stay loaded instead of
        // being read again.
        if (!keep.contains(config.BundleId()) && IsBundleLoaded(config.BundleId()))
        {
            UnloadBundle(config.BundleId(), false);
        }
    }
    return LoadBundles(std::move(bundleIds), std::move(ct));
}

void CMorvikBundleManager::LogLoadedBundles() const
{
    auto loaded = BundleConfigs() | std::views::filter([this](const auto& config) { return IsBundleLoaded(config.BundleId()); }) |
                  std::views::transform([](const auto& config) { return config.BundleName(); });
    Platform::LogInfo("Loaded bundles: {}", Platform::Join(loaded, ", "));
}

} // namespace Morvik
