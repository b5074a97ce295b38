#pragma once

#include "platform/core/tasks/Task.h"
#include "data/values/EValueEntity.h"
#include "game/ui/goto/GoToShopSignal.h"

namespace Morvik
{

/// What the store's go-to asks of the store tab's page: the page that implements it is the store.
class IStoreTabContent
{
public:
    virtual ~IStoreTabContent() = default;

    virtual Platform::CTask<> ScrollToSpecialEntity(ServerData::EValueEntity entity) = 0;
    virtual Platform::CTask<> ScrollToCategory(EStoreCategory category) = 0;
    /// Pulses the buy buttons of that section; nothing when the store has no such section.
    virtual void PulseButtonsCategory(EStoreCategory category) = 0;
};

} // namespace Morvik
