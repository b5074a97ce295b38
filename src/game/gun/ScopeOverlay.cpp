#include "game/gun/ScopeOverlay.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/events/EventBus.h"
#include "game/camera/GameCameraController.h"
#include "game/gun/EGunAnimatorState.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/LoadingSignals.h"

#include <algorithm>

namespace Morvik
{

REGISTER_COMPONENT(CScopeOverlay);

void CScopeOverlay::Inject(OrvaneEngine::IEventBus& eventBus, CGameCameraController* cameraController)
{
    _eventBus = &eventBus;
    _cameraController = cameraController;
}

void CScopeOverlay::Awake()
{
    // Hidden until the rifle is first raised.
    _canvas->SetEnabled(false);
}

void CScopeOverlay::Initialize()
{
    _eventBus->Subscribe(this, &CScopeOverlay::OnGunAnimateChanged);
    _eventBus->Subscribe(this, &CScopeOverlay::OnBulletTime);
    _eventBus->Subscribe(this, &CScopeOverlay::OnGameModeDeactivated);
    _eventBus->Subscribe(this, &CScopeOverlay::OnGameTimeScaleChanged);
    _eventBus->Subscribe(this, &CScopeOverlay::OnZoomSwitch);
}

void CScopeOverlay::OnZoomSwitch(const CZoomSwitchSignal& signal)
{
    // A press while the rifle rests at the eye finds it raised already: the gun stays in Aim, and the lens comes now.
    if (!signal.IsZoomIn || _raisedByPlayer)
    {
        return;
    }
    _raisedByPlayer = true;
    if (_atTheEye && _lensHold <= 0)
    {
        BringLens();
    }
}

void CScopeOverlay::OnGunAnimateChanged(const CGunAnimateChanged& signal)
{
    // Aim is reached only once the zoom has run its course; a shot and its bolt cycle keep the eye at the scope.
    // The rifle also rests in Aim when a mission starts, as the curtain lifts, before the player has raised it: the
    // lens waits for a raise of the player's own.
    if (signal.State == EGunAnimatorState::Zoom)
    {
        _raisedByPlayer = true;
    }
    else if (signal.State == EGunAnimatorState::Idle || signal.State == EGunAnimatorState::Reload)
    {
        _raisedByPlayer = false;
    }
    _lensLead = 0;
    if (signal.State == EGunAnimatorState::Zoom && _aiming)
    {
        // Raised again while the lens still covers the lowering: it stays, and the rifle goes back up unseen.
        _lensHold = 0;
        return;
    }
    // The rifle is kept out of sight from that rest until it is down: its back end would fill the view on the way.
    const bool restLowering = signal.State == EGunAnimatorState::Unzoom && _atTheEye && !_raisedByPlayer;
    _atTheEye = signal.State == EGunAnimatorState::Aim || signal.State == EGunAnimatorState::Shoot || restLowering;
    const bool aiming = _atTheEye && _raisedByPlayer;
    if (signal.State == EGunAnimatorState::Unzoom && _aiming)
    {
        // Lowering starts with the eyepiece at the eye: shown then, the rifle's back end and lens would fill the side
        // of the view. The lens stays until the rifle has dropped clear, and the rifle comes into sight on its way down.
        _lensHold = LensHoldOnUnzoom;
        return;
    }
    _lensHold = 0;
    if (signal.State == EGunAnimatorState::Zoom)
    {
        // The rifle comes up in sight until its eyepiece nears the eye; the lens takes over from there.
        _lensLead = LensLeadOnZoom;
    }
    if (aiming && !_aiming)
    {
        BringLens();
        return;
    }
    _aiming = aiming;
    Refresh();
}

void CScopeOverlay::BringLens()
{
    _lensLead = 0;
    _atTheEye = true;
    _aiming = true;
    _fade = LensFadeIn;
    Refresh();
    PaintShade();
}

float CScopeOverlay::LensShade() const
{
    return _shown ? LensShadeAtStart * _fade / LensFadeIn : 0.0f;
}

void CScopeOverlay::PaintShade()
{
    if (_shade)
    {
        _shade->SetColor(_shade->Color().WithAlpha(LensShade()));
    }
}

float CScopeOverlay::GameSeconds() const
{
    // The rifle's clips run on game time on the real clock, so the lens keeps to them: it slows in the kill camera and
    // stands still when the game stops, but not with the engine's clock, which the kill camera slows for its physics.
    return Platform::CScheduler::Current().UnscaledDeltaTime() * _gameTimeScale;
}

void CScopeOverlay::Update()
{
    if (_shown)
    {
        // The lens's place on the screen follows the layout, which a change of the window's size moves.
        LimitViewToLens();
    }
    const float seconds = GameSeconds();
    if (_fade > 0)
    {
        _fade = std::max(0.0f, _fade - seconds);
        PaintShade();
    }
    if (_lensLead > 0)
    {
        _lensLead -= seconds;
        if (_lensLead <= 0 && _raisedByPlayer)
        {
            BringLens();
        }
    }
    if (_lensHold <= 0)
    {
        return;
    }
    // The hold runs on the clock of the view's zoom-out, so the two end together.
    _lensHold -= seconds;
    if (_lensHold <= 0)
    {
        _lensHold = 0;
        _aiming = false;
        _atTheEye = false;
        Refresh();
    }
}

void CScopeOverlay::OnBulletTime(const CBulletTimeSignal& signal)
{
    _bulletTime = signal.IsActive;
    Refresh();
}

void CScopeOverlay::OnGameTimeScaleChanged(const CGameTimeScaleChangedSignal& signal)
{
    _gameTimeScale = signal.NewTimeScale;
}

void CScopeOverlay::OnGameModeDeactivated(const CGameModeDeactivatedSignal& /*signal*/)
{
    _aiming = false;
    _atTheEye = false;
    _raisedByPlayer = false;
    _bulletTime = false;
    _lensHold = 0;
    _lensLead = 0;
    _fade = 0;
    Refresh();
}

void CScopeOverlay::Refresh()
{
    // The rifle's states during the kill camera's flight are not the player's: told once it hands back.
    if (!_bulletTime && _aiming != _toldAiming)
    {
        _toldAiming = _aiming;
        _eventBus->Send(CScopeLensSignal(_aiming));
    }
    // The rifle stays out of sight while the eye is at the scope, the kill camera included: the game's camera is off
    // then, but a mission that ends with the flight takes its still from that camera as it hands back, before the
    // lens comes back, and the rifle at the eye would fill the picture behind the result.
    if (_cameraController)
    {
        _cameraController->SetWeaponVisible(!_aiming && !_atTheEye);
    }
    const bool shown = _aiming && !_bulletTime;
    if (shown == _shown)
    {
        return;
    }
    _shown = shown;
    _canvas->SetEnabled(shown);
    LimitViewToLens();
}

void CScopeOverlay::LimitViewToLens()
{
    Platform::CCamera* camera = _shown && _cameraController ? &_cameraController->BaseCamera() : _limitedCamera.Get();
    if (!camera)
    {
        return;
    }
    if (!_shown || !_lens)
    {
        camera->SetSeenArea(std::nullopt);
        _limitedCamera = nullptr;
        return;
    }
    const Platform::SRect screen = _canvas->RootCanvas().Object().RequireComponent<Platform::CRectTransform>().WorldRect();
    const Platform::SRect lens = _lens->WorldRect();
    if (screen.Size.x <= 0 || screen.Size.y <= 0)
    {
        return;
    }
    const Platform::vec2 low = (lens.Min - screen.Min) / screen.Size;
    camera->SetSeenArea(Platform::vec4(low, lens.Size / screen.Size));
    _limitedCamera = camera;
}

void CScopeOverlay::OnDisable()
{
    // Whatever takes the overlay away, the view is whole again.
    if (Platform::CCamera* camera = _limitedCamera.Get())
    {
        camera->SetSeenArea(std::nullopt);
    }
    _limitedCamera = nullptr;
}

} // namespace Morvik
