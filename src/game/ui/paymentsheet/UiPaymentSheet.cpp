/*
 * Shows one purchase at a time and reports the player's choice through the callback that came with
 * the request. Present keeps the callback, fills the texts, shows the screen and adds an input
 * lock; the four buttons and the back signal all end in Choose, which undoes this and calls back
 * once. Inject has to run before Initialize, which subscribes through the bus.
 */
#include "game/ui/paymentsheet/UiPaymentSheet.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/gameplay/InputSignals.h"

namespace Morvik
{

using Tessaro::EPaymentSheetChoice;

REGISTER_COMPONENT(CUiPaymentSheet);

// Constructor and destructor are defined here because the header only declares CInputLock, and the
// unique_ptr needs the full type to delete it.
CUiPaymentSheet::CUiPaymentSheet() = default;

CUiPaymentSheet::~CUiPaymentSheet() = default;

void CUiPaymentSheet::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IEventBus& eventBus)
{
    _eventSystem = &eventSystem;
    _eventBus = &eventBus;
}

void CUiPaymentSheet::Initialize()
{
    _payButton->SetAction([this] { Choose(EPaymentSheetChoice::Pay); });
    _cancelButton->SetAction([this] { Choose(EPaymentSheetChoice::Cancel); });
    _declineButton->SetAction([this] { Choose(EPaymentSheetChoice::Decline); });
    _deferButton->SetAction([this] { Choose(EPaymentSheetChoice::Defer); });
    _eventBus->Subscribe(this, &CUiPaymentSheet::OnBack);
    _eventBus->Subscribe(this, &CUiPaymentSheet::OnPurchaseShownName);
    _screen->Object().SetActive(false);
}

bool CUiPaymentSheet::IsShown() const
{
    return _screen->Object().ActiveSelf();
}

void CUiPaymentSheet::Present(const Tessaro::SPaymentSheetRequest& request, std::function<void(EPaymentSheetChoice)> chosen)
{
    _chosen = std::move(chosen);
    // The card's name counts only for the product it was sent for: a name sent for one product and
    // a request for another shows the request's title.
    const bool named = !_shownName.empty() && _namedProduct == request.ProductId;
    _productText->SetValue(named ? _shownName : request.Title);
    // Cleared whether used or not, so an old name cannot reach a later purchase.
    _namedProduct.clear();
    _shownName.clear();
    _priceText->SetValue(request.Price);
    _screen->Object().SetActive(true);
    // Above the buy button's and the processing screen's locks: only the sheet takes touches, and back is ours.
    _lock = std::make_unique<CInputLock>("PaymentSheet", EInputLockLayer::PaymentSheet, _screen->Object(), true);
    _eventSystem->AddInputLocker(*_lock);
}

void CUiPaymentSheet::OnBack(const CBlockedEscapePressedSignal&)
{
    if (IsShown())
    {
        Choose(EPaymentSheetChoice::Cancel);
    }
}

void CUiPaymentSheet::OnPurchaseShownName(const CPurchaseShownNameSignal& signal)
{
    _namedProduct = signal.ProductId;
    _shownName = signal.Name;
}

void CUiPaymentSheet::Choose(EPaymentSheetChoice choice)
{
    // A second tap in the same frame finds the sheet answered already.
    if (!IsShown() || !_chosen)
    {
        return;
    }
    if (_lock)
    {
        // The event system was handed the lock by reference, so it is taken out there before it is
        // destroyed.
        _eventSystem->RemoveInputLocker(*_lock);
        _lock.reset();
    }
    _screen->Object().SetActive(false);
    // The member is emptied before the call, so a callback that presents the next purchase at once
    // does not lose its new callback.
    std::exchange(_chosen, nullptr)(choice);
}

} // namespace Morvik
