/*
 * Shows one reward as an icon and a number, and animates the text and the underline below it. A
 * panel is set up with a reward or with headshot points, which puts the text at 0, and can then be
 * hidden until its show animation plays. The tween methods count the number up and fill the
 * underline, and OnShowAnimationInterrupted writes the end state at once. The functions at the top
 * map a currency to its sprite and are not tied to a panel.
 */
#include "game/ui/missionresult/rewards/MissionTotalRewardPanel.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EValueEntity.h"
#include "game/ui/menus/animation/JumpRectComponent.h"
#include "game/ui/missionresult/table/MissionResultsMenuPanelsController.h"
#include "game/ui/widgets/ValueFormatter.h"

namespace Morvik
{

using namespace Platform;
using ServerData::EValueEntity;

// Currencies without a case of their own, None among them, get the career experience icon.
std::string RewardIconSprite(EValueEntity id)
{
    switch (id)
    {
    case EValueEntity::SoftCurrency:
        return "icons/soft_cash";
    case EValueEntity::HardCurrency:
        return "icons/hard_gold";
    case EValueEntity::Energy:
        return "icons/energy";
    case EValueEntity::Star:
        return "missionresult/star";
    case EValueEntity::BuildCurrency:
        return "missionresult/build";
    default:
        return "missionresult/career_xp";
    }
}

// Wraps the sprite in a tag so that the icon can sit inside a line of text.
std::string RewardTextIcon(EValueEntity id)
{
    return "<sprite name=\"" + RewardIconSprite(id) + "\">";
}

std::string HeadshotTextIcon()
{
    return "<sprite name=\"missionresult/headshot\">";
}

// The count is read before the reward is moved into the field, and the field is set before the
// text, because the text takes its icon from it.
void CMissionTotalRewardPanel::SetupRewardData(CRewardEntity reward)
{
    _count = reward ? reward->Count() : 0;
    _rewardData = std::move(reward);
    SetTotalReward(0);
}

void CMissionTotalRewardPanel::SetHeadshotPoints(int count)
{
    _countHeadshotPoints = _count = count;
    SetTotalReward(0);
}

void CMissionTotalRewardPanel::SetActive(bool active)
{
    _isActive = active;
    Object().SetActive(active);
}

EValueEntity CMissionTotalRewardPanel::ValueEntity() const
{
    return _rewardData ? _rewardData->Id() : EValueEntity::None;
}

// The headshot flag wins over a reward. With neither, the error is logged and the number appears
// without an icon.
std::string CMissionTotalRewardPanel::GetRewardTextIcon() const
{
    if (_isHeadshotPoints)
    {
        return HeadshotTextIcon();
    }
    if (_rewardData)
    {
        return RewardTextIcon(_rewardData->Id());
    }
    LogError("Reward data is null! ({})", Object().Name());
    return "";
}

void CMissionTotalRewardPanel::SetTotalReward(int value)
{
    _totalRewardText->SetValue(GetRewardTextIcon() + " " + CValueFormatter::GetValueShort(value));
}

// Sets both alpha and scale to 0. SetVisibleTotalRewardText brings back only the alpha; the scale
// returns through TweenTotalRewardText with scaleText, or through OnShowAnimationInterrupted.
void CMissionTotalRewardPanel::Hide()
{
    _totalRewardText->SetAlpha(0);
    _totalRewardText->Object().Transform().SetLocalScale(vec3(0));
}

void CMissionTotalRewardPanel::SetVisibleTotalRewardText()
{
    _totalRewardText->SetAlpha(1);
}

void CMissionTotalRewardPanel::SetFillUnderline(float fill)
{
    // Through 0 and 1, so that the value is written whatever the image holds already.
    _totalUnderlineImage->SetFill(0);
    _totalUnderlineImage->SetFill(1);
    _totalUnderlineImage->SetFill(fill);
}

// Headshot points come first if there are any, then the reward's count. A panel with neither is
// left untouched.
void CMissionTotalRewardPanel::OnShowAnimationInterrupted()
{
    int final = 0;
    if (_isHeadshotPoints && _countHeadshotPoints > 0)
    {
        final = _countHeadshotPoints;
    }
    else if (_rewardData)
    {
        final = _rewardData->Count();
    }
    else
    {
        return;
    }
    SetTotalReward(final);
    _totalRewardText->SetAlpha(1);
    _totalRewardText->Object().Transform().SetLocalScale(vec3(1));
    SetFillUnderline(1);
}

CTask<> CMissionTotalRewardPanel::TweenTotalRewardText(int from, int to, CCancellationToken token, bool scaleText, float delay)
{
    if (scaleText)
    {
        co_await TweenScale(_totalRewardText->Object().Transform(), 1.0f, 0.3f).SetEase(EEase::InOutSine).SetDelay(0.1f).SetUnscaled();
    }
    // The panels' own value animations, if there is a controller, run alongside this count, and
    // the method returns when all of them are done.
    std::vector<CTask<>> counts;
    if (_panelsViewController)
    {
        counts = _panelsViewController->PlayRewardValue(token);
    }
    counts.push_back(CountUp(from, to, delay));
    co_await WhenAll(std::move(counts)).CancelledBy(token);
}

CTask<> CMissionTotalRewardPanel::TweenTotalRewardTextOnly(int from, int to, CCancellationToken token)
{
    co_await CountUp(from, to, 0).CancelledBy(token);
}

// Shared by both text tweens. Each step makes the text jump, if a jumper is set, and rewrites the
// icon and the number together.
CTask<> CMissionTotalRewardPanel::CountUp(int from, int to, float delay)
{
    co_await TweenInt(*this, from, to, TextAnimDuration,
                      [this](int value)
                      {
                          if (_totalRewardJumper)
                          {
                              _totalRewardJumper->Jump();
                          }
                          SetTotalReward(value);
                      })
        .SetDelay(delay)
        .SetUnscaled();
}

CTask<> CMissionTotalRewardPanel::TweenUnderlayTotalRewardText(CCancellationToken token, float delay)
{
    auto& image = *_totalUnderlineImage;
    co_await DelayUnscaled(delay);
    // The delay is not given the token, so a cancellation during it is noticed here, before the
    // fill starts.
    token.ThrowIfCancellationRequested();
    co_await TweenFloat(image, image.FillAmount(), 1.0f, 0.12f, [&image](float value) { image.SetFill(value); })
        .SetEase(EEase::InOutSine)
        .SetUnscaled();
}

// Falls back to the panel's own object, so the result is never null.
CObject* CMissionTotalRewardPanel::TotalParticlesSource() const
{
    return _totalParticlesSource ? &_totalParticlesSource->Object() : &Object();
}

REGISTER_COMPONENT(CMissionTotalRewardPanel);

} // namespace Morvik
