/*
 * Records where the header, the body and the currency icons rest, then on each opening puts them
 * at their start values and tweens them back. TakeDefaults has to run before PlayAnimation moves
 * anything, because the recorded values are the tweens' targets. The slides and fades run side by
 * side; awaited delays space out the icons alone.
 */
#include "game/ui/headshot/HeadshotEventMenuAnimator.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Morvik
{

REGISTER_COMPONENT(CHeadshotEventMenuAnimator);

namespace HeadshotAnimatorDetail
{

void SetY(Platform::CRectTransform& rect, float y)
{
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

Platform::CTween Fade(const Platform::CLifetimeOwner& owner, Platform::CCanvasGroup& group, float to, float duration)
{
    // The setter holds the group by reference, so the group has to outlive the tween.
    return Platform::TweenFloat(owner, group.Alpha(), to, duration, [&group](float alpha) { group.SetAlpha(alpha); })
        .SetEase(Platform::EEase::InOutSine);
}

Platform::CTween MoveY(const Platform::CLifetimeOwner& owner, Platform::CRectTransform& rect, float to, float duration)
{
    return Platform::TweenFloat(owner, rect.AnchoredPosition().y, to, duration, [&rect](float y) { SetY(rect, y); })
        .SetEase(Platform::EEase::InOutSine);
}

} // namespace HeadshotAnimatorDetail

void CHeadshotEventMenuAnimator::Initialize()
{
    TakeDefaults();
}

void CHeadshotEventMenuAnimator::TakeDefaults()
{
    // The first call alone records; a later one could read a position or scale in mid-animation
    // and make that the resting value.
    if (_hasDefaults)
    {
        return;
    }
    _hasDefaults = true;
    _headerContentDefaultPositionY = _headerContent.RectTransform().AnchoredPosition().y;
    _bodyContentDefaultPositionY = _bodyContent.RectTransform().AnchoredPosition().y;
    for (const auto& currency : _currencies)
    {
        _currenciesInitialScales.push_back(currency->Transform().LocalScale());
    }
}

Platform::CTask<> CHeadshotEventMenuAnimator::PlayAnimation()
{
    using namespace HeadshotAnimatorDetail;
    TakeDefaults();
    for (const auto* content : {&_mainContent, &_headerContent, &_bodyContent})
    {
        // A tween left from an earlier opening would go on writing over the start values set
        // below.
        content->KillTweens(false);
    }
    auto& main = _mainContent.RectTransform();
    auto& header = _headerContent.RectTransform();
    auto& body = _bodyContent.RectTransform();
    _mainContent.CanvasGroup().SetAlpha(0.2f);
    main.Transform().SetLocalScale(Platform::vec3(_mainStartScale));
    _headerContent.CanvasGroup().SetAlpha(0);
    SetY(header, _headerInitialPositionY);
    _bodyContent.CanvasGroup().SetAlpha(0);
    SetY(body, _bodyInitialPositionY);
    for (const auto& currency : _currencies)
    {
        currency->Transform().SetLocalScale(Platform::vec3(0));
    }

    Fade(*this, _headerContent.CanvasGroup(), 1, SlideDuration);
    Fade(*this, _bodyContent.CanvasGroup(), 1, SlideDuration);
    MoveY(*this, header, _headerContentDefaultPositionY, SlideDuration);
    MoveY(*this, body, _bodyContentDefaultPositionY, SlideDuration);
    Platform::TweenScale(main.Transform(), 1.0f, SlideDuration).SetEase(Platform::EEase::InOutSine);
    Fade(*this, _mainContent.CanvasGroup(), 1, SlideDuration / 2);

    // Nothing above is awaited, so the first icon starts at 0.1 s, when the main fade (0.2 / 2) is
    // due to end and the slides are halfway.
    co_await Platform::Delay(IconDelay);
    for (std::size_t i = 0; i < _currencies.size(); ++i)
    {
        Platform::TweenScale(_currencies[i]->Transform(), _currenciesInitialScales[i], SlideDuration).SetEase(Platform::EEase::OutBack);
        // Icon i starts at about 0.1 + 0.025 * i seconds, the third at 0.15, so the 0.2 s pops
        // overlap. The task ends one step after the last pop starts, before that pop is over.
        co_await Platform::Delay(IconStep);
    }
}

} // namespace Morvik
