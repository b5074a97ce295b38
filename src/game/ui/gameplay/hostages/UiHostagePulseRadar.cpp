/*
 * Animates a pool of rings from a single clock. Spawns are numbered by time and dealt to the rings
 * in turn, so RepaintSlot can work out a ring's look from _time alone, with no state kept per
 * ring.
 */
#include "game/ui/gameplay/hostages/UiHostagePulseRadar.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "game/ui/gameplay/hostages/RingImage.h"

#include <algorithm>
#include <cmath>

namespace Morvik
{

REGISTER_COMPONENT(CUiHostagePulseRadar);

void CUiHostagePulseRadar::SetRadarActive(bool active)
{
    Object().SetActive(active);
    if (active)
    {
        _time = 0.0f;
        // Hides the rings of the previous run; the repaint after it shows spawn 0 without waiting
        // for the next update.
        ResetRings();
        RepaintRings();
    }
}

void CUiHostagePulseRadar::SetFadeAlpha(float alpha)
{
    _canvasGroup->SetAlpha(alpha);
}

void CUiHostagePulseRadar::OnLateUpdate(float deltaTime)
{
    _time += deltaTime;
    RepaintRings();
}

void CUiHostagePulseRadar::ResetRings()
{
    for (const auto& ring : _rings)
    {
        ring->Object().Transform().SetLocalScale(Platform::vec3(1));
        ring->Object().Transform().SetLocalPosition(Platform::vec3(0));
        ring->SetAlpha(0.0f);
    }
}

void CUiHostagePulseRadar::RepaintRings()
{
    if (_rings.empty() || _concurrentRingCount <= 0 || _ringLifetimeInSec <= 0)
    {
        return;
    }
    // A lifetime of 1.5 s with 3 concurrent rings starts one every 0.5 s; at 1.2 s the last spawn
    // is number 2.
    const float interval = _ringLifetimeInSec / static_cast<float>(_concurrentRingCount);
    const auto lastSpawn = static_cast<long long>(std::floor(_time / interval));
    for (int slot = 0; slot < static_cast<int>(_rings.size()); ++slot)
    {
        RepaintSlot(slot, lastSpawn, interval);
    }
}

void CUiHostagePulseRadar::RepaintSlot(int slot, long long lastSpawn, float interval)
{
    OrvaneEngine::CUiComponentImage& ring = *_rings[static_cast<std::size_t>(slot)];
    // Null for another kind of image, in which case only the alpha is animated.
    auto* image = dynamic_cast<CRingImage*>(&ring.Component());
    const auto count = static_cast<long long>(_rings.size());
    // Finds the slot's latest spawn. With 4 rings, last spawn 5 and slot 3, the offset is (1 - 3 +
    // 4) % 4 = 2, giving spawn 3. Adding count keeps the remainder from going negative.
    const long long offset = ((lastSpawn % count) - slot + count) % count;
    const long long spawn = lastSpawn - offset;
    // Early in a run, this slot's first turn has not come yet.
    if (spawn < 0)
    {
        ring.SetAlpha(0.0f);
        return;
    }
    const float age = _time - static_cast<float>(spawn) * interval;
    if (age > _ringLifetimeInSec + _fadeOutDurationInSec)
    {
        ring.SetAlpha(0.0f);
        return;
    }
    // This fade shows only if there are more rings than _concurrentRingCount; with equal numbers
    // the slot is reused as the lifetime ends.
    if (age > _ringLifetimeInSec)
    {
        if (image)
        {
            image->SetRing(_endRadius, _endThickness);
        }
        const float fade = _fadeOutDurationInSec > 0 ? (age - _ringLifetimeInSec) / _fadeOutDurationInSec : 1.0f;
        ring.SetAlpha(1.0f - std::clamp(fade, 0.0f, 1.0f));
        return;
    }
    const float progress = std::clamp(_ease.Evaluate(age / _ringLifetimeInSec), 0.0f, 1.0f);
    if (image)
    {
        image->SetRing(_startRadius + progress * (_endRadius - _startRadius),
                       _startThickness + progress * (_endThickness - _startThickness));
    }
    ring.SetAlpha(_startAlpha + progress * (1.0f - _startAlpha));
}

} // namespace Morvik
