/*
 * Picks one of the styles triggered in a mission at random among those with the lowest count, then
 * raises its count and announces it. A style without a stored counter counts as 0, so new styles
 * come first.
 */
#include "game/player/progress/UserPlayStyles.h"

#include "platform/core/RandomSource.h"
#include "engine/events/EventBus.h"
#include "game/messages/economy/ProgressionSignals.h"

#include <limits>

namespace Morvik
{

void CUserPlayStyles::Setup(const std::vector<SPlayStyleCounterRecord>* counters)
{
    _counters.Clear();
    if (!counters)
    {
        return;
    }
    for (const SPlayStyleCounterRecord& record : *counters)
    {
        _counters.Insert(record.PlayStyleId, record.Counter);
    }
}

int CUserPlayStyles::CounterOf(EPlayStyleId style) const
{
    const int* counter = _counters.Find(style);
    return counter ? *counter : 0;
}

ServerData::EPlayStyleId CUserPlayStyles::SelectAndRecord(const std::vector<EPlayStyleId>& triggeredStyles)
{
    if (triggeredStyles.empty())
    {
        return EPlayStyleId::None;
    }
    int minimum = std::numeric_limits<int>::max();
    for (EPlayStyleId style : triggeredStyles)
    {
        minimum = CounterOf(style) < minimum ? CounterOf(style) : minimum;
    }
    std::vector<EPlayStyleId> candidates;
    for (EPlayStyleId style : triggeredStyles)
    {
        // With counts 2, 0 and 0 the last two remain. The minimum comes from this same list, so
        // there is at least one candidate, and a style listed twice has two chances.
        if (CounterOf(style) == minimum)
        {
            candidates.push_back(style);
        }
    }
    const int pick = Platform::CRandomSource::Global().Next(0, static_cast<int>(candidates.size()));
    const EPlayStyleId chosen = candidates[static_cast<std::size_t>(pick)];
    const int counter = CounterOf(chosen);
    // A counter at the top of int stays there rather than wrapping.
    _counters.Insert(chosen, counter == std::numeric_limits<int>::max() ? counter : counter + 1);
    _eventBus.Send(CPlayStyleCounterChangedSignal(chosen));
    return chosen;
}

bool CUserPlayStyles::IsFirstTimeObtained(EPlayStyleId style) const
{
    const int* counter = _counters.Find(style);
    // This holds only after SelectAndRecord has counted the first award; before it there is no
    // count of 1.
    return counter && *counter == 1;
}

} // namespace Morvik
