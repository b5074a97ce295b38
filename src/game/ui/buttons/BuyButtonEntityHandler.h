#pragma once

#include "platform/core/lifetime/Ref.h"
#include "game/ui/buttons/IBuyButtonHandler.h"
#include "game/ui/buttons/UiChargeablePriceVisual.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CUiChargeablePriceVisual;
class CUser;

/// Spends an owned amount for the button, or sends the player to the shortage flow of that currency.
class CBuyButtonEntityHandler final : public IBuyButtonHandler
{
public:
    CBuyButtonEntityHandler(CUser& user, OrvaneEngine::IEventBus& eventBus) : _user(user), _eventBus(eventBus) {}

    CBuyButtonEntityHandler& Init(CUiChargeablePriceVisual& chargeablePriceVisual);
    /// What the soft-currency shortage offers to buy the missing amount with.
    void SetBuyCurrencyAction(std::function<void()> buyCurrencyAction) { _buyCurrencyAction = std::move(buyCurrencyAction); }
    Platform::CTask<> OnClick(std::function<void()> success, std::function<void()> fail, Platform::CCancellationToken token) override;

private:
    CUser& _user;
    OrvaneEngine::IEventBus& _eventBus;
    Platform::CRef<CUiChargeablePriceVisual> _chargeablePriceVisual;
    std::function<void()> _buyCurrencyAction;
};

} // namespace Morvik
