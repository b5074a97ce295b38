/*
 * Finds which bundles shipped with the game are not open, and turns the player away when its
 * content cannot be used. MissingShippedBundles gathers the names, CMissingContentError carries
 * them in its message, and Show puts up a fault panel whose button exits the app. Show works
 * through the references set by Inject, so Inject must come first.
 */
#include "game/modes/bundles/MissingContentFault.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "engine/bundles/AssetBundleConfig.h"
#include "engine/bundles/BundleInfo.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/reset/ExitAppHandler.h"
#include "engine/translation/ITranslation.h"
#include "game/shell/startup/ILoadingScreen.h"

namespace Morvik
{

std::vector<std::string> CMissingContentFault::MissingShippedBundles(OrvaneEngine::IBundleManager& bundleManager,
                                                                     const std::vector<std::int32_t>& bundleIds)
{
    std::vector<std::int32_t> shipped;
    for (std::int32_t id : bundleManager.GetBundlesWithDependencies(bundleIds))
    {
        // Dependencies are judged too, so a request for a downloaded bundle can still yield a
        // Local one it needs.
        if (bundleManager.GetBundleInfo(id).BundleConfig().DeliveryType() == OrvaneEngine::EBundleType::Local)
        {
            shipped.push_back(id);
        }
    }
    return OrvaneEngine::NamesOfBundlesNotOpen(bundleManager, shipped);
}

CMissingContentError::CMissingContentError(const std::vector<std::string>& bundleNames)
    : std::runtime_error("shipped bundles did not open: " + Platform::Join(bundleNames, ", "))
{
}

void CMissingContentFault::Show(std::string_view cause)
{
    Platform::LogWarning("The game's content cannot be used ({}): showing the missing-files screen", cause);
    // The button's callback captures this, so this object must outlive the panel.
    _loadingScreen->ShowFault(_translation->GetText("LoadingScreen.Fault.Content").value_or("The game cannot start: reinstall it."),
                              [this] { _exitAppHandler->ExitApp(); });
}

} // namespace Morvik
