/*
 * Puts the payment sheet in the top layer and links it to the local store. The base class gets the
 * layout's bundle id and path; HandOver then looks for the sheet under the root it is given, keeps
 * it and passes it to the store, and TakeBack sets the store's sheet to null.
 */
#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "game/modes/bundles/BundleIds.h"
#include "game/shell/TopLayerCanvas.h"

namespace Tessaro
{
class CLocalStore;
}

namespace Morvik
{

class CUiPaymentSheet;

/// The base scene's top layer, over every menu and advert: the stand-in store's payment sheet.
class CPaymentSheetCanvas final : public CTopLayerCanvas
{
public:
    static constexpr const char* LayoutPath = "layouts/paymentsheet/payment_sheet.json";
    static constexpr int LayoutBundleId = static_cast<int>(EBundleId::Scene_Base_Core);

    CPaymentSheetCanvas(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, Platform::CObject& parent,
                        OrvaneEngine::ILogger& logger, OrvaneEngine::IBundleManager& bundleManager,
                        Platform::CServiceRef<Tessaro::CLocalStore> store)
        : CTopLayerCanvas(instantiator, parent, logger, bundleManager, {LayoutBundleId, LayoutPath}), _store(store)
    {
    }

    // Null until HandOver has found a sheet, so a caller has to test the result.
    CUiPaymentSheet* Sheet() const { return _sheet ? _sheet.Get() : nullptr; }

private:
    void HandOver(Platform::CObject& root) override;
    void TakeBack() override;

    // May be empty: the installer fills it from a TryResolve, and both overrides test it before
    // use.
    Platform::CServiceRef<Tessaro::CLocalStore> _store;
    Platform::CRef<CUiPaymentSheet> _sheet;
};

} // namespace Morvik
