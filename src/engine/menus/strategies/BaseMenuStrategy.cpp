/*
 * Stores the two objects a strategy works on and runs the frame loop that concrete strategies
 * await.
 */
#include "engine/menus/strategies/BaseMenuStrategy.h"

#include "platform/scene/Object.h"
#include "engine/math/Math.h"

namespace OrvaneEngine
{

using namespace Platform;

void CBaseMenuStrategy::Initialize(CObject& rootTransform, CObject& menuTransform)
{
    RootTransform = rootTransform;
    MenuTransform = menuTransform;
}

// With a duration of 0.25 and frames of 0.1, apply gets 0.4, 0.8 and 1; with a duration of 0 it is
// not called.
CTask<> CBaseMenuStrategy::RunProgress(float duration, bool unscaled, std::function<void(float)> apply, CCancellationToken token)
{
    float time = 0;
    while (time < duration)
    {
        auto& scheduler = CScheduler::Current();
        time += unscaled ? scheduler.UnscaledDeltaTime() : scheduler.DeltaTime();
        apply(CMath::Clamp01(time / duration));
        co_await NextFrame();
        token.ThrowIfCancellationRequested();
    }
}

} // namespace OrvaneEngine
