#include "game/ui/dialogs/weapons/WeaponStatRequirementCard.h"

#include "platform/content/Template.h"
#include "platform/tween/Tweens.h"

namespace Morvik
{

using namespace Platform;

namespace RequirementCardDetail
{

constexpr float DropHeight = 25;
constexpr float AppearDuration = 0.12f;

} // namespace RequirementCardDetail

void CWeaponStatRequirementCard::Setup(std::shared_ptr<const CSprite> icon, const std::string& value, int index)
{
    Object().SetSiblingIndex(static_cast<std::size_t>(index));
    _iconImage->SetSprite(std::move(icon));
    _valueText->SetValue(value);
}

void CWeaponStatRequirementCard::OverrideValue(const std::string& value)
{
    _valueText->SetValue(value);
}

void CWeaponStatRequirementCard::OverrideScale(float scale)
{
    _content.RectTransform().Transform().SetLocalScale(vec3(scale));
}

float CWeaponStatRequirementCard::Scale() const
{
    return _content.RectTransform().Transform().LocalScale().x;
}

void CWeaponStatRequirementCard::PlayAnimation(float delay, CCancellationToken token)
{
    Appear(delay, token).CancelledBy(token).Forget();
}

CTask<> CWeaponStatRequirementCard::Appear(float delay, CCancellationToken token)
{
    CCanvasGroup* group = &_content.CanvasGroup();
    CRectTransform* rect = &_content.RectTransform();
    group->SetAlpha(0);
    rect->SetAnchoredPosition(vec2(rect->AnchoredPosition().x, RequirementCardDetail::DropHeight));
    co_await DelayUnscaled(delay);
    CTween fade = TweenFloat(*this, 0, 1, RequirementCardDetail::AppearDuration, [group](float alpha) { group->SetAlpha(alpha); })
                      .SetEase(EEase::InOutSine);
    CTween drop = TweenFloat(*this, RequirementCardDetail::DropHeight, 0, RequirementCardDetail::AppearDuration,
                             [rect](float y) { rect->SetAnchoredPosition(vec2(rect->AnchoredPosition().x, y)); })
                      .SetEase(EEase::InOutSine);
    // Killed with the token, as the list that showed them is painted again.
    auto registration = token.Register(
        [fade, drop]() mutable
        {
            fade.Kill();
            drop.Kill();
        });
    co_await drop;
}

REGISTER_COMPONENT(CWeaponStatRequirementCard);

} // namespace Morvik
