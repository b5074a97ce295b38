#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/modes/bundles/BundleIds.h"

namespace OrvaneEngine
{
class IBundleManager;
class ILogger;
namespace OrvaneFramework
{
class COrvaneInstantiator;
}
} // namespace OrvaneEngine

namespace Platform
{
class CObject;
}

namespace Tessaro
{
class CLocalStore;
}

namespace Morvik
{

class CUiPaymentSheet;

/// The base scene's top layer, over every menu and advert: the store's payment sheet, made from its layout once the
/// scene has started and handed to the store, which takes it back when the scene ends.
class CPaymentSheetCanvas final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr const char* LayoutPath = "layouts/paymentsheet/payment_sheet.json";
    static constexpr int LayoutBundleId = static_cast<int>(EBundleId::Scene_Base_Core);

    CPaymentSheetCanvas(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, Platform::CObject& parent,
                        OrvaneEngine::ILogger& logger, OrvaneEngine::IBundleManager& bundleManager, Tessaro::CLocalStore* store)
        : _instantiator(instantiator), _parent(parent), _logger(logger), _bundleManager(bundleManager), _store(store)
    {
    }
    ~CPaymentSheetCanvas() override;

    void Initialize() override;

    CUiPaymentSheet* Sheet() const { return _sheet ? _sheet.Get() : nullptr; }

private:
    OrvaneEngine::OrvaneFramework::COrvaneInstantiator& _instantiator;
    Platform::CObject& _parent;
    OrvaneEngine::ILogger& _logger;
    OrvaneEngine::IBundleManager& _bundleManager;
    Tessaro::CLocalStore* _store;
    Platform::CRef<CUiPaymentSheet> _sheet;
};

} // namespace Morvik
