/*
 * Draws a holding into an icon, an amount text and a timer. SetValue picks the path by the
 * entity's dynamic type: consumables end in SetOwnedAmount, expirables in SetExpirable, and Tick
 * repeats it with the stored value. Both paths share the amount text and the timer group, so each
 * has to reset what the other left there.
 */
#include "game/ui/widgets/entities/BinderOwnedEntity.h"

#include "platform/core/text/Format.h"
#include "engine/uiwrappers/UiComponentGraphicGroup.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/clock/ServerTime.h"
#include "game/player/holdings/EnergyManager.h"
#include "game/player/holdings/OwnedValueEntity.h"
#include "game/ui/widgets/LocalizeTimeSpanProvider.h"
#include "game/ui/widgets/ValueFormatter.h"
#include "game/ui/widgets/entities/UiEntityVisual.h"

#include <stdexcept>

namespace Morvik
{

using namespace Platform;

COwnedEntityBindable::COwnedEntityBindable(OwnedEntityPtr entity) : _entity(std::move(entity))
{
    // Listeners get the shared pointer and not the signal's reference, because OwnedEntityPtr is
    // the bindable's value type.
    _entity->OnValueChanged().Connect(*this, [this](const IOwnedValueEntity&) { _listeners.Invoke(_entity); });
}

void CBinderOwnedEntity::Inject(IServerTime& serverTime, OrvaneEngine::ITranslation& translation)
{
    _serverTime = &serverTime;
    _translation = &translation;
    _timeFormat = CLocalizeTimeSpanProviderAlwaysTwoParts::CreateInstance(translation);
}

void CBinderOwnedEntity::TrySetValueUnbound(OwnedEntityPtr value)
{
    if (BindingPaused)
    {
        SetValue(std::move(value));
    }
}

void CBinderOwnedEntity::SetValue(OwnedEntityPtr value)
{
    // RefreshValue passes _value itself; the by-value parameter makes that a copy, so the move
    // cannot lose the entity.
    _value = std::move(value);
    // A null value is stored but draws nothing, so the widgets keep what they last showed.
    if (!_value)
    {
        return;
    }
    if (auto* icon = _entityIcon.Get())
    {
        icon->Set(_value->Id(), false);
    }
    if (const auto* consumable = dynamic_cast<const CConsumableOwnedValueEntity*>(_value.get()))
    {
        TrySetConsumable(*consumable);
    }
    else if (const auto* expirable = dynamic_cast<const CExpirableOwnedValueEntity*>(_value.get()))
    {
        SetExpirable(*expirable);
    }
}

void CBinderOwnedEntity::Tick()
{
    RefreshValue();
}

OrvaneEngine::CUiComponentText& CBinderOwnedEntity::AmountText() const
{
    return *_amountText;
}

void CBinderOwnedEntity::TrySetConsumable(const CConsumableOwnedValueEntity& value)
{
    int amount = value.Count();
    // Only this path clamps: with the flag set a count of -2 reads as 0, while a direct
    // SetOwnedAmount(-2) is formatted as it is.
    if (amount < 0 && _ignoreNegativeAmount)
    {
        amount = 0;
    }
    SetOwnedAmount(amount);
}

void CBinderOwnedEntity::HideTimer()
{
    if (auto* infinity = _infinityIcon.Get())
    {
        infinity->Component().SetColor(infinity->Component().Color().WithAlpha(0));
    }
    if (auto* group = _timerGroup.Get())
    {
        group->SetColor(SColor(0, 0, 0, 0), true);
    }
}

std::string CBinderOwnedEntity::AmountText(int amount) const
{
    return CValueFormatter::GetValueShort(amount);
}

void CBinderOwnedEntity::SetOwnedAmount(int amount)
{
    // Written once: the field is refreshed every frame, and a text that changes twice a frame is built and drawn again
    // every frame, under a paused game's menus too.
    _amountText->SetValue(AmountText(amount));
    if (_timerGroup)
    {
        HideTimer();
    }
}

void CBinderOwnedEntity::SetExpirable(const CExpirableOwnedValueEntity& value)
{
    auto* group = _timerGroup.Get();
    // A timed entity cannot be drawn without a timer group, whereas SetOwnedAmount accepts a field
    // that has none.
    if (!group)
    {
        throw std::logic_error(Format("Expirable entity {0} has no timer", EnumName(value.Id())));
    }
    const auto expiration = value.ExpirationTimeInMs();
    if (!expiration)
    {
        HideTimer();
        _amountText->SetValue("+");
        return;
    }
    // Clears a number or plus sign from an earlier draw, which would otherwise stay beside the
    // timer.
    _amountText->SetValue(std::string());
    if (auto* infinity = _infinityIcon.Get())
    {
        infinity->Component().SetColor(infinity->Component().Color().WithAlpha(1));
    }
    group->SetColor(SColor(1, 1, 1, 1), true);
    if (auto* timeLeft = _timeLeftText.Get())
    {
        // A player offline since the start has no server clock; the device's stands in, as it does for countdowns.
        const std::int64_t seconds = (*expiration - _serverTime->GetTimestampOrDeviceTimeInMs()) / 1000;
        // Integer division drops the fraction, so 90,500 ms left reads as 90 seconds. An
        // expiration already past is passed on as zero or a negative number.
        timeLeft->SetTimeWithMonoSpace(seconds, *_timeFormat);
    }
}

void CEnergyOwnedBinder::Inject(IServerTime& serverTime, OrvaneEngine::ITranslation& translation, CEnergyManager& energyManager)
{
    // Inject is not virtual and this one hides the base version, so the base services are set only
    // through this explicit call.
    CBinderOwnedEntity::Inject(serverTime, translation);
    _energyManager = &energyManager;
}

std::string CEnergyOwnedBinder::AmountText(int amount) const
{
    // The maximum is asked for at each draw, so a change to it shows at the next Tick.
    return CValueFormatter::GetValueShort(amount) + "/" + CValueFormatter::GetValueShort(_energyManager->GetMaxCount());
}

} // namespace Morvik
