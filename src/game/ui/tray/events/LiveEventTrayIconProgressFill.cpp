/*
 * Turns the player's event points into the drawn length and color of a bar. Signals choose between
 * two ways of changing it: Animate grows it through a tween, while Settle stops all motion and
 * jumps. The tween moves the fill by way of DrawFill, and Update separately blends the pulse
 * color. Update is needed only during a pulse, so Animate enables the component, and Update itself
 * or Settle disables it again. Initialize has to read the image's material name before the first
 * DrawFill, which may clear it.
 */
#include "game/ui/tray/events/LiveEventTrayIconProgressFill.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/graphics/UiMaterial.h"
#include "engine/events/EventBus.h"
#include "engine/menus/MenuSignals.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "data/values/EValueEntity.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/holdings/UserOwnedValueEntities.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Morvik
{

using namespace Platform;

namespace LiveEventTrayIconProgressFillDetail
{

// Crests leaning across the bar, lighter than the fill between them, as the surface of something poured in.
constexpr const char* WaveShade = R"(
vec4 Shade(vec4 texel, vec4 color, vec2 uv, vec2 uv1)
{
    float wave = sin((uv1.x * 7.0 + uv1.y * 1.6) * 6.2831853 + sin(uv1.y * 3.14159265) * 1.4);
    float crest = smoothstep(0.45, 0.95, wave);
    vec4 shaded = texel * color;
    shaded.rgb = mix(shaded.rgb, vec3(1.0), crest * 0.3);
    return shaded;
}
)";

void RegisterWaveMaterial()
{
    // The static's initializer runs once per process, so further bars that initialize later do not
    // register the shader again.
    static const bool registered = []
    {
        CUiMaterial::Register(CLiveEventTrayIconProgressFill::WaveMaterialName, WaveShade);
        return true;
    }();
    (void)registered;
}

} // namespace LiveEventTrayIconProgressFillDetail

REGISTER_COMPONENT(CLiveEventTrayIconProgressFill);

void CLiveEventTrayIconProgressFill::Inject(CUser& user, OrvaneEngine::IEventBus& eventBus)
{
    _user = &user;
    _eventBus = &eventBus;
}

void CLiveEventTrayIconProgressFill::Initialize()
{
    LiveEventTrayIconProgressFillDetail::RegisterWaveMaterial();
    // A signal without a game mode counts as leaving the main menu, so it settles the bar too.
    _eventBus->Subscribe<CGameModeActivatedSignal>(
        *this, [this](const CGameModeActivatedSignal& signal)
        { OnGameModeActivated(signal.GameMode && signal.GameMode->Id() == EGameMode::MainMenu); });
    _eventBus->Subscribe<CEntitiesGainedSignal>(*this,
                                                [this](const CEntitiesGainedSignal& signal)
                                                {
                                                    if (!signal.HasEntity(ServerData::EValueEntity::EventPoint))
                                                    {
                                                        return;
                                                    }
                                                    if (_isBlacklistMenuOpen)
                                                    {
                                                        // A flag and not a count: several gains under the
                                                        // open menu merge into one growth, since Animate
                                                        // reads the points held when the menu closes.
                                                        _hasPendingAnimation = true;
                                                        return;
                                                    }
                                                    Animate();
                                                });
    _eventBus->Subscribe<OrvaneEngine::CMenuOpenStartSignal>(*this,
                                                             [this](const OrvaneEngine::CMenuOpenStartSignal& signal)
                                                             {
                                                                 if (signal.MenuId ==
                                                                     static_cast<std::int32_t>(EMenuId::BlacklistEventMenu))
                                                                 {
                                                                     _isBlacklistMenuOpen = true;
                                                                 }
                                                             });
    _eventBus->Subscribe<OrvaneEngine::CMenuCloseStartSignal>(*this,
                                                              [this](const OrvaneEngine::CMenuCloseStartSignal& signal)
                                                              {
                                                                  if (signal.MenuId !=
                                                                      static_cast<std::int32_t>(EMenuId::BlacklistEventMenu))
                                                                  {
                                                                      return;
                                                                  }
                                                                  _isBlacklistMenuOpen = false;
                                                                  // The exchange clears the flag as it reads it, so
                                                                  // one wait gives one growth, and closing the menu
                                                                  // with nothing waiting leaves the bar alone.
                                                                  if (std::exchange(_hasPendingAnimation, false))
                                                                  {
                                                                      Animate();
                                                                  }
                                                              });
    // Another event's points are not this one's: an instance that starts (its points reset) or ends takes the bar
    // straight to where it stands, with no climb or fall across the two. The model tells of an end before it lets
    // go of the event, so an end empties the bar itself.
    _eventBus->Subscribe<CLiveEventsStateChangedSignal>(*this, [this](const CLiveEventsStateChangedSignal& signal)
                                                        { Settle(signal.IsActive ? Ratio() : 0.0f); });
    _fillRenderer = &_fillImage->Component();
    // Kept because DrawFill blanks the image's material on a full bar; read after that, the name
    // would be lost and the waves could not return. If the image names no material, DrawFill never
    // switches it.
    _waveScrollMaterial = _fillRenderer->MaterialName();
    DrawFill(Ratio());
    PaintColor(_baseColor);
    // Nothing pulses until points come.
    SetEnabled(false);
}

