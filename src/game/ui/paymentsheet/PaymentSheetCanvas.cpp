#include "game/ui/paymentsheet/PaymentSheetCanvas.h"

#include "platform/scene/Object.h"
#include "services/purchasing/LocalStore.h"
#include "game/ui/paymentsheet/UiPaymentSheet.h"

namespace Morvik
{

void CPaymentSheetCanvas::HandOver(Platform::CObject& root)
{
    auto* sheet = root.GetComponentInChildren<CUiPaymentSheet>(true);
    if (!sheet)
    {
        return;
    }
    _sheet = *sheet;
    if (_store)
    {
        _store->SetSheet(sheet);
    }
}

void CPaymentSheetCanvas::TakeBack()
{
    // A payment asked for afterwards fails rather than reaching a freed sheet; one on screen counts as cancelled.
    if (_store)
    {
        _store->SetSheet(nullptr);
    }
}

} // namespace Morvik
