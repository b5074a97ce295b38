/*
 * Gives the footer's layouts their shared hiding, their slide-out and the guard against double
 * taps. Setup ties a layout to its footer and leaves it hidden, and from then on the queries are
 * passed on to that footer. Both ways of claiming share one click flag, which the first choice
 * sets and Hide clears.
 */
#include "game/ui/missionresult/footer/MissionSuccessResultFooterContentBaseVariant.h"

#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "game/ui/missionresult/footer/MissionSuccessResultFooterContent.h"

namespace Morvik
{

using namespace Platform;

CMissionSuccessResultFooterContent& CMissionSuccessResultFooterContentBaseVariant::Footer() const
{
    return *_parentContent;
}

CCanvasGroup& CMissionSuccessResultFooterContentBaseVariant::Group() const
{
    return Object().RequireComponent<CCanvasGroup>();
}

CRectTransform& CMissionSuccessResultFooterContentBaseVariant::Rect() const
{
    return Object().RequireComponent<CRectTransform>();
}

void CMissionSuccessResultFooterContentBaseVariant::SetVisible(bool visible)
{
    Group().SetAlpha(visible ? 1.0f : 0.0f);
}

void CMissionSuccessResultFooterContentBaseVariant::Setup(CMissionSuccessResultFooterContent& footer)
{
    _parentContent = &footer;
    SetVisible(false);
    // A hidden layout lies over the shown one: it must not take the taps meant for it.
    Group().SetInteractable(false);
    Group().SetBlocksRaycasts(false);
}

void CMissionSuccessResultFooterContentBaseVariant::Hide()
{
    // Opens the layout for a new choice at its next showing.
    _isClickedBefore = false;
    SetVisible(false);
    Group().SetInteractable(false);
    Group().SetBlocksRaycasts(false);
    // Undoes the slide of HideWithAnimation, which leaves the panel at -260.
    Rect().SetAnchoredPosition(vec2(Rect().AnchoredPosition().x, 0));
}

void CMissionSuccessResultFooterContentBaseVariant::HideWithAnimation(float delay)
{
    auto& group = Group();
    auto& rect = Rect();
    // Fades from the current alpha, so a panel caught half visible does not jump. With the claim's
    // delay of 0.5 the panel is gone after 0.8 seconds, well within the claim's wait. The click
    // flag stays set, so a tap during the slide claims nothing.
    TweenFade(group, group.Alpha(), 0.0f, 0.3f).SetDelay(delay).SetEase(EEase::InOutSine).SetUnscaled();
    TweenValue<float>(
        rect, [&rect] { return rect.AnchoredPosition().y; },
        [&rect](float y) { rect.SetAnchoredPosition(vec2(rect.AnchoredPosition().x, y)); }, -260.0f, 0.3f)
        .SetDelay(delay)
        .SetEase(EEase::InOutSine)
        .SetUnscaled();
}

void CMissionSuccessResultFooterContentBaseVariant::AddRewardAndContinue()
{
    if (_isClickedBefore)
    {
        return;
    }
    // Set before the footer is called, so that a second tap, on this or the multiplied choice,
    // finds it set.
    _isClickedBefore = true;
    _parentContent->OnButtonContinueClicked();
}

void CMissionSuccessResultFooterContentBaseVariant::AddMultiplierRewardAndContinue(float multiplier, EMissionRewardMultiplyMethod method)
{
    if (_isClickedBefore)
    {
        return;
    }
    _isClickedBefore = true;
    _parentContent->AddMultiplierRewardAndContinue(multiplier, method);
}

bool CMissionSuccessResultFooterContentBaseVariant::CanShowRewardedAd() const
{
    return _parentContent->CanShowRewardedVideo();
}

float CMissionSuccessResultFooterContentBaseVariant::GetDefaultRewardMultiplier() const
{
    return _parentContent->GetDefaultRewardMultiplier();
}

bool CMissionSuccessResultFooterContentBaseVariant::IsDynamicMultiplierSupported() const
{
    return _parentContent->IsDynamicMultiplierSupported();
}

CMissionRewardHandlerDispatcher& CMissionSuccessResultFooterContentBaseVariant::GetRewards() const
{
    return _parentContent->RewardHandler();
}

} // namespace Morvik
