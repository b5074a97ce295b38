#pragma once

#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "platform/content/Fields.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/graphics/UiGraphic.h"

#include <functional>
#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CConsumableValueEntity;
}

namespace Morvik
{

class CUser;

/// A button that buys something for a price: it shows the price, checks a condition first, spends the price when
/// the player has it and then runs its action; short of it, it reports the shortage.
// PENDING: the price's icon and colours per currency, the spend animation and the shortage pop-ups' buy action come
// with the top bar's buy buttons; this shows the count and charges it.
class CUiBuyButton final : public Platform::CComponent, public virtual OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, CUser& user);

    void SetPrice(std::shared_ptr<const ServerData::CConsumableValueEntity> price);
    void SetAction(std::function<void()> onSuccess) { _onSuccess = std::move(onSuccess); }
    /// Asked before every click that does not skip it; when it says no, the failed action runs instead.
    void SetCondition(std::function<bool()> condition, std::function<void()> onConditionFailed);
    /// What a click does; with the condition skipped it goes straight to the charge.
    void InvokeClickAction(bool skipCondition);

protected:
    void Awake() override;

private:
    Platform::CRef<OrvaneEngine::CUiButton> _button;
    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _priceText;
    OrvaneEngine::IEventBus* _eventBus = nullptr;
    CUser* _user = nullptr;
    std::shared_ptr<const ServerData::CConsumableValueEntity> _price;
    std::function<void()> _onSuccess;
    std::function<bool()> _condition;
    std::function<void()> _onConditionFailed;

    AUTHORED_FIELDS(CUiBuyButton, _button, _priceText)
};

} // namespace Morvik
