/*
 * Paints the cards for weapon, avatar and claimable rewards, and animates an avatar flying from
 * one rectangle to another. Setting up a card looks up its config and sprite; the avatar card and
 * the flying element share one avatar search, so both show the same picture. The animations are
 * coroutines that start all their tweens together and then await them, with a cancellation token
 * that kills the whole group. A claimable reward needs SetReward before TryClaim, which announces
 * the gain on the event bus.
 */
#include "game/ui/widgets/rewards/RewardCards.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/tween/KillTweensOnCancel.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/rewards/IUserReward.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/widgets/ValueFormatter.h"
#include "game/ui/widgets/entities/UiEntityVisual.h"

namespace Morvik
{

using namespace Platform;
using ServerData::EValueEntity;

REGISTER_COMPONENT(CWeaponRewardCard);
REGISTER_COMPONENT(CAvatarRewardCard);
REGISTER_COMPONENT(CAvatarParticleElement);
REGISTER_COMPONENT(CRewardCard);

namespace RewardCardsDetail
{

// An empty name gives null without asking the atlas, so callers can pass the name of a missing
// config.
std::shared_ptr<const CSprite> FindSprite(const std::string& name)
{
    return name.empty() ? nullptr : CUiSystem::Current().Sprites().Find(name);
}

// Returns the first match, or null. The pointer refers into the configs' own list, so it holds
// only while that list stays unchanged. Several avatars share None as their unlocking entity, so a
// search for None yields just the first of them.
const CPlayerAvatarsConfig* FindAvatar(const CResourceConfigs& configs, EValueEntity avatar)
{
    for (const auto& config : configs.PlayerAvatars)
    {
        if (config.UnlockValueEntity == avatar)
        {
            return &config;
        }
    }
    return nullptr;
}

// The centre of a rectangle in world (canvas) space.
vec3 WorldCentre(const CRectTransform& rect)
{
    const auto corners = rect.WorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the middle whatever the pivot:
    // (100, 200) and (300, 260) give (200, 230).
    const vec2 centre = (corners[0] + corners[2]) * 0.5f;
    return vec3(centre, rect.Transform().Position().z);
}

void SetImageAlpha(OrvaneEngine::CUiComponentImage& image, float alpha)
{
    // Replaces only the alpha, so the image keeps its tint.
    image.Component().SetColor(image.Component().Color().WithAlpha(alpha));
}

} // namespace RewardCardsDetail

// The rifle's card

void CWeaponRewardCard::Inject(const ServerData::CWeaponsConfigBase& weaponsConfig, const CUserWeapons& userWeapons,
                               const OrvaneEngine::ITranslation& translation)
{
    _weaponsConfig = &weaponsConfig;
    _userWeapons = &userWeapons;
    _translation = &translation;
}

void CWeaponRewardCard::Setup(EValueEntity weapon, bool isVisible)
{
    SetVisible(isVisible);
    RefreshConfig(weapon);
}

void CWeaponRewardCard::SetVisible(bool visible)
{
    CMonoPanel::SetVisible(visible);
    _isActive = visible;
}

void CWeaponRewardCard::RefreshConfig(EValueEntity weapon)
{
    // Used as a reference with no check, so the weapon must have a balance entry. The model
    // fetched next may be null, which the icon lookup allows for.
    const auto& balance = _weaponsConfig->GetWeaponConfig(weapon);
    _weaponConfig = _userWeapons->GetWeaponConfigModel(balance.Id());
    _weaponNameText->SetValue(WeaponDisplayName(*_translation, _weaponConfig));
    auto sprite = RewardCardsDetail::FindSprite(_weaponConfig ? _weaponConfig->Icon : std::string());
    _weaponIconImage->SetSprite(sprite);
    // Alpha 0 hides an image that has no sprite. The 1 matters as well, because an earlier weapon
    // without a sprite may have left this card's image transparent.
    RewardCardsDetail::SetImageAlpha(*_weaponIconImage, sprite ? 1.0f : 0.0f);
}

// The avatar's card

void CAvatarRewardCard::Setup(EValueEntity avatar)
{
    auto& rect = RectTransform();
    // Captured only once, because the slide-out moves this same rectangle. With a start at y = 40
    // and a slide of 100, capturing again on the next Setup would take 140 as the home position,
    // and the card would creep further each time.
    if (!_isInitialPositionCaptured)
    {
        _initialAnchoredPosition = rect.AnchoredPosition();
        _isInitialPositionCaptured = true;
    }
    rect.SetAnchoredPosition(_initialAnchoredPosition);
    SetIconVisible(true);
    SetVisible(true);
    RefreshConfig(avatar);
}

void CAvatarRewardCard::SetVisible(bool visible)
{
    CMonoPanel::SetVisible(visible);
    _isActive = visible;
}

void CAvatarRewardCard::SetIconVisible(bool visible)
{
    // Only the alpha changes, so the icon's rectangle can still be used while the picture is
    // hidden.
    RewardCardsDetail::SetImageAlpha(*_avatarIconImage, visible ? 1.0f : 0.0f);
}

void CAvatarRewardCard::RefreshConfig(EValueEntity avatar)
{
    _avatarConfig = RewardCardsDetail::FindAvatar(*_resourceConfigs, avatar);
    // An avatar without a config leaves the previous sprite in place, while _avatarConfig becomes
    // null.
    if (_avatarConfig)
    {
        _avatarIconImage->SetSprite(RewardCardsDetail::FindSprite(_avatarConfig->AvatarSprite));
    }
}

CRectTransform& CAvatarRewardCard::IconRectTransform() const
{
    return _avatarIconImage->RectTransform();
}

CTask<> CAvatarRewardCard::PlayFadeSlideOutAsync(CCancellationToken token)
{
    auto& group = CanvasGroup();
    auto& rect = RectTransform();
    const vec2 start = rect.AnchoredPosition();
    const vec2 end = start + vec2(0, _slideDistance);
    // Starts from the group's present alpha, so a partly faded card doesn't jump back to full
    // first.
    auto fade = TweenFade(group, group.Alpha(), 0.0f, _fadeDuration).SetEase(_fadeEase).SetUnscaled();
    auto slide = TweenValue<vec2>(*this, start, end, _slideDuration, [&rect](vec2 position) { rect.SetAnchoredPosition(position); })
                     .SetEase(_slideEase)
                     .SetUnscaled();
    auto registration = KillTweensOnCancel(token, {fade, slide});
    // Both tweens are already running, so waiting for one after the other lasts as long as the
    // longer: 0.3 s and 0.5 s take 0.5 s, not 0.8 s.
    co_await fade;
    co_await slide;
}

// The avatar's flight

void CAvatarParticleElement::Hide()
{
    // Hides by scale and alpha and leaves the object active; RunAsync sets both again at its
    // start.
    Transform().SetLocalScale(vec3(0));
    CanvasGroup().SetAlpha(0);
}

void CAvatarParticleElement::SetAvatarIcon(std::shared_ptr<const CSprite> sprite)
{
    _avatarImage->SetSprite(std::move(sprite));
}

CTask<> CAvatarParticleElement::Run(CRectTransform& source, CRectTransform& destination, EValueEntity avatar, CCancellationToken token)
{
    // Without a config the flight still runs, with the icon that was set before.
    if (const auto* config = RewardCardsDetail::FindAvatar(*_resourceConfigs, avatar))
    {
        SetAvatarIcon(RewardCardsDetail::FindSprite(config->AvatarSprite));
    }
    co_await RunAsync(source, destination, token);
}

CTask<> CAvatarParticleElement::RunAsync(CRectTransform& source, CRectTransform& destination, CCancellationToken token)
{
    auto* parent = Object().Parent();
    const float parentScale = parent ? parent->Transform().LossyScale().x : 1.0f;
    // Local scale that makes this element match the source's world scale under its own parent.
    // With a source scale of 2 and a parent scale of 0.5, m is 4, and 4 * 0.5 gives 2 again. A
    // parent scale of zero is replaced by 1 to avoid the division. Only x is read, so scales are
    // taken as uniform.
    const float m = source.Transform().LossyScale().x / (parentScale != 0 ? parentScale : 1.0f);
    Transform().SetPositionAndRotation(RewardCardsDetail::WorldCentre(source), source.Transform().Rotation());
    Transform().SetLocalScale(vec3(m * _startScale));
    CanvasGroup().SetAlpha(1);

    // Delays from the common start: t1 begins the move, t2 the shrinking. With a scale-up of 0.4 s
    // overlapped by 0.1 s, and a move of 0.6 s overlapped by 0.2 s, t1 is 0.3 and t2 is 0.7, so
    // the element starts shrinking while the move still runs until 0.9.
    const float t1 = _scaleUpDuration - _moveOverlapWithScaleUp;
    const float t2 = t1 + _moveDuration - _shrinkOverlapWithMove;
    auto& destinationTransform = destination.Transform();
    // The last two tweens pulse the destination, growing it around the arrival and then bringing
    // it back to a scale of 1. That end value is fixed, so the destination is expected to rest at
    // 1.
    std::vector<CTween> tweens{
        TweenScale(Transform(), vec3(m * _scaleUpTarget), _scaleUpDuration).SetEase(_scaleUpEase),
        TweenMove(Transform(), RewardCardsDetail::WorldCentre(destination), _moveDuration).SetEase(_moveEase).SetDelay(t1),
        TweenScale(Transform(), vec3(0), _shrinkDuration).SetEase(_shrinkEase).SetDelay(t2),
        TweenScale(destinationTransform, vec3(_destinationPulseScale), _shrinkDuration)
            .SetEase(_destinationPulseEase)
            .SetDelay(t2 - _destinationGrowEarlyStart),
        TweenScale(destinationTransform, vec3(1), _destinationShrinkBackDuration)
            .SetEase(_destinationPulseEase)
            .SetDelay(t2 + _shrinkDuration - _destinationShrinkBackOverlap),
    };
    for (auto& tween : tweens)
    {
        // The destination's tweens are linked to this element too, so the whole flight depends on
        // one owner.
        tween.SetUnscaled().LinkTo(*this);
    }
    auto registration = KillTweensOnCancel(token, tweens);
    try
    {
        for (const auto& tween : tweens)
        {
            // The tweens overlap, so this loop ends with the one that finishes last, whatever
            // their order in the list.
            co_await tween;
        }
    }
    catch (const CTaskCancelled&)
    {
        // Cancelled by the token: the flight ends quietly. A cancelled owner leaves by the same way.
        if (!token.IsCancellationRequested())
        {
            throw;
        }
    }
    // Reached after a full flight and after a cancel by the token, but not when the exception is
    // rethrown.
    Hide();
}

// A claimable reward

void CRewardCard::Inject(const CSoftCurrencyInflationHandler& inflationHandler, OrvaneEngine::IEventBus& eventBus)
{
    _inflationHandler = &inflationHandler;
    _eventBus = &eventBus;
}

void CRewardCard::SetReward(std::shared_ptr<IUserReward> reward)
{
    _reward = std::move(reward);
    auto entity = _reward->Entity();
    // The default for a reward that isn't consumable or that the handler returns nothing for; it
    // also replaces the entity of an earlier reward.
    _modifiedEntity = entity;
    // Set before the type is known, so an unsupported reward still gets its icon, while its amount
    // text is left untouched.
    _iconVisual->Set(entity->Id(), true);
    if (const auto* consumable = dynamic_cast<const ServerData::CConsumableValueEntity*>(entity.get()))
    {
        const auto modified = _inflationHandler->GetModifiedRewards({entity});
        if (!modified.empty())
        {
            _modifiedEntity = modified.front();
        }
        _amountText->SetValue(CValueFormatter::GetValueShort(consumable->Count()));
        return;
    }
    // Applied to a reference to a polymorphic object, typeid gives the actual class, so the
    // warning names the concrete entity.
    const ServerData::IValueEntity& raw = *entity;
    LogWarning("Reward entity type {} is not supported in RewardCard.", TypeName(typeid(raw)));
}

void CRewardCard::TryClaim()
{
    // SetReward must have run, as _reward is used unchecked. A claimed reward sends no signal and
    // only calls the failure callback, if one is set.
    if (_reward->IsClaimed())
    {
        if (_onFailure)
        {
            _onFailure();
        }
        return;
    }
    if (dynamic_cast<const ServerData::CConsumableValueEntity*>(_modifiedEntity.get()))
    {
        // Without a particles root the signal carries an empty source.
        CRef<CObject> source = _particlesRoot ? CRef<CObject>(&_particlesRoot->Object()) : CRef<CObject>();
        _eventBus->Send(CEntitiesGainedSignal(ServerData::EEntityModificationSource::HeadshotEventPersonalReward, "",
                                              CRewardWithVisualSource{_modifiedEntity, source}, _modifiedEntity));
    }
}

} // namespace Morvik
