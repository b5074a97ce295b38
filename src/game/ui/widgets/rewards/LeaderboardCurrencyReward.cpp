/*
 * Fills a reward slot with an icon and a shortened amount, and can count that amount up from zero.
 * Setup caches the count, and the animation later counts to this cached number, so Setup has to
 * come first.
 */
#include "game/ui/widgets/rewards/LeaderboardCurrencyReward.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/ui/widgets/ValueFormatter.h"
#include "game/ui/widgets/entities/UiEntityVisual.h"

namespace Morvik
{

REGISTER_COMPONENT(CLeaderboardCurrencyReward);

void CLeaderboardCurrencyReward::Setup(std::shared_ptr<const ServerData::CConsumableValueEntity> reward)
{
    // The reward must not be null, as it is dereferenced right away.
    _entity = std::move(reward);
    _iconImage->Set(_entity->Id(), false);
    _amountValue = _entity->Count();
    UpdateValue(_amountValue);
    SetActive(true);
}

void CLeaderboardCurrencyReward::SetActive(bool isActive)
{
    Object().SetActive(isActive);
    // The flag mirrors the object's state on this path; SetIsActive changes the flag alone.
    _isActive = isActive;
}

void CLeaderboardCurrencyReward::UpdateValue(int value)
{
    _amountText->SetValue(CValueFormatter::GetValueShort(value));
}

Platform::CTask<> CLeaderboardCurrencyReward::PlayAnimation(float duration, Platform::CCancellationToken token, float delay)
{
    _amountText->SetValue(0);
    // Swapping the entity through SetEntity doesn't alter this target, which is written only in
    // Setup.
    auto tween = Platform::TweenInt(*this, 0, _amountValue, duration, [this](int shown) { UpdateValue(shown); }).SetDelay(delay);
    auto registration = token.Register([tween]() mutable { tween.Kill(); });
    co_await tween;
}

Platform::CRectTransform& CLeaderboardCurrencyReward::Holder() const
{
    return _iconImage->Object().RequireComponent<Platform::CRectTransform>();
}

} // namespace Morvik
