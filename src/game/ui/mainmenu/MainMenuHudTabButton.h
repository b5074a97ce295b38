#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/input/EventSystem.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "game/ui/tabs/TabButton.h"

#include <memory>

namespace OrvaneEngine
{
class CEventSystem;
class ICtsProvider;
class IEventBus;
class IMenuManager;
struct CMenuCloseStartSignal;
struct CMenuOpenStartSignal;
} // namespace OrvaneEngine

namespace Platform
{
class CCancellationSource;
}

namespace Morvik
{

class CInputLock;
class IRemoteConfig;
class IUnlockConditionManager;

/// A tab of the main menu's bar: the selected tab's icon grows and a glow fades in behind it; a locked tab shows a
/// lock, and a press on it names the level that opens it or shakes the lock. While the contracts menu is open over
/// the main menu the selected tab looks unselected, and a press on it closes that menu.
class CMainMenuHudTabButton final : public CTabButton
{
public:
    CMainMenuHudTabButton();
    ~CMainMenuHudTabButton() override;

    void Inject(OrvaneEngine::IAudioManager* audioManager, IUnlockConditionManager& unlockConditionManager, IRemoteConfig& remoteConfig,
                OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::ICtsProvider& ctsProvider,
                OrvaneEngine::IEventBus& eventBus);

    void Initialize(int id, std::function<void(CTabButton&)> onClick) override;
    void Select() override;
    void UnSelect() override;
    void Lock() override;
    void Unlock() override;
    void OnFailedOpenTab() override;
    void ProcessClick() override;

    void SetIconBaseScaleMultiplier(float multiplier);
    void RefreshIconScale();

protected:
    void Awake() override;

private:
    void OnMenuOpenStart(const OrvaneEngine::CMenuOpenStartSignal& signal);
    void OnMenuCloseStart(const OrvaneEngine::CMenuCloseStartSignal& signal);
    Platform::CTask<> PlaySelect(Platform::CCancellationToken token);
    Platform::CTask<> PlayLockReaction(Platform::CCancellationSource* source);
    /// A tooltip naming the level at which this locked tab opens, when its feature has one.
    bool TryShowUnlockLevelTooltip();
    void SetGlowAlpha(float alpha) const;
    void ResetLock();

    Platform::CRef<Platform::CCanvasGroup> _lockCG;
    Platform::CRef<Platform::CCanvasGroup> _unlockCG;
    Platform::CRef<Platform::CRectTransform> _lockTransform;
    bool _isLeagueTabButton = false;
    bool _isPerksTabButton = false;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _glowImage;
    Platform::CRef<Platform::CRectTransform> _iconTransform;
    float _selectIconScale = 1.18f;
    float _shakeDuration = 0.3f;
    Platform::vec3 _shakeStrength{14, 6, 0};
    int _shakeVibrato = 10;

    Platform::vec2 _initialLockPosition{};
    Platform::vec3 _initialIconScale{1, 1, 1};
    Platform::vec3 _iconBaseScale{1, 1, 1};
    bool _isIconScaledUp = false;
    std::unique_ptr<Platform::CCancellationSource> _selectableCts;
    std::unique_ptr<Platform::CCancellationSource> _lockShakeCts;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<IUnlockConditionManager> _unlockConditionManager;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    std::unique_ptr<CInputLock> _inputLock;
    bool _isContractsHolder = false;

    AUTHORED_FIELDS_EXTEND(CMainMenuHudTabButton, CTabButton, _lockCG, _unlockCG, _lockTransform, _isLeagueTabButton, _isPerksTabButton,
                           _glowImage, _iconTransform, _selectIconScale, _shakeDuration, _shakeStrength, _shakeVibrato)
};

} // namespace Morvik
