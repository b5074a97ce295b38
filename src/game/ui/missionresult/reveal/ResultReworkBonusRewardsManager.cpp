/*
 * Lays the earned bonuses out in a grid of two columns and reveals them with staggered starts.
 * Repaint picks the bonuses, fills the cells and records the used ones in _animatedEntries.
 * Preparing, playing, skipping and measuring all work from that list, so Repaint has to run first.
 * GetDuration and PlayShowAsync use the same stagger, which keeps the reported length in line with
 * the schedule.
 */
#include "game/ui/missionresult/reveal/ResultReworkBonusRewardsManager.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/translation/ITranslation.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EValueEntity.h"
#include "game/results/PlayerResultsData.h"
#include "game/ui/missionresult/reveal/ResultReworkAnimationConfig.h"

#include <algorithm>
#include <string>

namespace Morvik
{

using namespace Platform;
using ServerData::EValueEntity;

namespace BonusRewardsDetail
{

// Key points at a string literal, so nothing has to own it.
struct SBonus
{
    const char* Key;
    int Count;
    int Reward;
};

// Keeps the bonuses counted at least once, in table order, which is also their order on screen.
// The second half of a progress pair is the count and the first an optional reward; without a
// reward the bonus is still listed and pays 0.
std::vector<SBonus> EarnedBonuses(const CMissionResultsData& results)
{
    const std::pair<const char*, const CProgressReward*> all[] = {
        {"Mission.Bonus.LongShot", &results.LongShotProgress},           {"Mission.Bonus.Injury", &results.InjuryProgress},
        {"Mission.Bonus.ExplosiveKill", &results.ExplosiveKillProgress}, {"Mission.Bonus.Driver", &results.DriverKillProgress},
        {"Mission.Bonus.MovingTarget", &results.MovingTargetsProgress},  {"Mission.Bonus.Headshot", &results.HeadshotProgress},
    };
    std::vector<SBonus> earned;
    for (const auto& [key, progress] : all)
    {
        if (progress->second >= 1)
        {
            earned.push_back({key, progress->second, progress->first ? progress->first->Count() : 0});
        }
    }
    return earned;
}

} // namespace BonusRewardsDetail

void CResultReworkBonusRewardsManager::SetSectionActive(bool active)
{
    Object().SetActive(active);
}

void CResultReworkBonusRewardsManager::Repaint(const CMissionResultsData& results)
{
    const auto bonuses = BonusRewardsDetail::EarnedBonuses(results);
    // The list holds plain pointers to the grid's cells and is rebuilt on each repaint. The fill
    // lambda appends in bonus order, which sets the order of the reveal.
    _animatedEntries.clear();
    _noBonusLine->SetActive(bonuses.empty());
    auto fill = [this, &bonuses](CResultReworkBonusEntry& entry, std::size_t index)
    {
        const auto& bonus = bonuses[index];
        entry.SetActive(true);
        // A key without a translation is shown as it is.
        entry.Setup(_translation->GetText(bonus.Key).value_or(bonus.Key), bonus.Count, bonus.Reward);
        _animatedEntries.emplace_back(&entry, bonus.Reward);
    };
    if (bonuses.empty())
    {
        // Without bonuses the first row stays active with both cells blank and the other rows are
        // hidden. Nothing enters _animatedEntries, so the section's duration is 0.
        for (std::size_t row = 0; row < _leftEntries.size(); ++row)
        {
            _leftEntries[row]->SetActive(row == 0);
            _rightEntries[row]->SetActive(row == 0);
            if (row == 0)
            {
                _leftEntries[row]->Clear();
                _rightEntries[row]->Clear();
            }
        }
    }
    else
    {
        // Row r takes bonuses 2r and 2r + 1, so three bonuses fill row 0 and the left cell of row
        // 1. Six kinds can be earned, so showing them all takes three rows. The right list is
        // indexed by the left list's size and must be at least as long.
        for (std::size_t row = 0; row < _leftEntries.size(); ++row)
        {
            const std::size_t left = 2 * row;
            const std::size_t right = left + 1;
            if (left < bonuses.size())
            {
                fill(*_leftEntries[row], left);
            }
            else
            {
                _leftEntries[row]->SetActive(false);
            }
            if (right < bonuses.size())
            {
                fill(*_rightEntries[row], right);
            }
            else
            {
                // A row with one bonus keeps its right cell as an empty slot, which yields its width to the bonus.
                _rightEntries[row]->SetActive(left < bonuses.size());
                _rightEntries[row]->Clear();
            }
        }
    }
    // Rounds up, so 3 bonuses make 2 rows and none make 0.
    const std::size_t rows = (bonuses.size() + 1) / 2;
    for (std::size_t d = 0; d < _leftDividers.size(); ++d)
    {
        // Divider d belongs between rows d and d + 1 and shows only when the lower one is used: 2
        // rows show divider 0 alone. Adding 1 to d, rather than subtracting it from rows, avoids
        // unsigned wrap-around at 0 rows.
        const bool between = d + 1 < rows;
        _leftDividers[d]->SetActive(between);
        if (d < _rightDividers.size())
        {
            _rightDividers[d]->SetActive(between);
        }
    }
}

// Name and counters run together, so the longer one decides. The fade lasts half the name's time
// and cannot outlast it.
float CResultReworkBonusRewardsManager::GetEntryDuration(const SResultBonusAnim& bonus) const
{
    return std::max(bonus.NameRevealDuration, bonus.CountDuration);
}

float CResultReworkBonusRewardsManager::GetStagger(const SResultBonusAnim& bonus, float entryDuration) const
{
    return std::max(0.0f, entryDuration - bonus.EntryOverlap);
}

float CResultReworkBonusRewardsManager::GetDuration(const CResultReworkAnimationConfig& config) const
{
    // Has to come before the size() - 1 below, which would wrap around on an empty list.
    if (_animatedEntries.empty())
    {
        return 0;
    }
    const float entry = GetEntryDuration(config.Bonus());
    // The last start plus one entry: three entries of 0.5 s with a stagger of 0.3 s take 0.5 + 0.3
    // * 2 = 1.1 s.
    return entry + GetStagger(config.Bonus(), entry) * static_cast<float>(_animatedEntries.size() - 1);
}

void CResultReworkBonusRewardsManager::PrepareForAnimation()
{
    for (auto& [entry, reward] : _animatedEntries)
    {
        // Entries stay active and keep their flexible size while blanked, so they hold their
        // places in the grid until revealed.
        entry->PrepareForAnimation();
    }
}

void CResultReworkBonusRewardsManager::ShowImmediately()
{
    for (auto& [entry, reward] : _animatedEntries)
    {
        entry->ShowImmediately();
    }
}

CTask<> CResultReworkBonusRewardsManager::PlayShowAsync(const CResultReworkAnimationConfig& config, FRewardGained onRewardGained,
                                                        CCancellationToken token)
{
    if (_animatedEntries.empty())
    {
        co_return;
    }
    const float stagger = GetStagger(config.Bonus(), GetEntryDuration(config.Bonus()));
    std::vector<CTask<>> rows;
    for (std::size_t i = 0; i < _animatedEntries.size(); ++i)
    {
        // All tasks are created together and each waits out its own delay, so entries can overlap.
        rows.push_back(PlayEntryAsync(_animatedEntries[i].first, _animatedEntries[i].second, stagger * static_cast<float>(i), config,
                                      onRewardGained, token));
    }
    co_await WhenAll(std::move(rows)).CancelledBy(token);
}

CTask<> CResultReworkBonusRewardsManager::PlayEntryAsync(CResultReworkBonusEntry* entry, int reward, float delay,
                                                         const CResultReworkAnimationConfig& config, FRewardGained onRewardGained,
                                                         CCancellationToken token)
{
    co_await RevealDelay(delay, token);
    const float duration = config.Bonus().CountDuration;
    std::function<void()> onStart;
    if (onRewardGained)
    {
        // Passes on the counter's duration so the listener can keep pace with this entry. Without
        // a listener onStart stays empty, which PlayRevealAsync checks for.
        onStart = [onRewardGained, reward, duration] { onRewardGained(EValueEntity::SoftCurrency, reward, duration); };
    }
    co_await entry->PlayRevealAsync(config, std::move(onStart), token);
}

REGISTER_COMPONENT(CResultReworkBonusRewardsManager);

} // namespace Morvik
