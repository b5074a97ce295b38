/*
 * Lays out the multiplier zones, sweeps a pointer over them and works out which zone its centre is
 * in. The zones are built once from the config, and two lists filled in the same order hold their
 * extents and their panels, so one index serves both. GetCurrentMultiplier looks up the zone and
 * also stores that index, which the highlighting then uses. Update repeats the lookup and repaints
 * the rewards when the value changes.
 */
#include "game/ui/missionresult/multiplier/RewardMultiplierSlider.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "data/features/design/MissionRewardMultiplierConfig.h"

#include <cmath>

namespace Morvik
{

using namespace Platform;

void CRewardMultiplierSlider::Inject(const ServerData::CMissionRewardMultiplierConfig& multiplierConfig,
                                     OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator)
{
    _multiplierConfig = &multiplierConfig;
    _instantiator = &instantiator;
}

void CRewardMultiplierSlider::Initialize()
{
    BuildZones();
}

float CRewardMultiplierSlider::StripWidth() const
{
    return _panelsContainer->Rect().Size.x;
}

void CRewardMultiplierSlider::BuildZones()
{
    if (_built)
    {
        return;
    }
    _built = true;
    // The template only serves as a model and stays hidden; each copy is switched on after it is
    // made.
    _panelTemplate->Object().SetActive(false);
    const float width = StripWidth();
    float x = 0;
    for (const auto& zone : _multiplierConfig->Multipliers())
    {
        auto& panel = _instantiator->Instantiate(*_panelTemplate, &_panelsContainer->Object());
        panel.Object().SetActive(true);
        // ContentSize is a share of the strip: on a strip 600 wide, shares of 0.25 and 0.5 give
        // zones from 0 to 150 and from 150 to 450.
        const float w = width * zone.ContentSize;
        panel.Setup(x, w, zone.Multiplier, zone.Color);
        _positionsToMultipliers.push_back({{x, x + w}, zone.Multiplier});
        _panels.push_back(&panel);
        x += w;
    }
}

void CRewardMultiplierSlider::Run()
{
    if (_isRunning)
    {
        return;
    }
    _isRunning = true;
    StartSweep().OwnedBy(*this).Forget();
}

CTask<> CRewardMultiplierSlider::StartSweep()
{
    ResetSlider();
    co_await NextFrame();
    // Stop may have been called during the awaited frame, when there was no tween yet to kill;
    // without this test the pointer would start anyway.
    if (!_isRunning)
    {
        co_return;
    }
    auto& pointer = *_moveSlider;
    // Keeps the pointer inside the strip: with a strip of 600 and a pointer of 40 its left edge
    // runs from 0 to 560, and its centre from 20 to 580.
    const float end = StripWidth() - pointer.Rect().Size.x;
    _sliderMoveTween = TweenFloat(*this, 0.0f, end, _multiplierConfig->MultiplierSlideDuration(),
                                  [&pointer](float x) { pointer.SetAnchoredPosition(vec2(x, pointer.AnchoredPosition().y)); })
                           .SetEase(EEase::InOutSine)
                           .SetLoops(-1, ELoopType::Yoyo)
                           .SetUnscaled();
}

void CRewardMultiplierSlider::Stop()
{
    if (!_isRunning)
    {
        return;
    }
    // Cleared even when no tween exists yet, which is how a sweep still waiting for its first
    // frame learns to give up.
    _isRunning = false;
    if (_sliderMoveTween)
    {
        _sliderMoveTween->Kill();
        _sliderMoveTween.reset();
    }
}

void CRewardMultiplierSlider::ResetSlider()
{
    _moveSlider->SetAnchoredPosition(vec2(0, _moveSlider->AnchoredPosition().y));
    // The index still names the zone from before the pointer moved back, so the panel highlighted
    // there is the one released.
    if (_multiplierIndex >= 0 && static_cast<std::size_t>(_multiplierIndex) < _panels.size())
    {
        _panels[static_cast<std::size_t>(_multiplierIndex)]->TweenValue(false);
    }
}

void CRewardMultiplierSlider::PlaySelectAnimation()
{
    // Called for the index it stores, not for its result, so the highlight matches the pointer's
    // present place.
    GetCurrentMultiplier();
    if (static_cast<std::size_t>(_multiplierIndex) < _panels.size())
    {
        _panels[static_cast<std::size_t>(_multiplierIndex)]->TweenValue(true);
    }
}

float CRewardMultiplierSlider::GetCurrentMultiplier()
{
    const float centre = _moveSlider->AnchoredPosition().x + _moveSlider->Rect().Size.x / 2;
    int index = 0;
    for (const auto& [extent, multiplier] : _positionsToMultipliers)
    {
        // A shared boundary belongs to the zone on its left, which is scanned first.
        if (extent.first <= centre && centre <= extent.second)
        {
            _multiplierIndex = index;
            return multiplier;
        }
        ++index;
    }
    // Outside all zones, or with none built, the rewards count once and the stored index keeps its
    // last value.
    return 1.0f;
}

void CRewardMultiplierSlider::Update()
{
    const float multiplier = GetCurrentMultiplier();
    // The last seen value starts at 0, so the first multiplier above that is painted at once;
    // later frames repaint only on a change of zone value.
    if (std::fabs(multiplier - _lastSeenMultiplierValue) > 0.00001f)
    {
        _lastSeenMultiplierValue = multiplier;
        _multiplierRewardsViewer->Repaint(multiplier);
    }
}

REGISTER_COMPONENT(CRewardMultiplierSlider);

} // namespace Morvik
