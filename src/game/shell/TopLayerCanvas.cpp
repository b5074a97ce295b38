#include "game/shell/TopLayerCanvas.h"

#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/bundles/BundleLink.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/logging/LoggerExtensions.h"

#include <exception>

namespace Morvik
{

void CTopLayerCanvas::Initialize()
{
    try
    {
        auto& root = _instantiator
                         .Instantiate<Platform::CRectTransform>(OrvaneEngine::CBundleLink(_layout.BundleId, _layout.Path), &_parent,
                                                                OrvaneEngine::EBundleCacheType::Persistent)
                         .Object();
        HandOver(root);
        // Whoever ends this layer does so while it is still whole, so the service hears of it first.
        Lifetime().OnEnd([this] { TakeBack(); });
    }
    catch (const std::exception& error)
    {
        // Without its screen the service fails whatever it is asked to show, which its callers report.
        if (!_bundleManager.IsBundleLoaded(_layout.BundleId))
        {
            // Its bundle failed to open, which the loader logged and the missing-files screen tells the player.
            OrvaneEngine::Logger::LogWarning(_logger, error.what());
            return;
        }
        OrvaneEngine::Logger::LogError(_logger, error);
    }
}

} // namespace Morvik
