#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "services/purchasing/LocalStore.h"

#include <functional>
#include <memory>
#include <string>

namespace OrvaneEngine
{
class CEventSystem;
class CUiButton;
class CUiComponentText;
class IEventBus;
} // namespace OrvaneEngine

namespace Platform
{
class CRectTransform;
}

namespace Morvik
{

class CInputLock;
struct CBlockedEscapePressedSignal;
struct CPurchaseShownNameSignal;

/// The store's payment sheet, standing over the game as a phone's store shows its own: the product, its price and the
/// account's card, with Pay, Cancel, and the two outcomes a test account can ask for, Decline and Defer. While shown
/// it holds the top input lock, so nothing under it takes a touch, and back cancels. The product is named as the card
/// the player pressed named it; a purchase that no card started (a restore) keeps the store's title.
class CUiPaymentSheet final : public Platform::CComponent,
                              public Tessaro::ILocalPaymentSheet,
                              public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CUiPaymentSheet();
    ~CUiPaymentSheet() override;

    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    void Present(const Tessaro::SPaymentSheetRequest& request, std::function<void(Tessaro::EPaymentSheetChoice)> chosen) override;
    bool IsShown() const;

private:
    void Choose(Tessaro::EPaymentSheetChoice choice);
    void OnBack(const CBlockedEscapePressedSignal& signal);
    void OnPurchaseShownName(const CPurchaseShownNameSignal& signal);

    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    std::unique_ptr<CInputLock> _lock;
    std::function<void(Tessaro::EPaymentSheetChoice)> _chosen;
    /// The product of the purchase a card is starting, and the card's name for it.
    std::string _namedProduct;
    std::string _shownName;

    Platform::CRef<Platform::CRectTransform> _screen;
    Platform::CRef<OrvaneEngine::CUiComponentText> _productText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _priceText;
    Platform::CRef<OrvaneEngine::CUiButton> _payButton;
    Platform::CRef<OrvaneEngine::CUiButton> _cancelButton;
    Platform::CRef<OrvaneEngine::CUiButton> _declineButton;
    Platform::CRef<OrvaneEngine::CUiButton> _deferButton;

    AUTHORED_FIELDS(CUiPaymentSheet, _screen, _productText, _priceText, _payButton, _cancelButton, _declineButton, _deferButton)
};

} // namespace Morvik
