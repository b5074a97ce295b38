/*
 * Offers the chest's animations in matching pairs: plain calls that set a look at once, and
 * awaitable ones that tween towards a look and take a cancellation token. A typical opening goes
 * through the key intro, the pulse, PrepareRewardReveal, the short wait and the reveal, with the
 * caller deciding the order. Scale multipliers and offsets in the tuning fields are relative to
 * the recorded initial pose, so the authored layout can change without retuning them. Besides the
 * tuning fields and part references, the object keeps just two pieces of runtime state: that pose
 * and the running shake or pulse.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Color.h"
#include "engine/configs/SerializableDictionary.h"
#include "data/values/EValueEntity.h"

#include <functional>
#include <optional>

namespace OrvaneEngine
{
class CTweener;
}

namespace Platform
{
class CRectTransform;
class CTransform;
class CUiImage;
class CUiMask;
} // namespace Platform

namespace Morvik
{

// A scoped enum without a stated type is based on int, so this declaration is enough to pass it by
// value; only the code that switches over it needs the enumerators.
enum class EChestRoomRewardIcon;

/// The animation kit of one chest of the chest room: its entrance, the key that opens it, the wobble, the glow and
/// the reward popping in, the multiplier ribbon, and the shake and pulse of a locked chest. Every timing and
/// strength is a tuning field. It runs on unscaled time, since the room opens over a result screen that stops the
/// game clock, and a cancelled animation stops where it stands unless it says otherwise.
class CChestRoomChestVisuals final : public Platform::CComponent
{
public:
    // Counts the wobbles without the final return to rest, which takes one more step of the same
    // length.
    static constexpr int OpeningPulseStepCount = 4;
    // Lower end of the random factor on each wobble; the upper end is 1, so a wobble keeps at
    // least 60 percent of its planned strength.
    static constexpr float OpeningPulseMinRandomness = 0.6f;

    void PrepareAppear();
    void FinishAppearInstant();
    // Call PrepareAppear first; from a wrapper already at scale 1 there is nothing to grow.
    Platform::CTask<> PlayAppearAsync(Platform::CCancellationToken token);

    /// Tints the glow with the colour of a currency, or with the fallback colour for one the table lacks.
    void SetGlowColor(ServerData::EValueEntity id);
    Platform::SColor GlowColorFor(ServerData::EValueEntity id) const;
    // Switches a separate tweener on or off. The cancellation tokens of the other animations do
    // not affect it.
    void SetGlowPulseActive(bool active);

    Platform::CTask<> PlayOpeningKeyIntroAsync(Platform::CCancellationToken token);
    Platform::CTask<> PlayOpeningPulseAsync(Platform::CCancellationToken token);
    // Needed after a completed key intro too, since that leaves the front key on screen.
    void ResetOpeningKeys();

    void PrepareRewardReveal(EChestRoomRewardIcon icon);
    Platform::CTask<> WaitBeforeRewardRevealAsync(Platform::CCancellationToken token);
    // Pass the same icon as to PrepareRewardReveal, or the image that was prepared is not the one
    // that appears.
    Platform::CTask<> PlayRewardRevealAsync(EChestRoomRewardIcon icon, Platform::CCancellationToken token);
    Platform::CTask<> PlayCountTabRevealAsync(Platform::CCancellationToken token);
    Platform::CTask<> PlayRewardCountUpAsync(int count, std::function<void(int)> onValue, Platform::CCancellationToken token);

    void SetRibbonRevealedInstant(bool revealed);
    Platform::CTask<> PlayRibbonRevealAsync(bool revealed, Platform::CCancellationToken token);
    // The one animation here that does not pass a cancellation on: it settles the ribbon and
    // returns normally.
    Platform::CTask<> PlayMultiplierCountUpAsync(int from, int to, std::function<void(int)> onValue, Platform::CCancellationToken token);

    void PlayLockedShake();
    Platform::CTask<> PlayIdlePulseAsync(Platform::CCancellationToken token);
    void StopLockedShake();
    /// Whether a shake or idle pulse is running.
    bool IsShaking() const;

protected:
    void Awake() override;

private:
    /// The looks recorded when the chest first woke, which every reset returns to.
    struct SInitialPose
    {
        Platform::vec3 RibbonScale{1};
        Platform::vec3 MultiplierTextScale{1};
        Platform::vec3 GlowScale{1};
        Platform::vec3 RewardIconScale{1};
        Platform::vec3 WeaponIconScale{1};
        Platform::vec3 AvatarIconScale{1};
        Platform::vec3 CountTabScale{1};
        Platform::vec2 ShakePosition{0};
        // The w component comes first, so this is the identity rotation.
        Platform::quat ShakeRotation{1, 0, 0, 0};
        Platform::vec3 ShakeScale{1};
        Platform::vec2 SideKeyPosition{0};
        Platform::vec3 SideKeyScale{1};
        Platform::vec2 FrontKeyPosition{0};
        Platform::quat FrontKeyRotation{1, 0, 0, 0};
    };

    // Reads every part it records, so the references must be assigned by then.
    void RecordInitialPose();
    bool PartsAlive() const;
    // Records the pose on first use if that has not happened yet, so it can be called before
    // Awake.
    const SInitialPose& Initial();
    void ResetShakeTarget();
    Platform::CUiImage& IconImage(EChestRoomRewardIcon icon) const;
    Platform::vec3 IconInitialScale(EChestRoomRewardIcon icon);

    // Glow.
    Platform::CRef<Platform::CUiImage> _glowFx;
    Platform::CRef<OrvaneEngine::CTweener> _glowPulseTweener;
    OrvaneEngine::CSerializableDictionary<ServerData::EValueEntity, Platform::SColor> _glowColorsByCurrency;
    // Used when the table has no entry for a currency. Only its red, green and blue count, because
    // SetGlowColor keeps the glow's current alpha.
    Platform::SColor _glowFallbackColor{1, 1, 1, 1};
    float _glowStartScaleMultiplier = 0.5f;
    // Relative to the authored scale: 1 ends the reveal at exactly the authored size.
    float _glowFinishScaleMultiplier = 1;
    float _glowStartAlpha = 0;
    float _glowFinishAlpha = 1;
    float _glowRevealDuration = 0.25f;
    Platform::EEase _glowRevealEase = Platform::EEase::OutBack;

    // Multiplier ribbon.
    Platform::CRef<Platform::CRectTransform> _multiplierRibbon;
    Platform::CRef<Platform::CRectTransform> _multiplierTextTransform;
    Platform::CRef<Platform::CUiMask> _ribbonMask;
    // Left padding of the mask while the ribbon is hidden; revealed means 0.
    float _ribbonHiddenPaddingLeft = 100;
    float _ribbonRevealDuration = 0.25f;
    Platform::EEase _ribbonRevealEase = Platform::EEase::OutSine;
    // Added to each axis, not multiplied: a ribbon authored at scale 2 grows to 2.15.
    float _ribbonScaleUpAmount = 0.15f;
    // Applies twice, once for growing and once for shrinking back.
    float _ribbonScaleDuration = 0.12f;
    // Multiplied, unlike the ribbon's amount: text authored at scale 2 grows to 2.5.
    float _ribbonTextScaleUpMultiplier = 1.25f;
    float _multiplierCountUpDuration = 0.35f;

    // Reward count.
    float _rewardCountUpDuration = 0.45f;

    // Appear.
    Platform::CRef<Platform::CRectTransform> _appearWrapper;
    float _appearDuration = 0.3f;
    Platform::EEase _appearEase = Platform::EEase::OutBack;

    // Shake.
    Platform::CRef<Platform::CRectTransform> _shakeTarget;
    // Shared by the move, turn and squash shakes, so the three end together.
    float _shakeDuration = 0.5f;
    int _shakeVibrato = 20;
    float _shakeRandomness = 45;
    bool _shakeFadeOut = true;
    float _shakeMoveStrengthX = 12;
    // In degrees, about the z axis.
    float _shakeRotationStrengthZ = 8;
    // For x and y; the z scale is not shaken.
    Platform::vec2 _shakeScaleStrength{0.08f, 0.08f};

    // Idle pulse.
    float _idlePulseScaleAmount = 0.06f;
    // Length of one beat, out and back. The idle pulse has two beats and so takes twice this time.
    float _idlePulseDuration = 0.5f;
    Platform::EEase _idlePulseEase = Platform::EEase::InOutSine;

    // Key.
    Platform::CRef<Platform::CUiImage> _fromSideKeyImage;
    Platform::CRef<Platform::CUiImage> _fromFrontKeyImage;
    // The side key starts at half its authored scale and grows to full size during the slide.
    float _keyScaleInStartMultiplier = 0.5f;
    // Added to the side key's authored position to give the end of its slide: a key authored at x
    // 50 stops at x 20.
    Platform::vec2 _keySlideOffset{-30, 0};
    float _keyIntroDuration = 0.2f;
    float _keyRotationAngleZ = -90;
    float _keyRotationDuration = 0.25f;

    // Opening pulse.
    float _openingPulseStrength = 0.15f;
    // Covers the whole wobble, including the return to rest.
    float _openingPulseDuration = 0.5f;

    // Reveal.
    float _revealStartDelay = 0.15f;

    // Reward icon.
    Platform::CRef<Platform::CUiImage> _rewardIconImage;
    Platform::CRef<Platform::CUiImage> _weaponRewardIconImage;
    Platform::CRef<Platform::CUiImage> _avatarRewardIconImage;
    float _rewardIconStartScaleMultiplier = 0.5f;
    float _rewardIconFinishScaleMultiplier = 1;
    float _rewardIconStartAlpha = 0;
    float _rewardIconFinishAlpha = 1;
    float _rewardIconRevealDuration = 0.25f;
    Platform::EEase _rewardIconRevealEase = Platform::EEase::OutBack;
    // Counted from the start of the reveal, not from the end of the glow, so the icon begins while
    // the glow is still growing.
    float _rewardIconStartDelay = 0.1f;

    // Count tab.
    Platform::CRef<Platform::CRectTransform> _rewardCountTabTransform;
    // Also counted from the start of the reveal. When the tab is revealed by itself the same delay
    // still applies.
    float _countTabStartDelay = 0.15f;
    float _countTabStartScaleMultiplier = 0.5f;
    float _countTabRevealDuration = 0.25f;
    Platform::EEase _countTabRevealEase = Platform::EEase::OutBack;

    /// The one running shake or idle pulse, so that each stops the other.
    std::optional<Platform::CSequence> _lockedShakeSequence;
    // Empty until the pose is recorded; read it through Initial, which fills it when needed.
    std::optional<SInitialPose> _initial;

    // Lists the part references and tuning values. The running sequence and the recorded pose are
    // left out because they are runtime state, not authored content.
    AUTHORED_FIELDS(CChestRoomChestVisuals, _glowFx, _glowPulseTweener, _glowColorsByCurrency, _glowFallbackColor,
                    _glowStartScaleMultiplier, _glowFinishScaleMultiplier, _glowStartAlpha, _glowFinishAlpha, _glowRevealDuration,
                    _glowRevealEase, _multiplierRibbon, _multiplierTextTransform, _ribbonMask, _ribbonHiddenPaddingLeft,
                    _ribbonRevealDuration, _ribbonRevealEase, _ribbonScaleUpAmount, _ribbonScaleDuration, _ribbonTextScaleUpMultiplier,
                    _multiplierCountUpDuration, _rewardCountUpDuration, _appearWrapper, _appearDuration, _appearEase, _shakeTarget,
                    _shakeDuration, _shakeVibrato, _shakeRandomness, _shakeFadeOut, _shakeMoveStrengthX, _shakeRotationStrengthZ,
                    _shakeScaleStrength, _idlePulseScaleAmount, _idlePulseDuration, _idlePulseEase, _fromSideKeyImage, _fromFrontKeyImage,
                    _keyScaleInStartMultiplier, _keySlideOffset, _keyIntroDuration, _keyRotationAngleZ, _keyRotationDuration,
                    _openingPulseStrength, _openingPulseDuration, _revealStartDelay, _rewardIconImage, _weaponRewardIconImage,
                    _avatarRewardIconImage, _rewardIconStartScaleMultiplier, _rewardIconFinishScaleMultiplier, _rewardIconStartAlpha,
                    _rewardIconFinishAlpha, _rewardIconRevealDuration, _rewardIconRevealEase, _rewardIconStartDelay,
                    _rewardCountTabTransform, _countTabStartDelay, _countTabStartScaleMultiplier, _countTabRevealDuration,
                    _countTabRevealEase)
};

} // namespace Morvik
