#pragma once

#include "data/values/EEntityModificationSource.h"
#include "services/ads/AdTypes.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/ui/goto/GoToData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class CContainer;
}

namespace ServerData
{
enum class EAdPlacement : int;
}

namespace Morvik
{

class IBuyButtonHandler;
class IOffer;
class CUiChargeablePriceVisual;
using Tessaro::EAdUnit;

/// Makes a new click strategy for a buy button from the container, one per configuration: handlers are never
/// shared, and a flow that runs keeps its own.
class CBuyButtonHandlerFactory final
{
public:
    explicit CBuyButtonHandlerFactory(Platform::CContainer& container) : _container(container) {}

    std::shared_ptr<IBuyButtonHandler> CreateAdHandler(ServerData::EAdPlacement placement, EAdUnit adUnit);
    std::shared_ptr<IBuyButtonHandler> CreateEntityHandler(CUiChargeablePriceVisual& chargeablePriceVisual);
    std::shared_ptr<IBuyButtonHandler> CreateOfferHandler(std::shared_ptr<IOffer> offer,
                                                          std::vector<CRewardWithVisualSource> particleSources,
                                                          CUiChargeablePriceVisual& chargeablePriceVisual,
                                                          ServerData::EEntityModificationSource modificationSource,
                                                          EGotoDataSource goToSource, std::function<std::string()> shownName = {});

private:
    Platform::CContainer& _container;
};

} // namespace Morvik
