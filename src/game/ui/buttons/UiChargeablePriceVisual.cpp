/*
 * Spends the held price by sending two signals, first the amount to deduct and then the particles,
 * and calls the completion callback within the same call.
 */
#include "game/ui/buttons/UiChargeablePriceVisual.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/ui/ParticleSignals.h"
#include "game/ui/widgets/rewards/EntityParticleData.h"

namespace Morvik
{

REGISTER_COMPONENT(CUiChargeablePriceVisual);

namespace ChargeDetail
{

// A consumable needs a count above zero, so a count of 0 charges nothing. A price of another kind
// is chargeable unless it is null or Free.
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
        // The spent amount floats off its field in the top bar.
        _eventBus->Send(CRunSpendCurrencyParticlesSignal(
            std::make_shared<CEntityParticleData>(CRewardWithVisualSource{price, {}}, EParticleDataUseType::Spending)));
    }
    // Runs for a free or missing price too, so the caller continues the same way whether or not
    // something was spent.
    if (onComplete)
    {
        onComplete();
    }
}

} // namespace Morvik
