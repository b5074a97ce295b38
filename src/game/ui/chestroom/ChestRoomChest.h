#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/audio/AudioClip.h"
#include "engine/events/Event.h"

#include <memory>

namespace OrvaneEngine
{
class CUiButton;
class CUiComponentText;
class IAudioManager;
class ITranslation;
} // namespace OrvaneEngine

namespace Platform
{
class CCanvasGroup;
class CObject;
class CUiImage;
} // namespace Platform

namespace ServerData
{
class IValueEntity;
}

namespace Morvik
{

class CChestRoomChestVisuals;
class CChestRoomRewardIconProvider;

/// One chest of the chest room: locked with the multiplier ribbon of the next chest, or opened on the reward the
/// player model rolled for it. A tap on a locked chest goes to the room's menu, which decides whether a key opens
/// it; the chest itself only shows.
class CChestRoomChest final : public Platform::CComponent
{
public:
    void Inject(CChestRoomRewardIconProvider& rewardIconProvider, OrvaneEngine::IAudioManager& audioManager,
                OrvaneEngine::ITranslation& translation);
    /// Hooks the open button up; the chests' manager calls it once, when the room's menu is initialised.
    void Initialize();

    /// True from the moment the chest starts opening.
    bool IsUnlocked() const { return _isUnlocked; }
    /// The multiplier the label shows or is counting towards.
    int DisplayedMultiplier() const { return _displayedMultiplier; }
    /// Raised with this chest when the player taps it while it is locked.
    OrvaneEngine::CEvent<Platform::CRef<CChestRoomChest>>& Clicked() { return _clicked; }
    /// Where the reward's flight to the top bar starts.
    Platform::CRef<Platform::CObject> ParticleSource() const;

    void OnOpenClicked();
    void SetLocked(int multiplier);
    void SetMultiplierInstant(int multiplier);
    void SetMultiplierValue(int value);
    /// The animated change, left to run on its own.
    void SetMultiplier(int multiplier);
    Platform::CTask<> SetMultiplierAsync(int multiplier, Platform::CCancellationToken token);
    void PlayLockedShake();
    Platform::CTask<> PlayIdlePulseAsync(Platform::CCancellationToken token);

    /// Opens the chest on its reward: key, wobble, the opened look, then the reward pops in. A cancellation leaves
    /// the chest where it stands and reaches the caller.
    Platform::CTask<> SetUnlockedAsync(std::shared_ptr<ServerData::IValueEntity> reward, Platform::CCancellationToken token);
    void PrepareRewardContent(const std::shared_ptr<ServerData::IValueEntity>& reward);
    Platform::CTask<> PlayRewardRevealAsync(std::shared_ptr<ServerData::IValueEntity> reward, Platform::CCancellationToken token);

    void SetInteractable(bool interactable);
    void PrepareAppear();
    void FinishAppearInstant();
    Platform::CTask<> PlayAppearAsync(Platform::CCancellationToken token);

    CChestRoomChestVisuals& Visuals() const;

protected:
    void OnDestroy() override;

private:
    void ShowClosedLook(bool closed);
    void SetCountText(int count);
    void PlaySound(const std::shared_ptr<OrvaneEngine::CAudioClip>& clip);
    /// Cancels the running multiplier change and starts a source for the next one, linked to the token.
    Platform::CCancellationToken RenewMultiplierAnimation(Platform::CCancellationToken token);
    void CancelMultiplierAnimation();

    Platform::CRef<Platform::CCanvasGroup> _closedContentGroup;
    Platform::CRef<Platform::CCanvasGroup> _claimedContentGroup;
    Platform::CRef<OrvaneEngine::CUiComponentText> _multiplierText;
    Platform::CRef<Platform::CUiImage> _rewardIconImage;
    Platform::CRef<Platform::CUiImage> _weaponRewardIconImage;
    Platform::CRef<Platform::CUiImage> _avatarRewardIconImage;
    Platform::CRef<OrvaneEngine::CUiComponentText> _rewardCountText;
    Platform::CRef<Platform::CObject> _rewardCountTab;
    Platform::CRef<CChestRoomChestVisuals> _visuals;
    Platform::CRef<OrvaneEngine::CUiButton> _openButton;
    std::shared_ptr<OrvaneEngine::CAudioClip> _openingStartSound;
    std::shared_ptr<OrvaneEngine::CAudioClip> _lockedClickSound;
    std::shared_ptr<OrvaneEngine::CAudioClip> _openedSound;

    Platform::CServiceRef<CChestRoomRewardIconProvider> _rewardIconProvider;
    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audioManager;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;

    std::unique_ptr<Platform::CCancellationSource> _multiplierAnimationCts;
    int _displayedMultiplier = 0;
    bool _isUnlocked = false;
    bool _initialized = false;
    OrvaneEngine::CEvent<Platform::CRef<CChestRoomChest>> _clicked{"CChestRoomChest.Clicked"};

    AUTHORED_FIELDS(CChestRoomChest, _closedContentGroup, _claimedContentGroup, _multiplierText, _rewardIconImage, _weaponRewardIconImage,
                    _avatarRewardIconImage, _rewardCountText, _rewardCountTab, _visuals, _openButton, _openingStartSound, _lockedClickSound,
                    _openedSound)
};

} // namespace Morvik
