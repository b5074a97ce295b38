/*
 * Turns each wave signal after the first into one run of a strip that grows to its full height,
 * sounds, holds and folds away. The handler filters the signals, ResetAnimationItems puts the
 * strip in its hidden starting state, and PlayAnimation runs the sequence through DoFade and
 * DoSize. The _isAnimating flag keeps a single run going at a time. Initialize must measure the
 * authored height before anything resizes the panel, since the opening grows back to that measure.
 */
#include "game/ui/gameplay/objectives/IncomingEnemiesPanel.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "engine/audio/IAudioManager.h"
#include "engine/events/EventBus.h"
#include "data/campaign/MissionConfig.h"
#include "game/duel/DuelModeHandler.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/modes/GameModeManager.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CIncomingEnemiesPanel);

// The duel handler is a pointer because it may be null; the other services are required.
void CIncomingEnemiesPanel::Inject(IGameModeManager& gameModeManager, CDuelModeHandler* duelModeHandler,
                                   OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::IEventBus& eventBus)
{
    _gameModeManager = &gameModeManager;
    _duelModeHandler = duelModeHandler;
    _audioManager = &audioManager;
    _eventBus = &eventBus;
}

void CIncomingEnemiesPanel::Initialize()
{
    // Measured before the reset below shrinks the panel to 20; taken afterwards, the strip would
    // open to 20 instead of its authored height.
    _panelHeight = CRectTransform::Of(Object()).Rect().Size.y;
    _eventBus->Subscribe(this, &CIncomingEnemiesPanel::OnEnemiesIncomingSignal);
    ResetAnimationItems();
}

float CIncomingEnemiesPanel::Height() const
{
    return CRectTransform::Of(Object()).Rect().Size.y;
}

void CIncomingEnemiesPanel::ResetAnimationItems()
{
    // Axis 1 is the vertical one, the same that Size.y reads.
    CRectTransform::Of(Object()).SetSizeWithCurrentAnchors(1, 20);
    _canvasGroup->SetAlpha(0);
}

void CIncomingEnemiesPanel::OnEnemiesIncomingSignal(const CAgentsWaveStartedSignal& signal)
{
    const CGamePlayMode* mission = GameModeQueries::CurrentGamePlayMode(_gameModeManager.Get());
    // A duel mission shows the strip only with a handler that is both present and active. Other
    // missions, and having no mission at all, pass on to the wave check.
    if (mission && mission->MissionConfig().Type() == ServerData::EMissionType::Duel && !(_duelModeHandler && _duelModeHandler->IsActive()))
    {
        return;
    }
    // The first wave is the mission's start, which its own banner announces.
    if (signal.WaveIndex == 0)
    {
        return;
    }
    ResetAnimationItems();
    if (!_isAnimating)
    {
        _animation = PlayAnimation();
    }
}

CTask<> CIncomingEnemiesPanel::DoSize(float height, float duration, float delay)
{
    auto* rect = &CRectTransform::Of(Object());
    // Starts from the height the panel has now, so it can follow on from any earlier size without
    // a jump.
    co_await TweenFloat(*this, rect->Rect().Size.y, height, duration, [rect](float value) { rect->SetSizeWithCurrentAnchors(1, value); })
        .SetDelay(delay);
}

CTask<> CIncomingEnemiesPanel::DoFade(float alpha, float duration, float delay)
{
    CCanvasGroup* group = _canvasGroup.Get();
    co_await TweenFloat(*this, group->Alpha(), alpha, duration, [group](float value) { group->SetAlpha(value); }).SetDelay(delay);
}

CTask<> CIncomingEnemiesPanel::PlayAnimation()
{
    if (_isAnimating)
    {
        co_return;
    }
    _isAnimating = true;
    // Set up after the early return, so a refused second call cannot clear the flag of the run in
    // progress. It also runs if the task is destroyed while suspended, so the flag never stays set
    // and blocks later waves.
    CScopeGuard done(
        [this]
        {
            _isAnimating = false;
            // When the mission closes mid-strip its parts may go first; nothing is left to hide then.
            if (_canvasGroup)
            {
                _canvasGroup->SetAlpha(0);
            }
            if (_textTweener)
            {
                _textTweener->Disable();
            }
        });
    // The strip opens on while its fade, the shorter of the two, is awaited.
    auto* rect = &CRectTransform::Of(Object());
    TweenFloat(*this, rect->Rect().Size.y, _panelHeight, 0.3f, [rect](float value) { rect->SetSizeWithCurrentAnchors(1, value); });
    co_await DoFade(1, 0.15f, 0);
    PlaySound();
    _textTweener->Enable();
    co_await DelayUnscaled(_showTimeDuration);
    {
        // Both start together: the fade waits 0.06 and takes 0.15, so the strip is clear at 0.21
        // while the fold goes on to 0.3. The task ends with the longer of them.
        std::vector<CTask<>> closing;
        closing.push_back(DoSize(0, 0.3f, 0));
        closing.push_back(DoFade(0, 0.15f, 0.06f));
        co_await WhenAll(std::move(closing));
    }
}

void CIncomingEnemiesPanel::PlaySound()
{
    // The clip is optional; without one the strip plays silently.
    if (_audioClip)
    {
        _audioManager->PlaySound2D(*_audioClip, false);
    }
}

} // namespace Morvik
