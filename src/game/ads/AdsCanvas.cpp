#include "game/ads/AdsCanvas.h"

#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/bundles/BundleLink.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/logging/LoggerExtensions.h"
#include "services/ads/network/LocalMediationSdk.h"
#include "game/ads/UiAdPlaceholderScreen.h"

#include <exception>

namespace Morvik
{

void CAdsCanvas::Initialize()
{
    try
    {
        auto& root = _instantiator
                         .Instantiate<Platform::CRectTransform>(OrvaneEngine::CBundleLink(LayoutBundleId, LayoutPath), &_parent,
                                                                OrvaneEngine::EBundleCacheType::Persistent)
                         .Object();
        if (auto* screen = root.GetComponentInChildren<CUiAdPlaceholderScreen>(true))
        {
            _screen = *screen;
            screen->SetNetwork(_network.Get());
            if (_network)
            {
                _network->SetScreen(screen);
            }
        }
    }
    catch (const std::exception& error)
    {
        // Without its screen the local network fails every show, which the ads manager reports as a failed ad.
        if (!_bundleManager.IsBundleLoaded(LayoutBundleId))
        {
            // Its bundle failed to open, which the loader logged and the missing-files screen tells the player.
            OrvaneEngine::Logger::LogWarning(_logger, error.what());
            return;
        }
        OrvaneEngine::Logger::LogError(_logger, error);
    }
}

} // namespace Morvik
