/*
 * Turns a touch held near a side edge into a sideways scroll and lights the image of the edge in
 * use. Separate handlers take the start, movement and end of a touch, while Tick does the
 * per-frame work; they meet in the shared touch state, the hold timer of each side and the current
 * speed. The services arrive through Inject, so it has to run before Initialize.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Color.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"

namespace OrvaneEngine
{
// Forward declarations are enough here because the header uses these types through references and
// ref wrappers; code that calls into them needs the full definitions.
class IEventBus;
}

namespace Platform
{
class CRectTransform;
class CUiImage;
} // namespace Platform

namespace Morvik
{

class IRemoteConfig;
struct CDragUpdateSignal;
struct CTouchInputEndSignal;
struct CTouchInputStartSignal;

/// Holding a finger near the left or right edge of the mission's view keeps turning the view that way: after a
/// short hold it sends a horizontal movement every frame, speeding up to a steady pace, and lights that edge.
/// Switched on by the remote configuration.
class CEdgeScrollZone final : public Platform::CComponent,
                              public OrvaneEngine::OrvaneFramework::IInitializable,
                              public OrvaneEngine::OrvaneFramework::ITickable
{
public:
    void Inject(IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;
    void Tick() override;

    bool IsSwitchedOn() const { return _isEnabled; }
    bool IsActiveLeft() const { return _isActiveLeft; }
    bool IsActiveRight() const { return _isActiveRight; }
    float CurrentScrollSpeed() const { return _currentScrollSpeed; }

protected:
    void OnDisable() override;

private:
    void OnTouchStart(const CTouchInputStartSignal& signal);
    void OnDragUpdate(const CDragUpdateSignal& signal);
    void OnTouchEnd(const CTouchInputEndSignal& signal);
    void ResetScroll();
    void SetActive(bool left, bool right);
    void Fade(bool left, bool fadeIn);
    // The image comes in by reference, so it has to outlive the returned task, which holds no copy
    // of it.
    Platform::CTask<> FadeImage(OrvaneEngine::CUiComponentImage& image, float target, Platform::EEase ease);
    void CreateDebugOverlays();

    // The tunable values come first: the fields down to _debugColorActive are listed in
    // AUTHORED_FIELDS, and those after it are runtime state that is not.
    float _zoneWidthPercent = 0.25f;
    float _scrollSpeedX = 500;
    float _scrollSmoothTime = 0.25f;
    float _edgeZoneActivationTimeThreshold = 0.1f;
    float _fadeDuration = 0.5f;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _leftZoneImage;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _rightZoneImage;
    bool _showDebugInGame = true;
    Platform::SColor _debugColorIdle{0, 1, 0, 0.15f};
    Platform::SColor _debugColorActive{1, 0.3f, 0, 0.3f};

    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    // Starts false, so IsSwitchedOn answers no until the component has been set up.
    bool _isEnabled = false;
    bool _isTouchDown = false;
    Platform::vec2 _touchPosition{0};
    float _leftZoneTimer = 0;
    float _rightZoneTimer = 0;
    float _currentScrollSpeed = 0;
    bool _isActiveLeft = false;
    bool _isActiveRight = false;
    bool _isUiActiveLeft = false;
    bool _isUiActiveRight = false;
    // One task per side, so a fade on the left can be replaced without disturbing one on the
    // right.
    Platform::CTask<> _leftFade;
    Platform::CTask<> _rightFade;
    Platform::CRef<Platform::CUiImage> _leftDebugImage;
    Platform::CRef<Platform::CUiImage> _rightDebugImage;

    // A new tunable has to be named here as well as declared above.
    AUTHORED_FIELDS(CEdgeScrollZone, _zoneWidthPercent, _scrollSpeedX, _scrollSmoothTime, _edgeZoneActivationTimeThreshold, _fadeDuration,
                    _leftZoneImage, _rightZoneImage, _showDebugInGame, _debugColorIdle, _debugColorActive)
};

} // namespace Morvik
