#include "game/ui/paymentsheet/PaymentSheetCanvas.h"

#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/bundles/BundleLink.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/logging/LoggerExtensions.h"
#include "services/purchasing/LocalStore.h"
#include "game/ui/paymentsheet/UiPaymentSheet.h"

#include <exception>

namespace Morvik
{

CPaymentSheetCanvas::~CPaymentSheetCanvas()
{
    // The store outlives the scene; a payment asked for afterwards fails rather than reaching a freed sheet.
    if (_store)
    {
        _store->SetSheet(nullptr);
    }
}

void CPaymentSheetCanvas::Initialize()
{
    try
    {
        auto& root = _instantiator
                         .Instantiate<Platform::CRectTransform>(OrvaneEngine::CBundleLink(LayoutBundleId, LayoutPath), &_parent,
                                                                OrvaneEngine::EBundleCacheType::Persistent)
                         .Object();
        if (auto* sheet = root.GetComponentInChildren<CUiPaymentSheet>(true))
        {
            _sheet = *sheet;
            if (_store)
            {
                _store->SetSheet(sheet);
            }
        }
    }
    catch (const std::exception& error)
    {
        // Without its sheet the store fails every purchase, which the buy button reports.
        if (!_bundleManager.IsBundleLoaded(LayoutBundleId))
        {
            OrvaneEngine::Logger::LogWarning(_logger, error.what());
            return;
        }
        OrvaneEngine::Logger::LogError(_logger, error);
    }
}

} // namespace Morvik
