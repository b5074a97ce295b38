/*
 * Paints a reward card for one consumable: its colours, its amount and its icon. Setup stores the
 * entity, replaces it with the inflated one unless told not to, and only then repaints, so all
 * parts show the same entity. The repaint methods read that stored entity and can be called again
 * on their own. The count-up animation writes through the same text as the plain repaint and ends
 * on the stored amount.
 */
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/config/ResourceConfigs.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/ui/widgets/ValueFormatter.h"
#include "game/ui/widgets/entities/UiEntityVisual.h"

namespace Morvik
{

using namespace Platform;
using ServerData::CConsumableValueEntity;

REGISTER_COMPONENT(CEntityCurrencyReward);

void CEntityCurrencyReward::Inject(const CResourceConfigs& resourceConfigs, const CSoftCurrencyInflationHandler& inflationHandler)
{
    _resourceConfigs = &resourceConfigs;
    _inflationHandler = &inflationHandler;
}

void CEntityCurrencyReward::Setup(std::shared_ptr<const CConsumableValueEntity> entity, bool isVisible, bool asReward, bool ignoreScaling)
{
    _entity = std::move(entity);
    if (!ignoreScaling)
    {
        // The handler takes a list of non-const entities, hence the cast and the single-element
        // list. If the result is empty or its first item isn't a consumable, the entity passed in
        // stays.
        const auto modified = _inflationHandler->GetModifiedRewards({std::const_pointer_cast<CConsumableValueEntity>(_entity)});
        if (auto consumable = modified.empty() ? nullptr : std::dynamic_pointer_cast<const CConsumableValueEntity>(modified.front()))
        {
            _entity = consumable;
        }
    }
    SetVisible(isVisible);
    RepaintColorPalette();
    RepaintCount();
    RepaintIcon(asReward);
}

void CEntityCurrencyReward::SetVisible(bool visible)
{
    Object().SetActive(visible);
}

bool CEntityCurrencyReward::IsActive() const
{
    return Object().ActiveSelf();
}

void CEntityCurrencyReward::RepaintColorPalette()
{
    const auto* config = _entity ? _resourceConfigs->RewardsVisual.Find(_entity->Id()) : nullptr;
    if (!config)
    {
        // Without an entity or a visual config the card keeps the colours it already has.
        return;
    }
    if (auto* card = _cardImage.Get())
    {
        card->Component().SetColor(config->CardBgColor);
    }
    if (auto* count = _countImage.Get())
    {
        count->Component().SetColor(config->CountBgColor);
    }
}

void CEntityCurrencyReward::RepaintCount()
{
    UpdateValue(_entity ? _entity->Count() : 0);
}

void CEntityCurrencyReward::RepaintIcon(bool asReward)
{
    if (_entity)
    {
        _iconVisual->Set(_entity->Id(), asReward);
    }
}

void CEntityCurrencyReward::UpdateValue(int value)
{
    _countValueText->SetValue(CValueFormatter::GetValueShort(value));
}

void CEntityCurrencyReward::ResetCountText()
{
    _countValueText->SetValue(0);
}

CTask<> CEntityCurrencyReward::PlayCountUpAsync(float duration, CCancellationToken token, float delay)
{
    // Written before the tween starts, so the full amount isn't visible during the delay.
    _countValueText->SetValue(0);
    // Read once at the start: a Setup during the animation doesn't change the number it counts to.
    const int target = _entity ? _entity->Count() : 0;
    auto tween = TweenInt(*this, 0, target, duration, [this](int shown) { UpdateValue(shown); }).SetDelay(delay);
    // Held in a local so that the registration lasts for the whole wait below. The lambda owns a
    // copy of the tween handle and is mutable because it calls Kill on that copy.
    auto registration = token.Register([tween]() mutable { tween.Kill(); });
    co_await tween;
}

} // namespace Morvik