// Measures against the last milestone alone: with milestones at 100 and 500, 125 points give 0.25,
// and 600 points are held at 1. The check for an empty list must come before back(), which needs
// an element.
float CLiveEventTrayIconProgressFill::Ratio() const
{
    const auto& event = _user->LiveEvents().ActiveEvent();
    if (!event || event->ProgressRewards().empty())
    {
        return 0;
    }
    const int required = event->ProgressRewards().back().RequiredPoints();
    if (required <= 0)
    {
        return 0;
    }
    const int points = _user->OwnedValueEntities().GetConsumable(ServerData::EValueEntity::EventPoint)->Count();
    return std::clamp(static_cast<float>(points) / static_cast<float>(required), 0.0f, 1.0f);
}

// Reads what the image shows now, which during a growth lies between the old ratio and the new
// one.
float CLiveEventTrayIconProgressFill::FillAmount() const
{
    return _fillImage->FillAmount();
}

// A blend of 0 keeps the pure ease and 1 makes it linear. With a blend of 0.2, an eased value of
// 0.25 at t = 0.5 becomes 0.25 + 0.25 * 0.2 = 0.3. The clamp cuts off a curve that leaves the
// range 0 to 1.
float CLiveEventTrayIconProgressFill::BlendedEase(float t) const
{
    const float eased = Ease(_fillEase, t);
    return std::clamp(eased + (t - eased) * _fillEaseLinearBlend, 0.0f, 1.0f);
}

// Starts from the drawn amount, so points won during a growth carry on from where the bar stands.
// The speed fixes the time: from 0.2 to 0.7 at 0.5 a second takes one second. A speed of zero or
// less gives no duration, and the bar jumps.
void CLiveEventTrayIconProgressFill::Animate()
{
    const float target = Ratio();
    _fillTweener.Kill();
    const float from = FillAmount();
    const float duration = _fillSpeed > 0 ? std::fabs(target - from) / _fillSpeed : 0.0f;
    // The enabled state stays as it is here, so a pulse still under way can fade out in Update.
    if (duration <= 1e-6f)
    {
        DrawFill(target);
        return;
    }
    // A new pulse starts at the base color; one that is still visible keeps its phase, since a
    // reset would make the color jump.
    if (std::fabs(_pulseAmplitude) <= PulseEpsilon)
    {
        _pulsePhase = 0;
    }
    _fillTweener = TweenFloat(*this, from, target, duration, [this](float value) { DrawFill(value); })
                       .SetEase([this](float t) { return BlendedEase(t); });
    SetEnabled(true);
}

void CLiveEventTrayIconProgressFill::Update()
{
    const float delta = CScheduler::Current().DeltaTime();
    const float target = _fillTweener.IsActive() ? 1.0f : 0.0f;
    // With a fade of 0.3 seconds, a frame of 0.03 moves the amplitude by 0.1, so a full fade takes
    // about ten frames. Without a fade time it switches in one frame.
    const float step = _pulseFadeDuration > 0 ? delta / _pulseFadeDuration : 1.0f;
    _pulseAmplitude = _pulseAmplitude < target ? std::min(target, _pulseAmplitude + step) : std::max(target, _pulseAmplitude - step);
    // The tween is checked as well because a first frame of zero length leaves the amplitude at 0,
    // which alone would end the pulse before it began.
    if (!_fillTweener.IsActive() && std::fabs(_pulseAmplitude) <= PulseEpsilon)
    {
        PaintColor(_baseColor);
        SetEnabled(false);
        return;
    }
    _pulsePhase += delta * _pulseSpeed;
    // The phase counts whole pulses: the wave is 0 at phase 0, 1 at 0.5 and 0 again at 1. At phase
    // 0.25 with amplitude 0.4, k is 0.5 * 0.4 = 0.2, a fifth of the way to the pulse color.
    const float k = std::clamp((0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * _pulsePhase)) * _pulseAmplitude, 0.0f, 1.0f);
    PaintColor(SColor(_baseColor + (_pulseColor - _baseColor) * k));
}

void CLiveEventTrayIconProgressFill::DrawFill(float value)
{
    _fillImage->SetFill(value);
    // Switched only across full, so that the steps of a fill neither copy the name nor break the canvas's batch.
    const bool wavy = value < 1.0f;
    // Acts only when the material shown differs from the one wanted: stepping from 0.9 to 1 clears
    // the name once, and a later draw at 1 changes nothing.
    if (!_waveScrollMaterial.empty() && (_fillRenderer->MaterialName() == _waveScrollMaterial) != wavy)
    {
        _fillRenderer->SetMaterialName(wavy ? _waveScrollMaterial : std::string());
    }
}

void CLiveEventTrayIconProgressFill::PaintColor(const SColor& color)
{
    _fillImage->SetColor(color, true);
}

void CLiveEventTrayIconProgressFill::OnGameModeActivated(bool isMainMenu)
{
    if (isMainMenu)
    {
        return;
    }
    Settle(Ratio());
}

// The tween is killed before drawing so that no later step overwrites the value. Dropping the
// pending flag keeps a closing menu from replaying growth already shown, while the record of
// whether that menu is open stays untouched.
void CLiveEventTrayIconProgressFill::Settle(float value)
{
    _hasPendingAnimation = false;
    _fillTweener.Kill();
    _pulseAmplitude = 0;
    DrawFill(value);
    PaintColor(_baseColor);
    SetEnabled(false);
}

} // namespace Morvik
