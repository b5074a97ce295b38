#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/ui/Color.h"
#include "engine/audio/AudioClip.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/contracts/toasts/ToastTouchLock.h"
#include "game/ui/widgets/MonoPanel.h"

#include <memory>

namespace OrvaneEngine
{
class CUiSpriteSwapper;
class CEventSystem;
class IAudioManager;
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Platform
{
class CRectTransform;
class CSlider;
} // namespace Platform

namespace Morvik
{

class CContract;
class CEntityCurrencyReward;
class CUser;

/// One pending contract toast: the player model's own contract, so the toast shows its current progress, and the
/// progress it had before the change that queued it.
class CContractNotifyData final
{
public:
    CContractNotifyData(std::shared_ptr<CContract> data, int prevProgress);

    const std::shared_ptr<CContract>& Contract() const { return _data; }
    int PrevProgress() const { return _prevProgress; }
    bool CanClaim() const;
    int MaxProgress() const;
    int CurrentProgress() const;
    std::string GetGuid() const;
    float GetProgressPercent() const;

private:
    std::shared_ptr<CContract> _data;
    int _prevProgress;
};

/// The toast's card over the main menu: a contract's description, reward and progress, in the daily or weekly colours
/// and frame. The bar and the count run up as it shows, and a finished contract's claim button pops in. A tap leads to
/// the contracts menu on that contract's tab.
class CContractNotifyCard final : public CMonoPanel, public OrvaneEngine::OrvaneFramework::IConstructable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ITranslation& translation, CUser& user,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::CEventSystem& eventSystem);
    void Construct() override;

    void Repaint(const CContractNotifyData& data);
    /// Slides in from 100 units higher, then counts the progress up.
    Platform::CTask<> PlayShowAnimation();
    Platform::CTask<> PlayHideAnimation();
    void UpdateProgress(int progress);
    bool CanClaim() const { return _data && _data->CanClaim(); }
    /// Puts the card away at once, without a touch.
    void HideNow();
    void ProcessGotoAction();

private:
    Platform::CRef<OrvaneEngine::CUiSpriteSwapper> _frameSwapper;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _cardImage;
    Platform::CRef<OrvaneEngine::CUiComponentText> _descriptionText;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _rewardFrameImage;
    Platform::CRef<CEntityCurrencyReward> _reward;
    Platform::SColor _dailyRewardColor{0.239f, 0.608f, 1, 1};
    Platform::SColor _dailyCardBgColor{0.106f, 0.165f, 0.247f, 1};
    Platform::SColor _weeklyRewardColor{0.659f, 0.424f, 1, 1};
    Platform::SColor _weeklyCardBgColor{0.165f, 0.122f, 0.255f, 1};
    Platform::CRef<Platform::CSlider> _progressSlider;
    Platform::CRef<OrvaneEngine::CUiComponentText> _progressText;
    Platform::CRef<Platform::CObject> _buttonContainer;
    Platform::CRef<OrvaneEngine::CUiButton> _claimGotoButton;
    Platform::CRef<OrvaneEngine::CUiButton> _cardGotoButton;
    /// Rings as the card slides in.
    std::shared_ptr<OrvaneEngine::CAudioClip> _showSound;
    /// The claim button's rect, which pops in for a finished contract.
    Platform::CRef<Platform::CRectTransform> _gotoButtonRectTransform;

    std::shared_ptr<CContractNotifyData> _data;
    Platform::CTask<> _countUp;
    CToastTouchLock _touchLock;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audioManager;

    AUTHORED_FIELDS_EXTEND(CContractNotifyCard, CMonoPanel, _frameSwapper, _cardImage, _descriptionText, _rewardFrameImage, _reward,
                           _dailyRewardColor, _dailyCardBgColor, _weeklyRewardColor, _weeklyCardBgColor, _progressSlider, _progressText,
                           _buttonContainer, _claimGotoButton, _cardGotoButton, _showSound)
};

} // namespace Morvik
