#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/events/EventHandlers.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/input/InputLock.h"
#include "game/input/InputPinchHandler.h"
#include "game/input/TouchesDb.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"

#include <memory>
#include <optional>

namespace OrvaneEngine
{
class CEventSystem;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

struct CArmoryContentVisibleChangedSignal;
struct CBlockDragInputRequest;
struct CGameModeLoadStartedSignal;
struct CGameModeLoadedSignal;
struct CLoadingScreenHiddenSignal;
struct CScopeZoomButtonHoverSignal;
struct CTutorialCanceledSignal;
struct CTutorialCompletedSignal;
struct CTutorialStartedSignal;
struct CUnzoomButtonHoverSignal;
struct CUnzoomRequestSignal;

/// Turns touches on the full-screen touch surface into the game's input signals: the start and end of a touch,
/// the drag of one finger and the pinch of two. Nothing else reads touches; a touch on a button or a menu, or one that
/// an input lock filters out, never gets here, and the mouse wheel only where it would. The wheel is the pinch of the
/// viewers on a desktop; in a mission it steps the scope's magnification instead.
class CTouchInput final : public Platform::CComponent,
                          public OrvaneEngine::OrvaneFramework::IConstructable,
                          public OrvaneEngine::OrvaneFramework::IInitializable,
                          public Platform::IInitializePotentialDragHandler,
                          public Platform::IPointerDownHandler,
                          public Platform::IPointerUpHandler,
                          public Platform::IDragHandler,
                          public Platform::IScrollHandler
{
public:
    /// How many screen pixels of pinch one notch of the mouse wheel stands for.
    static constexpr float WheelPinchPixels = 40.0f;
    static constexpr float SmoothTime = 0.01f;

    CTouchInput();
    ~CTouchInput() override;

    /// The input system is optional: tests feed pointers themselves. Without the registry of named controls the
    /// first mission's lock leaves only the touch surface itself touchable.
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IEventBus& eventBus, Platform::CInputSystem* inputSystem,
                ITutorialRectsProvider* rectsProvider = nullptr);
    void Construct() override;
    void Initialize() override;

    void OnInitializePotentialDrag(Platform::SPointerEventData& data) override;
    void OnPointerDown(Platform::SPointerEventData& data) override;
    void OnPointerUp(Platform::SPointerEventData& data) override;
    void OnDrag(Platform::SPointerEventData& data) override;
    /// The wheel over the surface itself: the UI routes it here only past the menus, the HUD's controls and the locks.
    void OnScroll(Platform::SPointerEventData& data) override;

    /// The per-frame work: the drag update, then the release check. Update calls it with the frame's delta.
    void Step(float deltaTime, bool anyPointerHeld);

    bool IsDragging() const { return _isDragging; }
    const CTouchesDb& Touches() const { return _touchesDb; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnBlockDragInput(const CBlockDragInputRequest& request);
    void OnTutorialStarted(const CTutorialStartedSignal& signal);
    void OnTutorialCompleted(const CTutorialCompletedSignal& signal);
    void OnTutorialCanceled(const CTutorialCanceledSignal& signal);
    void OnArmoryContentVisibleChanged(const CArmoryContentVisibleChangedSignal& signal);
    void OnGameModeLoadStarted(const CGameModeLoadStartedSignal& signal);
    void OnLoadingScreenHidden(const CLoadingScreenHiddenSignal& signal);
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    void OnUnzoomButtonHover(const CUnzoomButtonHoverSignal& signal);
    void OnScopeZoomButtonHover(const CScopeZoomButtonHoverSignal& signal);
    void OnUnzoomRequest(const CUnzoomRequestSignal& signal);
    void OnWheel(float notches);
    Platform::CTask<> AllowTutorialButtons();
    void UpdateDrag(float deltaTime);
    void CheckRelease(bool anyPointerHeld);
    /// Ends the drag. A release behind a block or a loading screen must not fire a shot.
    void SendTouchEnd(bool suppressShot);
    bool IsShootSuppressedByHover() const { return _isUnzoomButtonHovered || _isScopeZoomButtonHovered; }
    bool IsIgnoringTouches() const { return _inputBlocked || _loadingScreen; }

    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<ITutorialRectsProvider> _rectsProvider;
    Platform::CServiceRef<Platform::CInputSystem> _inputSystem;
    CTouchesDb _touchesDb;
    CInputPinchHandler _pinchHandler{_touchesDb};
    std::shared_ptr<CInputLock::CAllowedObjects> _overTutorialAllowedTransforms = std::make_shared<CInputLock::CAllowedObjects>();
    std::optional<CInputLock> _inputLock;
    std::optional<CInputLock> _overTutorialInputLock;
    bool _isDragging = false;
    bool _inputBlocked = false;
    bool _loadingScreen = true;
    bool _isGamePlay = false;
    bool _isUnzoomButtonHovered = false;
    bool _isScopeZoomButtonHovered = false;
    float _dpiCoef = 1.0f;
    int _defaultPixelDragThreshold = 0;
    Platform::vec2 _newPosition{0.0f};
    Platform::vec2 _lastPosition{0.0f};
    Platform::vec2 _tempVelocity{0.0f};
};

} // namespace Morvik
