/*
 * Builds the scale pulse on a manual clock and keeps each sequence in a list, which Update walks
 * to advance the playing ones in steps of 1/60 s.
 */
#include "game/ui/tweens/SimplePulseTweenStrategyFixed.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Morvik
{

using namespace Platform;

CSequence CSimplePulseTweenStrategyFixed::BuildTween(CObject& owner, CTransform& transform)
{
    CSequence sequence = OrvaneEngine::MakeScalePulse(owner, transform, _size, _startScale, _duration, _ease);
    sequence.SetClock(ETweenClock::Manual);
    sequence.Goto(OrvaneEngine::TweenPhaseNow(2 * _duration), false);
    // Sequences that are no longer active are dropped whenever a new one is built, which keeps the
    // list from growing without end.
    std::erase_if(_sequences, [](const CSequence& running) { return !running.IsActive(); });
    _sequences.push_back(sequence);
    return sequence;
}

void CSimplePulseTweenStrategyFixed::Update()
{
    // Real time in fixed steps, as a fixed-step loop advances.
    constexpr float Step = 1.0f / 60.0f;
    _accumulated += CScheduler::Current().UnscaledDeltaTime();
    // The remainder carries over: from zero, a frame of 0.04 s gives two steps and leaves about
    // 0.0067 s for the next.
    while (_accumulated >= Step)
    {
        _accumulated -= Step;
        for (auto& sequence : _sequences)
        {
            if (sequence.IsPlaying())
            {
                sequence.Step(Step);
            }
        }
    }
}

REGISTER_COMPONENT(CSimplePulseTweenStrategyFixed);

} // namespace Morvik
