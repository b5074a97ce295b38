/*
 * Takes a hostage's marker through its head, handcuffs and saved looks. SwitchToHandcuffs only
 * starts a transition, which OnLateUpdate then carries through fade-out, wait and fade-in.
 * SwitchToSaved overrides whatever is running, and OnLateUpdate counts the saved time until the
 * marker returns to its pool. Setup and OnReturnToPool both go through ResetToHeadMode, so a
 * reused marker starts without state from its last hostage.
 */
#include "game/ui/gameplay/hostages/UiHostage.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "engine/translation/ITranslation.h"
#include "game/camera/GameCameraController.h"

#include <algorithm>

namespace Morvik
{

REGISTER_COMPONENT(CUiHostage);

namespace
{
/// The tick icon that leads the saved look's word.
constexpr const char* SavedTickSprite = "<sprite name=\"ui/markers/tick\">";
// The usual constant of the back ease, which carries the scale about a tenth past its end before
// it settles.
constexpr float OutBackOvershoot = 1.70158f;
} // namespace

void CUiHostage::Inject(OrvaneEngine::IEventBus& eventBus, IShowAgentProvider& agentCollection, OrvaneEngine::ITranslation& translation)
{
    CUiAgent::Inject(eventBus, agentCollection);
    _translation = &translation;
}

Platform::vec3 CUiHostage::TargetPositionOffset() const
{
    return Platform::vec3(0, _isHandcuffsMode ? _handsWorldOffsetY : _headWorldOffsetY, 0);
}

Platform::vec2 CUiHostage::GetEdgeClampSize(CUiAgentMark& /*mark*/) const
{
    return Platform::vec2(0);
}

void CUiHostage::Setup(CGameCameraController& cameraController, Platform::CRef<Platform::CObject> headAnchor,
                       Platform::CRef<Platform::CObject> handsAnchor)
{
    // Copied, not moved, because the same reference is handed to the base Setup below.
    _headAnchor = headAnchor;
    _handsAnchor = std::move(handsAnchor);
    ResetToHeadMode();
    CUiAgent::Setup(cameraController, std::move(headAnchor), true);
}

void CUiHostage::ResetToHeadMode()
{
    _transitionPhase = EHandcuffsTransitionPhase::None;
    _isSavedParticlePlayed = false;
    _transitionTime = 0.0f;
    _isHandcuffsMode = false;
    _isSavedState = false;
    _savedTime = 0.0f;
    // Both the finished head fade and the saved look switch this object off, so the alpha alone
    // would not bring it back.
    _headModeCanvasGroup->Object().SetActive(true);
    _headModeCanvasGroup->SetAlpha(1.0f);
    _savedGroup->SetActive(false);
    SetRadarsActive(false);
    _shootTextAlpha = 0.0f;
    _shootTextCanvasGroup->SetAlpha(0.0f);
}

void CUiHostage::SwitchToHandcuffs()
{
    // Repeated calls must not restart a fade in progress, and a saved hostage never goes back to
    // handcuffs.
    if (_isHandcuffsMode || _transitionPhase != EHandcuffsTransitionPhase::None || _isSavedState)
    {
        return;
    }
    _transitionTime = 0.0f;
    _transitionPhase = EHandcuffsTransitionPhase::FadingOutHead;
}

void CUiHostage::SwitchToSaved()
{
    if (_isSavedState)
    {
        return;
    }
    // Clearing the phase keeps a pending wait from engaging the radars later. Clearing the mode
    // returns the offset to head height and lets the shoot hint fade out.
    _transitionPhase = EHandcuffsTransitionPhase::None;
    _isHandcuffsMode = false;
    _isSavedState = true;
    _savedTime = 0.0f;
    if (CameraController)
    {
        CUiAgent::Setup(*CameraController, _headAnchor, true);
    }
    SetRadarsActive(false);
    _headModeCanvasGroup->Object().SetActive(false);
    ShowSavedGroup();
}

void CUiHostage::ShowSavedGroup()
{
    // The key itself is shown when there is no translation service or no text for it.
    const std::string word =
        _translation ? _translation->GetText("Hostage.Marker.Saved").value_or("Hostage.Marker.Saved") : std::string("Hostage.Marker.Saved");
    _savedText->SetValue(std::string(SavedTickSprite) + " " + word);
    // Scaled to zero before it is activated, so the group does not appear at full size before
    // UpdateSaved starts the scale-in.
    _savedGroup->Transform().SetLocalScale(Platform::vec3(0));
    _savedGroup->SetActive(true);
}

void CUiHostage::EngageHandcuffsMode()
{
    _isHandcuffsMode = true;
    // Made transparent before activation, so the rings come in with the FadingInRadar phase and do
    // not pop up.
    SetRadarsFadeAlpha(0.0f);
    SetRadarsActive(true);
    if (CameraController)
    {
        CUiAgent::Setup(*CameraController, _handsAnchor, true);
    }
    _transitionTime = 0.0f;
    _transitionPhase = EHandcuffsTransitionPhase::FadingInRadar;
}

void CUiHostage::SetRadarsActive(bool active)
{
    for (const auto& radar : _handcuffsRadars)
    {
        radar->SetRadarActive(active);
    }
}

void CUiHostage::SetRadarsFadeAlpha(float alpha)
{
    for (const auto& radar : _handcuffsRadars)
    {
        radar->SetFadeAlpha(alpha);
    }
}

void CUiHostage::OnReturnToPool()
{
    CUiAgent::OnReturnToPool();
    ResetToHeadMode();
    // ResetToHeadMode leaves the anchors alone, so they are dropped here and a pooled marker no
    // longer refers to its last hostage.
    _handsAnchor = nullptr;
    _headAnchor = nullptr;
}

void CUiHostage::OnLateUpdate(float deltaTime)
{
    CUiEdgeMarkedAgent::OnLateUpdate(deltaTime);

    // The hint is wanted only while the centre mark is active in handcuffs mode; otherwise it
    // fades towards zero.
    const float target = _isHandcuffsMode && !_isSavedState && IsCenterMarkActive() ? 1.0f : 0.0f;
    const float step = _shootTextFadeDurationInSec > 0 ? deltaTime / _shootTextFadeDurationInSec : 1.0f;
    // Moves at a constant rate and lands on the target once it is within one step, so it cannot
    // swing around it. With a fade of 0.25 s and frames of 0.05 s, the step is 0.2 and a full fade
    // takes five frames.
    _shootTextAlpha = std::abs(target - _shootTextAlpha) <= step ? target : _shootTextAlpha + (target > _shootTextAlpha ? step : -step);
    _shootTextCanvasGroup->SetAlpha(_shootTextAlpha);

    if (_isSavedState)
    {
        UpdateSaved(deltaTime);
        return;
    }
    UpdateTransition(deltaTime);
    if (_isHandcuffsMode)
    {
        for (const auto& radar : _handcuffsRadars)
        {
            radar->OnLateUpdate(deltaTime);
        }
    }
}

void CUiHostage::UpdateTransition(float deltaTime)
{
    if (_transitionPhase == EHandcuffsTransitionPhase::None)
    {
        return;
    }
    _transitionTime += deltaTime;
    const float fade = _transitionFadeDurationInSec > 0 ? _transitionTime / _transitionFadeDurationInSec : 1.0f;
    switch (_transitionPhase)
    {
    case EHandcuffsTransitionPhase::FadingOutHead:
        _headModeCanvasGroup->SetAlpha(std::clamp(1.0f - fade, 0.0f, 1.0f));
        if (_transitionTime >= _transitionFadeDurationInSec)
        {
            _headModeCanvasGroup->Object().SetActive(false);
            // Each phase counts from zero; time beyond the end of the fade is not carried into the
            // wait.
            _transitionTime = 0.0f;
            _transitionPhase = EHandcuffsTransitionPhase::Waiting;
        }
        break;
    case EHandcuffsTransitionPhase::Waiting:
        if (_transitionTime >= _transitionDelayInSec)
        {
            // Sets the next phase itself, along with the mode, the radars and the hands anchor.
            EngageHandcuffsMode();
        }
        break;
    case EHandcuffsTransitionPhase::FadingInRadar:
        SetRadarsFadeAlpha(std::clamp(fade, 0.0f, 1.0f));
        if (_transitionTime >= _transitionFadeDurationInSec)
        {
            // Only the transition ends here. The handcuffs mode stays on, so OnLateUpdate goes on
            // running the radars.
            _transitionPhase = EHandcuffsTransitionPhase::None;
        }
        break;
    case EHandcuffsTransitionPhase::None:
        break;
    }
}

float CUiHostage::SavedScale() const
{
    const float p = std::clamp(_savedScaleInDurationInSec > 0 ? _savedTime / _savedScaleInDurationInSec : 1.0f, 0.0f, 1.0f);
    const float q = p - 1.0f;
    // A back ease from 0 to 1 with q running from -1 to 0. At p = 0 it gives 1 - 2.70158 + 1.70158
    // = 0, at p = 0.5 about 1.088, and at p = 1 exactly 1.
    return 1.0f + (OutBackOvershoot + 1.0f) * q * q * q + OutBackOvershoot * q * q;
}

void CUiHostage::UpdateSaved(float deltaTime)
{
    // Waits until the emitter is active in the hierarchy, then plays once; ResetToHeadMode clears
    // the flag for the next use.
    if (!_isSavedParticlePlayed && _savedParticle && _savedParticle->Object().ActiveInHierarchy())
    {
        _savedParticle->Play();
        _isSavedParticlePlayed = true;
    }
    _savedTime += deltaTime;
    _savedGroup->Transform().SetLocalScale(Platform::vec3(SavedScale()));
    // The duration includes the scale-in: with 2.5 s and 0.35 s, the tick stands at full size for
    // about 2.15 s.
    if (_savedTime >= _savedDurationInSec)
    {
        ReturnToPool();
    }
}

} // namespace Morvik
