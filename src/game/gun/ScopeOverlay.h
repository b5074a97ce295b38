#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CCamera;
class CCanvas;
class CRectTransform;
class CUiImage;
} // namespace Platform

namespace Morvik
{

class CGameCameraController;
struct CBulletTimeSignal;
struct CGameModeDeactivatedSignal;
struct CGameTimeScaleChangedSignal;
struct CGunAnimateChanged;
struct CZoomSwitchSignal;

/// The view through the scope: the lens, its rim and the reticle over the world while the rifle is raised and aimed.
/// The rifle itself is hidden meanwhile, as the eye is at the eyepiece; the kill camera takes the lens away.
class CScopeOverlay final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, CGameCameraController* cameraController);
    void Initialize() override;

    bool IsShown() const { return _shown; }
    /// How long the lens stays after the rifle starts to lower: the unzoom clip has taken the eyepiece off the eye by then.
    static constexpr float LensHoldOnUnzoom = 0.1f;
    /// How far into the raise the eyepiece nears the eye: from there the zoom clip's rifle, its lens and reticle would
    /// fill the view, so the lens takes over while the rifle finishes its way up unseen.
    static constexpr float LensLeadOnZoom = 0.14f;
    /// How long the view through the lens takes to clear once the lens comes, as the eye settles at the eyepiece.
    static constexpr float LensFadeIn = 0.18f;
    /// How dark the view through the lens is as it comes: dim enough to soften the step from the bright world, not so
    /// dark that the view goes black for a moment.
    static constexpr float LensShadeAtStart = 0.7f;
    /// How dark the view through the lens still is, from LensShadeAtStart as it comes to 0 once it has cleared.
    float LensShade() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void OnGunAnimateChanged(const CGunAnimateChanged& signal);
    void OnBulletTime(const CBulletTimeSignal& signal);
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);
    void OnGameTimeScaleChanged(const CGameTimeScaleChangedSignal& signal);
    void OnZoomSwitch(const CZoomSwitchSignal& signal);
    void Refresh();
    /// Seconds of the rifle's animation this frame: game time on the real clock (see Update).
    float GameSeconds() const;
    /// The lens comes now, its view clearing from dark.
    void BringLens();
    void PaintShade();
    /// While the lens is shown, the world is drawn only behind it: the mask around it is opaque.
    void LimitViewToLens();

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CGameCameraController> _cameraController;
    Platform::CRef<Platform::CCanvas> _canvas;
    Platform::CRef<Platform::CRectTransform> _lens;
    /// Covers the lens, fading out as it comes.
    Platform::COptionalRef<Platform::CUiImage> _shade;
    /// The camera whose drawing is kept to the lens.
    Platform::CRef<Platform::CCamera> _limitedCamera;
    bool _aiming = false;
    /// The rifle in a state with the eyepiece at the eye, whoever brought it there.
    bool _atTheEye = false;
    /// The player raised the scope since the rifle last came down.
    bool _raisedByPlayer = false;
    /// The eye at the scope as last told to the bus.
    bool _toldAiming = false;
    bool _bulletTime = false;
    bool _shown = false;
    float _lensHold = 0;
    /// Counts down the raise to where the lens takes over.
    float _lensLead = 0;
    float _fade = 0;
    float _gameTimeScale = 1;

    AUTHORED_FIELDS(CScopeOverlay, _canvas, _lens, _shade)
};

} // namespace Morvik
