#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/values/EEntityModificationSource.h"

#include <functional>
#include <memory>
#include <string>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class IValueEntity;
}

namespace Morvik
{

/// Holds the price a button charges and spends it: the player model deducts it and the spent currency flies off.
/// Mission start and duel matchmaking charge through it without a button.
class CUiChargeablePriceVisual final : public Platform::CComponent, public virtual OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }

    void Set(std::shared_ptr<const ServerData::IValueEntity> price) { _price = std::move(price); }
    const std::shared_ptr<const ServerData::IValueEntity>& Price() const { return _price; }
    void SetSourceDetail(std::string sourceDetail) { _sourceDetail = std::move(sourceDetail); }
    const std::string& SourceDetail() const { return _sourceDetail; }
    /// Spends the price unless it is free or nothing, then completes.
    void RunCharge(const std::function<void()>& onComplete);

private:
    ServerData::EEntityModificationSource _modificationSource = ServerData::EEntityModificationSource::None;
    std::string _sourceDetail;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    std::shared_ptr<const ServerData::IValueEntity> _price;

    AUTHORED_FIELDS(CUiChargeablePriceVisual, _modificationSource)
};

} // namespace Morvik
