#include "game/ui/buttons/UiBuyButton.h"

#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "engine/events/EventBus.h"
#include "game/messages/EconomySignals.h"
#include "game/messages/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "platform/content/Template.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CUiBuyButton);

void CUiBuyButton::Inject(OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    _eventBus = &eventBus;
    _user = &user;
}

void CUiBuyButton::Awake()
{
    _button->SetAction([this] { InvokeClickAction(false); });
}

void CUiBuyButton::SetPrice(std::shared_ptr<const ServerData::CConsumableValueEntity> price)
{
    _price = std::move(price);
    if (auto* text = _priceText.Get())
    {
        text->SetValue(_price ? _price->Count() : 0);
    }
}

void CUiBuyButton::SetCondition(std::function<bool()> condition, std::function<void()> onConditionFailed)
{
    _condition = std::move(condition);
    _onConditionFailed = std::move(onConditionFailed);
}

void CUiBuyButton::InvokeClickAction(bool skipCondition)
{
    if (!skipCondition && _condition && !_condition())
    {
        if (_onConditionFailed)
        {
            _onConditionFailed();
        }
        return;
    }
    if (_price && _price->Count() > 0)
    {
        if (!_user->OwnedValueEntities().HaveEntity(*_price))
        {
            _eventBus->Send(CNotEnoughCurrencySignal(std::const_pointer_cast<ServerData::CConsumableValueEntity>(_price), {}));
            return;
        }
        _eventBus->Send(CEntitiesSpendSignal(ServerData::EEntityModificationSource::ReplayLevel, "",
                                             {std::const_pointer_cast<ServerData::CConsumableValueEntity>(_price)}));
    }
    if (_onSuccess)
    {
        _onSuccess();
    }
}

} // namespace Morvik
