/*
 * Charges the button's price when the player can pay, or opens the flow for getting more of what
 * is short. Init must come before OnClick, which reads the price through the stored visual.
 */
#include "game/ui/buttons/BuyButtonEntityHandler.h"

#include "platform/core/text/Format.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "data/values/IValueEntity.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/ui/buttons/UiChargeablePriceVisual.h"

#include <stdexcept>

namespace Morvik
{

using namespace Platform;
using ServerData::EValueEntity;

CBuyButtonEntityHandler& CBuyButtonEntityHandler::Init(CUiChargeablePriceVisual& chargeablePriceVisual)
{
    _chargeablePriceVisual = &chargeablePriceVisual;
    return *this;
}

CTask<> CBuyButtonEntityHandler::OnClick(std::function<void()> success, std::function<void()> fail, CCancellationToken)
{
    auto price = std::const_pointer_cast<ServerData::IValueEntity>(_chargeablePriceVisual->Price());
    if (!price || price->Id() == EValueEntity::Free || _user.OwnedValueEntities().HaveEntity(*price))
    {
        // The success callback is handed to the charge rather than called here. A missing price
        // takes this path too, as a free one does.
        _chargeablePriceVisual->RunCharge(success);
        co_return;
    }
    switch (price->Id())
    {
    case EValueEntity::Energy:
        _eventBus.Send(COpenMenuSignal(EMenuId::NotEnoughEnergy, false));
        break;
    case EValueEntity::SoftCurrency:
        _eventBus.Send(CNotEnoughCurrencySignal(price, _buyCurrencyAction));
        break;
    case EValueEntity::HardCurrency:
        // The callback holds the bus's address, not the handler's, so it does not depend on this
        // handler still being alive.
        _eventBus.Send(
            CTryOpenGoldenPackMenuSignal([bus = &_eventBus] { bus->Send(OrvaneEngine::CSignalTooltip("Tooltip.NotEnoughGold")); }));
        break;
    default:
        throw std::logic_error(Format("A shortage of {0} has no flow to buy it", EnumName(price->Id())));
    }
    // Reached right after the signal is sent, without waiting to see whether the player buys more.
    if (fail)
    {
        fail();
    }
}

} // namespace Morvik
