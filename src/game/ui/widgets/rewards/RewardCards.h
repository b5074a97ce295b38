/*
 * Declares the panels that present rewards: a weapon card, an avatar card, an avatar picture that
 * flies between two rectangles, and a card that claims one reward. Each class takes its services
 * by reference through Inject, so that call belongs before those that need them. The weapon and
 * avatar cards hold a raw config pointer, which is null at first, next to an active flag. The
 * claim card shares ownership of its reward and of the entity it hands out, and holds one callback
 * for each outcome. Fields named in an AUTHORED_FIELDS list are set up from content, with the
 * initialisers here as defaults; the others are runtime state.
 */
#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectTransform.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/EValueEntity.h"
#include "game/ui/widgets/MonoPanel.h"
#include "game/ui/widgets/entities/UiEntityVisual.h"

#include <functional>
#include <memory>

namespace OrvaneEngine
{
class CUiComponentImage;
class CUiComponentText;
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace ServerData
{
// Used here just by reference, by const handle and inside shared_ptr, so declarations are enough
// and the header needs no full definitions.
class CWeaponsConfigBase;
class IValueEntity;
} // namespace ServerData

namespace Morvik
{

class CResourceConfigs;
class CSoftCurrencyInflationHandler;
class CUiEntityVisual;
class CUserWeapons;
class IUserReward;
struct CPlayerAvatarsConfig;
struct CWeaponResourceConfig;

/// A card for a rifle: its icon and its name.
class CWeaponRewardCard final : public CMonoPanel
{
public:
    void Inject(const ServerData::CWeaponsConfigBase& weaponsConfig, const CUserWeapons& userWeapons,
                const OrvaneEngine::ITranslation& translation);

    // The weapon arrives together with the wanted visibility, so one call settles both; the avatar
    // card's Setup has no such flag.
    void Setup(ServerData::EValueEntity weapon, bool isVisible);
    void SetVisible(bool visible) override;
    void RefreshConfig(ServerData::EValueEntity weapon);
    bool IsActive() const { return _isActive; }
    // Null until a config has been set, so test the result before using it.
    const CWeaponResourceConfig* WeaponConfig() const { return _weaponConfig; }

private:
    Platform::CRef<OrvaneEngine::CUiComponentImage> _weaponIconImage;
    Platform::CRef<OrvaneEngine::CUiComponentText> _weaponNameText;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<const CUserWeapons> _userWeapons;
    Platform::CServiceRef<const OrvaneEngine::ITranslation> _translation;
    bool _isActive = false;
    // A plain pointer that owns nothing: the config must outlive its use through this card.
    const CWeaponResourceConfig* _weaponConfig = nullptr;

    // A new field that designers should tune has to be added to this list as well as declared; the
    // services, the flag and the config pointer are left out because they are runtime state.
    AUTHORED_FIELDS_EXTEND(CWeaponRewardCard, CMonoPanel, _weaponIconImage, _weaponNameText)
};

/// A card for a profile avatar; it can fade and slide out, and comes back to where it first stood.
class CAvatarRewardCard final : public CMonoPanel
{
public:
    // Stores the address and copies nothing, so pass a long-lived object and never a temporary,
    // which a const reference would also accept.
    void Inject(const CResourceConfigs& resourceConfigs) { _resourceConfigs = &resourceConfigs; }

    void Setup(ServerData::EValueEntity avatar);
    void SetVisible(bool visible) override;
    void SetIconVisible(bool visible);
    void RefreshConfig(ServerData::EValueEntity avatar);
    Platform::CTask<> PlayFadeSlideOutAsync(Platform::CCancellationToken token);
    bool IsActive() const { return _isActive; }
    const CPlayerAvatarsConfig* AvatarConfig() const { return _avatarConfig; }
    // Returns a reference, so unlike AvatarConfig it has no way to say that there is nothing to
    // return.
    Platform::CRectTransform& IconRectTransform() const;

private:
    Platform::CRef<OrvaneEngine::CUiComponentImage> _avatarIconImage;
    Platform::EEase _slideEase = Platform::EEase::InOutSine;
    Platform::EEase _fadeEase = Platform::EEase::InOutSine;
    // The sign carries the direction, so a positive value slides the opposite way from the
    // default.
    float _slideDistance = -100;
    // Slide and fade have separate durations and easings; the defaults are equal, 0.4 each, so the
    // two end together only while both values are kept in step.
    float _slideDuration = 0.4f;
    float _fadeDuration = 0.4f;

    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::vec2 _initialAnchoredPosition{0};
    // Needed beside the position because (0, 0) is a valid place to stand and cannot double as
    // "not captured yet".
    bool _isInitialPositionCaptured = false;
    const CPlayerAvatarsConfig* _avatarConfig = nullptr;
    bool _isActive = false;

