#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/audio/AudioClip.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/widgets/Tweener.h"

#include <memory>

namespace OrvaneEngine
{
class IAudioManager;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CDuelModeHandler;
class IGameModeManager;
struct CAgentsWaveStartedSignal;

/// The strip that drops in with a sound whenever a further wave of enemies starts, and folds away two seconds
/// later. One at a time: a wave during the strip does not start it again.
class CIncomingEnemiesPanel final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    /// The duel's handler lives with the mission, when there is one.
    void Inject(IGameModeManager& gameModeManager, CDuelModeHandler* duelModeHandler, OrvaneEngine::IAudioManager& audioManager,
                OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    void ResetAnimationItems();
    void ShowTextAnimation() { _animation = PlayAnimation(); }
    bool IsPlaying() const { return _isAnimating; }
    float Alpha() const { return _canvasGroup->Alpha(); }
    float Height() const;

private:
    void OnEnemiesIncomingSignal(const CAgentsWaveStartedSignal& signal);
    Platform::CTask<> PlayAnimation();
    Platform::CTask<> DoSize(float height, float duration, float delay);
    Platform::CTask<> DoFade(float alpha, float duration, float delay);
    void PlaySound();

    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    Platform::CRef<OrvaneEngine::CTweener> _textTweener;
    std::shared_ptr<OrvaneEngine::CAudioClip> _audioClip;
    float _showTimeDuration = 2;

    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<CDuelModeHandler> _duelModeHandler;
    Platform::CServiceRef<OrvaneEngine::IAudioManager> _audioManager;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    float _panelHeight = 0;
    bool _isAnimating = false;
    Platform::CTask<> _animation;

    AUTHORED_FIELDS(CIncomingEnemiesPanel, _canvasGroup, _textTweener, _audioClip, _showTimeDuration)
};

} // namespace Morvik
