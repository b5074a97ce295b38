#include "game/ui/buttons/UiChargeablePriceVisual.h"

#include "data/values/ConsumableValueEntity.h"
#include "engine/events/EventBus.h"
#include "game/messages/EconomySignals.h"
#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CUiChargeablePriceVisual);

namespace ChargeDetail
{

bool IsChargeable(const ServerData::IValueEntity* price)
{
    if (!price || price->Id() == ServerData::EValueEntity::Free)
    {
        return false;
    }
    const auto* consumable = dynamic_cast<const ServerData::CConsumableValueEntity*>(price);
    return !consumable || consumable->Count() > 0;
}

} // namespace ChargeDetail

void CUiChargeablePriceVisual::RunCharge(const std::function<void()>& onComplete)
{
    if (ChargeDetail::IsChargeable(_price.get()))
    {
        auto price = std::const_pointer_cast<ServerData::IValueEntity>(_price);
        _eventBus->Send(CEntitiesSpendSignal(_modificationSource, _sourceDetail, {price}));
    }
    if (onComplete)
    {
        onComplete();
    }
}

} // namespace Morvik
