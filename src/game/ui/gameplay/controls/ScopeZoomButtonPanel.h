#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/events/EventHandlers.h"
#include "platform/ui/graphics/UiGraphic.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"

#include <string>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CMissionId;
class CScopeZoomConfig;
} // namespace ServerData

namespace Morvik
{

class CUser;
class IGameModeManager;
class IRemoteConfig;
struct CGameModeActivatedSignal;
struct CGlobalVariableChangedSignal;
struct CLoadingScreenHiddenSignal;
struct CMissionEndSignal;
struct CScopeZoomWheelSignal;
struct CZoomSwitchSignal;

/// The scope's magnification button: each tap steps to the next level (1x, 2x, 3x, then 1x), which the player keeps
/// across missions. A touch released over it fires no shot. In the missions that teach it, a hand points at it once.
/// On a desktop the mouse wheel steps the same levels, up to zoom in and down to zoom out, stopping at either end.
class CScopeZoomButtonPanel final : public Platform::CComponent,
                                    public Platform::IPointerEnterHandler,
                                    public Platform::IPointerExitHandler,
                                    public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(ServerData::CScopeZoomConfig& scopeZoomConfig, IGameModeManager& gameModeManager, IRemoteConfig& remoteConfig,
                OrvaneEngine::IEventBus& eventBus, CUser& user);
    void Initialize() override;
    void OnPointerEnter(Platform::SPointerEventData& data) override;
    void OnPointerExit(Platform::SPointerEventData& data) override;

    void RefreshEnabledState();
    int GetCurrentLevel() const;
    bool IsEnabled() const { return _isEnabled; }
    static std::string FormatDisplayMultiplier(float multiplier);
    static std::string GetMissionToken(const ServerData::CMissionId& missionId);

private:
    void SetHovered(bool hovered);
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);
    void OnLoadingScreenHidden(const CLoadingScreenHiddenSignal& signal);
    void OnGlobalVariableChanged(const CGlobalVariableChangedSignal& signal);
    void OnMissionEnd(const CMissionEndSignal& signal);
    void OnZoomSwitch(const CZoomSwitchSignal& signal);
    void OnZoomWheel(const CScopeZoomWheelSignal& signal);
    void RefreshLevelText();
    void OnZoomButtonClick();
    /// What a tap and the wheel both do: keep the level, have the scope show it and take the hand away.
    void SelectLevel(int level);
    void TryActivateHand();
    void TryHideHand();
    bool WasHandShown(const ServerData::CMissionId& missionId) const;
    void MarkHandShown(const ServerData::CMissionId& missionId);

    Platform::CRef<OrvaneEngine::CUiButton> _zoomButton;
    Platform::CRef<OrvaneEngine::CUiComponentText> _levelText;
    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    Platform::vec2 _tutorialHandOffset{0};

    Platform::CServiceRef<ServerData::CScopeZoomConfig> _scopeZoomConfig;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    bool _isHandActive = false;
    bool _isHovered = false;
    bool _isEnabled = false;
    /// The wheel's turn not yet taken as a step: a touchpad sends fractions of a notch.
    float _wheelNotches = 0;

    AUTHORED_FIELDS(CScopeZoomButtonPanel, _zoomButton, _levelText, _canvasGroup, _tutorialHandOffset)
};

} // namespace Morvik