    AUTHORED_FIELDS_EXTEND(CAvatarRewardCard, CMonoPanel, _avatarIconImage, _slideEase, _fadeEase, _slideDistance, _slideDuration,
                           _fadeDuration)
};

/// An avatar that flies from one rectangle to another, swelling as it leaves and making its landing place pulse.
class CAvatarParticleElement final : public CMonoPanel
{
public:
    void Inject(const CResourceConfigs& resourceConfigs) { _resourceConfigs = &resourceConfigs; }

    // Run takes the avatar's id on top of what RunAsync takes. Both rectangles come in by
    // reference, so the caller must keep them alive until the task has ended.
    Platform::CTask<> Run(Platform::CRectTransform& source, Platform::CRectTransform& destination, ServerData::EValueEntity avatar,
                          Platform::CCancellationToken token);
    /// The flight itself; a cancelled one ends at once, hidden, without an error.
    Platform::CTask<> RunAsync(Platform::CRectTransform& source, Platform::CRectTransform& destination, Platform::CCancellationToken token);
    void SetAvatarIcon(std::shared_ptr<const Platform::CSprite> sprite);
    void Hide();

protected:
    // Starts the element hidden, so that it does not sit in the layout before its first flight.
    void Awake() override { Hide(); }

private:
    Platform::CRef<OrvaneEngine::CUiComponentImage> _avatarImage;
    float _startScale = 1;
    float _scaleUpTarget = 1.4f;
    float _scaleUpDuration = 0.4f;
    Platform::EEase _scaleUpEase = Platform::EEase::OutBack;
    float _moveDuration = 1;
    Platform::EEase _moveEase = Platform::EEase::InOutSine;
    // Each overlap should stay shorter than the step it reaches into: by default 0.1 against a
    // scale-up of 0.4, and 0.3 against a move of 1.
    float _moveOverlapWithScaleUp = 0.1f;
    float _shrinkDuration = 0.75f;
    Platform::EEase _shrinkEase = Platform::EEase::InCubic;
    float _shrinkOverlapWithMove = 0.3f;
    float _destinationPulseScale = 1.26f;
    Platform::EEase _destinationPulseEase = Platform::EEase::InOutSine;
    float _destinationGrowEarlyStart = 0.1f;
    float _destinationShrinkBackDuration = 0.2f;
    // Shorter than the shrink-back duration of 0.2 by default; keep that relation when tuning
    // either value.
    float _destinationShrinkBackOverlap = 0.05f;

    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;

    AUTHORED_FIELDS_EXTEND(CAvatarParticleElement, CMonoPanel, _avatarImage, _startScale, _scaleUpTarget, _scaleUpDuration, _scaleUpEase,
                           _moveDuration, _moveEase, _moveOverlapWithScaleUp, _shrinkDuration, _shrinkEase, _shrinkOverlapWithMove,
                           _destinationPulseScale, _destinationPulseEase, _destinationGrowEarlyStart, _destinationShrinkBackDuration,
                           _destinationShrinkBackOverlap)
};

/// A claimable card for one reward of a reward list.
class CRewardCard final : public Platform::CComponent
{
public:
    void Inject(const CSoftCurrencyInflationHandler& inflationHandler, OrvaneEngine::IEventBus& eventBus);

    void SetReward(std::shared_ptr<IUserReward> reward);
    // Replaces the earlier action, so one is held at a time; an empty function clears it.
    void SetSuccessAction(std::function<void()> action) { _onSuccess = std::move(action); }
    void SetFailureAction(std::function<void()> action) { _onFailure = std::move(action); }
    // Writes the same field that content fills, and does no more than store it: the entity
    // returned by GetEntity is not rebuilt by this call.
    void OverrideModifiedEntity(ServerData::EEntityModificationSource source) { _modificationSource = source; }
    // Takes the place of an authored root, if there is one; the card stores the address and does
    // not own the rectangle.
    void OverrideParticlesRoot(Platform::CRectTransform& root) { _particlesRoot = &root; }
    void TryClaim();
    // Refers to the card's own pointer, which is null until an entity has been set. Copy the
    // shared_ptr to hold on to the entity after the card's changes.
    const std::shared_ptr<ServerData::IValueEntity>& GetEntity() const { return _modifiedEntity; }

private:
    Platform::CRef<CUiEntityVisual> _iconVisual;
    Platform::CRef<OrvaneEngine::CUiComponentText> _amountText;
    ServerData::EEntityModificationSource _modificationSource = ServerData::EEntityModificationSource::None;
    Platform::COptionalRef<Platform::CRectTransform> _particlesRoot;

    Platform::CServiceRef<const CSoftCurrencyInflationHandler> _inflationHandler;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    std::shared_ptr<IUserReward> _reward;
    std::shared_ptr<ServerData::IValueEntity> _modifiedEntity;
    std::function<void()> _onSuccess;
    std::function<void()> _onFailure;

    AUTHORED_FIELDS(CRewardCard, _iconVisual, _amountText, _modificationSource, _particlesRoot)
};

} // namespace Morvik
