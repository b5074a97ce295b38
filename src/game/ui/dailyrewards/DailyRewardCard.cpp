/*
 * Paints one day of the daily reward calendar and runs its appearance, glow and pulse tweens.
 * Repaint stores the reward data before the helpers that paint from it run. SetActiveGlow records
 * whether the card should glow, and PlayShowAnimation reads that once the card has appeared. The
 * tweens are held in members, so that a later hide, glow change or stop can kill them before it
 * sets alpha or scale.
 */
#include "game/ui/dailyrewards/DailyRewardCard.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "engine/translation/ITranslation.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/player/rewards/UserDailyRewards.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CDailyRewardCard);

void CDailyRewardCard::Inject(const CResourceConfigs& resourceConfigs, const ServerData::CWeaponsConfigBase& weaponsConfig,
                              OrvaneEngine::ITranslation& translation)
{
    _resourceConfigs = &resourceConfigs;
    _weaponsConfig = &weaponsConfig;
    _translation = &translation;
}

const ServerData::CWeaponConfig* CDailyRewardCard::RewardWeapon(const ServerData::CWeaponsConfigBase& weapons,
                                                                const std::shared_ptr<ServerData::IValueEntity>& reward)
{
    // The cast of a null reward gives null, so an empty day returns here before reward->Id() is
    // reached.
    if (!dynamic_cast<const ServerData::CTagValueEntity*>(reward.get()))
    {
        return nullptr;
    }
    return weapons.TryGetWeaponConfig(reward->Id());
}

void CDailyRewardCard::Repaint(std::shared_ptr<CUserDailyReward> data)
{
    _data = std::move(data);
    _isActiveGlow = false;
    RepaintTomorrowVisual();
    const bool claimed = _data->IsClaimed();
    RepaintClaimedColors(claimed);
    // The reward is painted before the claimed state: SetAsClaimed hides it again, and in the
    // other order a claimed day would show its reward.
    RepaintReward();
    const std::string day = _translation->GetText("Generic.Day").value_or("Day");
    // A day whose value is 3 reads "Day 3" when the translation is missing.
    _dayText->SetValue(Format("{0} {1}", day, static_cast<int>(_data->Day())));
    if (claimed)
    {
        SetAsClaimed();
    }
    else
    {
        _tickIcon->SetActive(false);
    }
}

void CDailyRewardCard::RepaintReward()
{
    // Both views are hidden first, so a reused card with an empty or unknown reward does not keep
    // the last one's picture.
    _currencyReward->SetVisible(false);
    _weaponImage->Object().SetActive(false);
    const auto& reward = _data->Reward();
    if (auto consumable = std::dynamic_pointer_cast<const ServerData::CConsumableValueEntity>(reward))
    {
        // The calendar's soft currency is already inflated for the player's chapter: scaling it again here would show
        // more than the claim books.
        _currencyReward->Setup(consumable, true, false, true);
        return;
    }
    if (const auto* weapon = RewardWeapon(*_weaponsConfig, reward))
    {
        const auto* look = _resourceConfigs->GetWeaponConfig(weapon->Id());
        if (look && !look->Icon.empty())
        {
            _weaponImage->SetSprite(CUiSystem::Current().Sprites().Find(look->Icon));
        }
        _weaponImage->Object().SetActive(true);
        return;
    }
    if (reward)
    {
        // A rifle the table names but the game does not know, or a kind no card shows: the day stays empty.
        LogWarning("Daily reward of {} shows nothing: {} is no reward a card shows", EnumName(_data->Day()), EnumName(reward->Id()));
    }
}

void CDailyRewardCard::RepaintClaimedColors(bool claimed)
{
    _background->SetSprite(claimed ? 1 : 0);
    _headerImage->SetColor(claimed ? _claimedHeaderColor : _normalHeaderColor, true);
    if (_customBackground)
    {
        _customBackground->SetActive(!claimed);
    }
}

