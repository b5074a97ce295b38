#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/UiParticleEmitter.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/gameplay/hostages/UiHostagePulseRadar.h"
#include "game/ui/markers/agents/UiEdgeMarkedAgent.h"

#include <vector>

namespace OrvaneEngine
{
class ITranslation;
}

namespace Morvik
{

/// The marker of a hostage: over the head while the hostage waits; at the hands with closing rings, a shoot hint and
/// an edge arrow once the rescue has started; a tick with "saved" once the rope is cut, after which it goes back to
/// its pool by itself.
class CUiHostage final : public CUiEdgeMarkedAgent, public IShowAgentHostage
{
public:
    enum class EHandcuffsTransitionPhase : int
    {
        None = 0,
        FadingOutHead = 1,
        Waiting = 2,
        FadingInRadar = 3,
    };

    /// The container calls only this class's Inject, so it takes the marker's services too.
    void Inject(OrvaneEngine::IEventBus& eventBus, IShowAgentProvider& agentCollection, OrvaneEngine::ITranslation& translation);

    ServerData::EShowAgentType ShowAgentType() const override { return ServerData::EShowAgentType::Hostage; }
    Platform::vec3 TargetPositionOffset() const override;
    void OnReturnToPool() override;

    using CUiAgent::Setup;
    void Setup(CGameCameraController& cameraController, Platform::CRef<Platform::CObject> headAnchor,
               Platform::CRef<Platform::CObject> handsAnchor) override;
    void SwitchToHandcuffs() override;
    void SwitchToSaved() override;

    EHandcuffsTransitionPhase TransitionPhase() const { return _transitionPhase; }
    bool IsHandcuffsMode() const { return _isHandcuffsMode; }
    bool IsSavedState() const { return _isSavedState; }
    float ShootTextAlpha() const { return _shootTextAlpha; }
    float SavedScale() const;
    /// One frame of the marker's own animation, as the frame loop runs it after the marker has moved.
    void Animate(float deltaTime) { OnLateUpdate(deltaTime); }

protected:
    void OnLateUpdate(float deltaTime) override;
    bool UseEdgeMarks() const override { return _isHandcuffsMode; }
    bool ShowWhenNotVisible() const override { return _isSavedState; }
    Platform::vec2 GetEdgeClampSize(CUiAgentMark& mark) const override;

private:
    void ResetToHeadMode();
    void ShowSavedGroup();
    void EngageHandcuffsMode();
    void SetRadarsActive(bool active);
    void SetRadarsFadeAlpha(float alpha);
    void UpdateTransition(float deltaTime);
    void UpdateSaved(float deltaTime);

    std::vector<Platform::CRef<CUiHostagePulseRadar>> _handcuffsRadars;
    Platform::CRef<Platform::CCanvasGroup> _shootTextCanvasGroup;
    Platform::CRef<Platform::CCanvasGroup> _headModeCanvasGroup;
    Platform::CRef<OrvaneEngine::CUiComponentText> _savedText;
    Platform::COptionalRef<Platform::CUiParticleEmitter> _savedParticle;
    Platform::CRef<Platform::CObject> _savedGroup;
    float _headWorldOffsetY = 1.5f;
    float _handsWorldOffsetY = 0.0f;
    float _transitionFadeDurationInSec = 0.5f;
    float _shootTextFadeDurationInSec = 0.25f;
    float _savedScaleInDurationInSec = 0.35f;
    float _transitionDelayInSec = 0.5f;
    float _savedDurationInSec = 2.5f;

    EHandcuffsTransitionPhase _transitionPhase = EHandcuffsTransitionPhase::None;
    bool _isSavedParticlePlayed = false;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CRef<Platform::CObject> _handsAnchor;
    Platform::CRef<Platform::CObject> _headAnchor;
    bool _isHandcuffsMode = false;
    float _transitionTime = 0.0f;
    float _shootTextAlpha = 0.0f;
    bool _isSavedState = false;
    float _savedTime = 0.0f;

    AUTHORED_FIELDS_EXTEND(CUiHostage, CUiEdgeMarkedAgent, _handcuffsRadars, _shootTextCanvasGroup, _headModeCanvasGroup, _savedText,
                           _savedParticle, _savedGroup, _headWorldOffsetY, _handsWorldOffsetY, _transitionFadeDurationInSec,
                           _shootTextFadeDurationInSec, _savedScaleInDurationInSec, _transitionDelayInSec, _savedDurationInSec)
};

} // namespace Morvik
