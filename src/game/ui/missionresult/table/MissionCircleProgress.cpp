/*
 * Drives a ring of cells and the number with it through one result. SetData stores a share or a
 * count of a maximum, from which ActiveCellCount derives how many cells to light and TargetValue
 * the number to end on. SetData also picks the ring's colour and hides the cells, so it has to
 * come before ShowProgress, which lights the cells in turn while the number counts up.
 * InterruptAnimation jumps to the end state instead. Initialize must run before SetData, because
 * the colour choice relies on the thresholds being sorted.
 */
#include "game/ui/missionresult/table/MissionCircleProgress.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Morvik
{

using namespace Platform;

// Sorts the thresholds in place on the first call only; later calls just hide the cells again.
void CMissionCircleProgress::Initialize()
{
    if (!_sorted)
    {
        // Highest threshold first; equal thresholds keep their authored order.
        for (std::size_t i = 1; i < _circleProgressColorsData.size(); ++i)
        {
            // An insertion sort: thresholds 30, 100, 60 become 100, 60, 30. The strict comparison
            // is what leaves equal ones in place.
            for (std::size_t j = i; j > 0 && _circleProgressColorsData[j - 1].Progress < _circleProgressColorsData[j].Progress; --j)
            {
                std::swap(_circleProgressColorsData[j - 1], _circleProgressColorsData[j]);
            }
        }
        _sorted = true;
    }
    ResetView();
}

void CMissionCircleProgress::ResetView()
{
    for (auto& cell : _cells)
    {
        cell->ResetView();
    }
}

// The share is a fraction of 1, not of 100: 0.5 lights half the ring and counts up to 50%.
void CMissionCircleProgress::SetData(float percent)
{
    _percent = percent;
    _dataType = EProgressDataType::Percentage;
    _valueText->SetValue("0%");
    RefreshProgressCellsColor();
}

void CMissionCircleProgress::SetData(int value, int maxValue)
{
    _value = value;
    _maxValue = maxValue;
    _dataType = EProgressDataType::Value;
    _valueText->SetValue("0");
    RefreshProgressCellsColor();
}

int CMissionCircleProgress::ActiveCellCount() const
{
    const float cells = static_cast<float>(_cells.size());
    switch (_dataType)
    {
    case EProgressDataType::Value:
        if (_maxValue == 0)
        {
            return 0;
        }
        // Rounds to the nearest cell, halves upward: 3 of 8 on a 12-cell ring is 4.5 and gives 5.
        // The result can exceed the ring when the value exceeds its maximum, so callers clamp it.
        return static_cast<int>(std::lround(static_cast<float>(_value) / static_cast<float>(_maxValue) * cells));
    case EProgressDataType::Percentage:
        return static_cast<int>(std::lround(_percent * cells));
    default:
        // Before the first SetData there is no result; -1 makes the loops over active cells run
        // zero times.
        return -1;
    }
}

int CMissionCircleProgress::TargetValue() const
{
    switch (_dataType)
    {
    case EProgressDataType::Value:
        return _value;
    case EProgressDataType::Percentage:
        return static_cast<int>(std::lround(_percent * 100.0f));
    default:
        return -1;
    }
}

int CMissionCircleProgress::LitCells() const
{
    return static_cast<int>(std::count_if(_cells.begin(), _cells.end(), [](const auto& cell) { return cell->IsLit(); }));
}

void CMissionCircleProgress::RefreshProgressCellsColor()
{
    const int cells = static_cast<int>(_cells.size());
    const int lit = std::min(ActiveCellCount(), cells);
    // The fill comes from the lit cells rather than the raw value, so the colour matches what the
    // ring shows. With 12 cells, a share of 0.5 lights 6 and gives 50; thresholds 100, 60, 30 then
    // select the colour of 60.
    const int filled = cells > 0 ? static_cast<int>(static_cast<float>(lit) / static_cast<float>(cells) * 100.0f) : 0;
    if (!_circleProgressColorsData.empty())
    {
        // The lowest threshold at or above the fill wins; above every threshold, the highest one's colour.
        _color = _circleProgressColorsData.front().Color;
        for (const auto& entry : _circleProgressColorsData)
        {
            // The list descends, so a later match overwrites an earlier one and the lowest fitting
            // threshold remains.
            if (entry.Progress >= filled)
            {
                _color = entry.Color;
            }
        }
    }
    _valueAmoutBg->SetColor(_color);
    for (auto& cell : _cells)
    {
        // Setting the colour also hides the cell, so new data clears a ring that was lit before.
        cell->SetColor(_color);
    }
}

void CMissionCircleProgress::UpdateValueText(int value)
{
    _valueText->SetValue(std::to_string(value) + (_dataType == EProgressDataType::Percentage ? "%" : ""));
    // The count-up can call this faster than a 0.1 s hop ends; a running hop is left alone and
    // only the text changes.
    if (_jumpTween && _jumpTween->IsActive())
    {
        return;
    }
    // The result screen stops the game clock, so the hop runs on real time.
    SPunchSettings settings;
    settings.Vibrato = 0;
    settings.Elasticity = 0;
    _jumpTween = TweenPunchPosition(_jumpTarget->Object().Transform(), vec3(0, 5, 0), 0.1f, settings).SetUnscaled();
}

CTask<> CMissionCircleProgress::ShowProgress(CCancellationToken token)
{
    int active = ActiveCellCount();
    // This also catches an empty ring, whose active count is 0, before the division by the cell
    // count.
    if (active < 1)
    {
        UpdateValueText(0);
        co_return;
    }
    const int cells = static_cast<int>(_cells.size());
    active = std::min(active, cells);
    // The full ring takes 0.8 s, so a part-filled one is proportionally quicker: with 10 cells, 5
    // active ones start 0.08 s apart and the number counts for 0.4 s.
    const float duration = MaxCellAnimateDuration / static_cast<float>(cells);
    std::vector<CTask<>> steps;
    for (int i = 0; i < active; ++i)
    {
        steps.push_back(_cells[static_cast<std::size_t>(i)]->Show(static_cast<float>(i) * duration, duration, token));
    }
    auto count = TweenInt(*this, 0, TargetValue(), static_cast<float>(active) * duration, [this](int shown) { UpdateValueText(shown); })
                     .SetUnscaled();
    steps.push_back([](CTween tween) -> CTask<> { co_await tween; }(count));
    co_await WhenAll(std::move(steps)).CancelledBy(token);
}

// Kills the cells' tweens only. The count-up and cells still waiting for their turn are tied to
// the token given to ShowProgress, which has to be cancelled as well or they carry on.
void CMissionCircleProgress::InterruptAnimation()
{
    const int active = std::min(ActiveCellCount(), static_cast<int>(_cells.size()));
    for (int i = 0; i < active; ++i)
    {
        _cells[static_cast<std::size_t>(i)]->InterruptAnimation();
    }
    _valueText->SetValue(std::to_string(std::max(TargetValue(), 0)) + (_dataType == EProgressDataType::Percentage ? "%" : ""));
}

REGISTER_COMPONENT(CMissionCircleProgress);

} // namespace Morvik