void CDailyRewardCard::SetAsClaimed()
{
    // Turning the glow off takes effect at once, whatever the card's alpha.
    SetActiveGlow(false);
    _tickIcon->SetActive(true);
    _currencyReward->SetVisible(false);
    _weaponImage->Object().SetActive(false);
    RepaintClaimedColors(true);
}

void CDailyRewardCard::SetActiveGlow(bool active)
{
    _isActiveGlow = active;
    // Before the card has appeared the glow waits for the end of its appearance.
    if (_viewContent->Alpha() >= 1 || !active)
    {
        ShowGlowNow(active);
    }
}

void CDailyRewardCard::ShowGlowNow(bool shown)
{
    // The running loop is killed first, or two tweens would drive the outline's alpha together.
    _outline.Kill();
    _outlineGlow->SetActive(shown);
    if (!shown)
    {
        return;
    }
    // A killed loop can leave the alpha part way, so it starts again from 1.
    _outlineImage->SetAlpha(1);
    OrvaneEngine::CUiComponentImage* image = &*_outlineImage;
    _outline = TweenFade(*image, 1, GlowAlpha, GlowDuration).SetEase(EEase::Linear).SetLoops(-1, ELoopType::Yoyo).SetUnscaled();
}

void CDailyRewardCard::HideImmediate()
{
    // Killed before alpha and scale are set, or a running appearance would write over them.
    _appearFade.Kill();
    _appearScale.Kill();
    // This leaves _isActiveGlow as it is, so the next show brings the glow back.
    ShowGlowNow(false);
    _viewContent->SetAlpha(0);
    _cardTransform->Object().Transform().SetLocalScale(vec3(HiddenScale));
}

CTask<> CDailyRewardCard::PlayShowAnimation(float delay, CCancellationToken token)
{
    CCanvasGroup* group = &*_viewContent;
    // Both tweens start before the first await, so fade and scale run together with the same delay
    // and duration.
    _appearFade = TweenFade(*group, 1, AppearDuration).SetDelay(delay).SetEase(EEase::InOutSine).SetUnscaled();
    _appearScale =
        TweenScale(_cardTransform->Object().Transform(), 1.0f, AppearDuration).SetDelay(delay).SetEase(EEase::OutCubic).SetUnscaled();
    try
    {
        co_await _appearFade;
        co_await _appearScale;
    }
    catch (const CTaskCancelled&)
    {
        // Cut short by the game's token: the card stands fully shown, with its glow. A hide that cut it short
        // puts its own look on afterwards.
        if (token.IsCancellationRequested())
        {
            _viewContent->SetAlpha(1);
            _cardTransform->Object().Transform().SetLocalScale(vec3(1));
            ShowGlowNow(_isActiveGlow);
        }
        // Passed on so that the awaiting caller learns of the cancel too.
        throw;
    }
    ShowGlowNow(_isActiveGlow);
}

void CDailyRewardCard::PlayPulseCard()
{
    _pulse.Kill();
    _pulse = TweenScale(_cardTransform->Object().Transform(), PulseScale, PulseDuration)
                 .SetEase(EEase::InOutSine)
                 .SetLoops(-1, ELoopType::Yoyo)
                 .SetUnscaled();
}

void CDailyRewardCard::StopPulseCard()
{
    _pulse.Kill();
    // The kill can leave the scale anywhere within the pulse, so it is set back to full size.
    _cardTransform->Object().Transform().SetLocalScale(vec3(1));
}

void CDailyRewardCard::MarkAsTomorrowReward(bool isTomorrow)
{
    // Kept across Repaint, which clears the glow flag but not this one.
    _isTomorrowReward = isTomorrow;
    RepaintTomorrowVisual();
}

void CDailyRewardCard::RepaintTomorrowVisual()
{
    _tomorrowHeader->SetActive(_isTomorrowReward);
    _dayText->Object().SetActive(!_isTomorrowReward);
}

CRectTransform& CDailyRewardCard::RewardRect() const
{
    // A claimed card has both views hidden and so gives the currency view's rectangle.
    return _weaponImage->Object().ActiveSelf() ? CRectTransform::Of(_weaponImage->Object()) : _currencyReward->RectTransform();
}

} // namespace Morvik
