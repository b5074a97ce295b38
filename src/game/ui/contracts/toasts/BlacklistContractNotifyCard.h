#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"
#include "engine/audio/AudioClip.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/contracts/toasts/ToastTouchLock.h"
#include "game/ui/widgets/MonoPanel.h"

#include <memory>
#include <string>

namespace OrvaneEngine
{
class CEventSystem;
class IAudioManager;
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Platform
{
class CUiParticleEmitter;
}

namespace ServerData
{
enum class EContractId : int;
}

namespace Morvik
{

class CBlacklistNotifyCardAnimator;
class CContract;
class CUser;
class IGameModeManager;

/// One completed side contract waiting for its toast, and whether it was completed while the mission still ran.
class CBlacklistContractNotifyData final
{
public:
    CBlacklistContractNotifyData(std::shared_ptr<CContract> contract, bool isRealtime);

    const std::shared_ptr<CContract>& Contract() const { return _contract; }
    bool IsRealtime() const { return _isRealtime; }
    /// The mission it was done in has ended: it waits for a quiet main menu from now on.
    void EndRealtime() { _isRealtime = false; }
    ServerData::EContractId ContractId() const;
    std::string GetGuid() const;

private:
    std::shared_ptr<CContract> _contract;
    bool _isRealtime;
};

/// The toast of a completed side contract: its task with a stamp that pops in. Over the main menu a tap opens the
/// running event: the blacklist's own menu, or the contracts menu's event tab for any other event. Over a mission it
/// takes no touch at all.
class CBlacklistContractNotifyCard final : public CMonoPanel, public OrvaneEngine::OrvaneFramework::IConstructable
{
public:
    void Inject(IGameModeManager& gameModeManager, OrvaneEngine::ITranslation& translation, OrvaneEngine::IEventBus& eventBus, CUser& user,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::CEventSystem& eventSystem);
    void Construct() override;

    void Repaint(const CBlacklistContractNotifyData& data);
    /// Whether the card takes touches: only over the main menu.
    void ApplyModeInteractivity(bool isMainMenu);
    void SetRaycastTargets(bool enabled);
    /// Fades and slides in from its offset; cut short, it is put away where the next show starts.
    Platform::CTask<> PlayShowAnimation(Platform::CCancellationToken token);
    Platform::CTask<> PlayHideAnimation(Platform::CCancellationToken token);
    void PlayParticles();
    void StopParticles();
    /// Puts the card away at once, without a touch.
    void HideNow();
    void ProcessGotoAction();

    bool IsButtonInteractable() const;
    const Platform::vec2& TargetAnchoredPosition() const { return _targetAnchoredPosition; }

private:
    Platform::CRef<OrvaneEngine::CUiComponentImage> _cardImage;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _iconImage;
    Platform::CRef<OrvaneEngine::CUiComponentText> _descriptionText;
    Platform::CRef<OrvaneEngine::CUiButton> _cardGotoButton;
    Platform::COptionalRef<CBlacklistNotifyCardAnimator> _innerAnimator;
    Platform::COptionalRef<Platform::CUiParticleEmitter> _particle;
    Platform::vec2 _slideInOffset{0, 100};
    Platform::vec2 _slideOutOffset{0, 0};
    float _slideInDuration = 0.2f;
    float _slideOutDuration = 0.2f;
    Platform::EEase _slideInEase = Platform::EEase::InOutSine;
    Platform::EEase _slideOutEase = Platform::EEase::InOutSine;
    float _fadeInDuration = 0.2f;
    float _fadeOutDuration = 0.2f;
    Platform::EEase _fadeInEase = Platform::EEase::InOutSine;
    Platform::EEase _fadeOutEase = Platform::EEase::InOutSine;
    /// Rings as the card slides in.
    std::shared_ptr<OrvaneEngine::CAudioClip> _showSound;

    Platform::vec2 _targetAnchoredPosition{0};
    std::shared_ptr<CBlacklistContractNotifyData> _data;
    CToastTouchLock _touchLock;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audioManager;

    AUTHORED_FIELDS_EXTEND(CBlacklistContractNotifyCard, CMonoPanel, _cardImage, _iconImage, _descriptionText, _cardGotoButton,
                           _innerAnimator, _particle, _slideInOffset, _slideOutOffset, _slideInDuration, _slideOutDuration, _slideInEase,
                           _slideOutEase, _fadeInDuration, _fadeOutDuration, _fadeInEase, _fadeOutEase, _showSound)
};

} // namespace Morvik
