/*
 * Keeps the sum of each currency gained in the reveal and drives one entry per slot to show it.
 * Reset comes first: it stores the final totals and hides the entries and dividers. Gains then
 * raise the current sums, reveal slots and count their entries up, while ShowImmediately jumps to
 * the final totals instead. Sums are recorded before their count starts, so they are ahead of the
 * numbers on screen while a count runs.
 */
#include "game/ui/missionresult/reveal/ResultReworkTotalRewardsManager.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EValueEntity.h"
#include "game/ui/missionresult/reveal/ResultReworkAnimationConfig.h"

#include <algorithm>
#include <cmath>

namespace Morvik
{

using namespace Platform;
using ServerData::EValueEntity;

void CResultReworkTotalRewardsManager::SetSectionActive(bool active)
{
    Object().SetActive(active);
}

// A slot is a position shared by the currency order and the entries, so a currency past the end of
// the shorter list has none. If a currency is listed twice, the first place wins.
std::optional<std::size_t> CResultReworkTotalRewardsManager::GetSlot(EValueEntity currency) const
{
    for (std::size_t slot = 0; slot < _currencyOrder.size() && slot < _entries.size(); ++slot)
    {
        if (_currencyOrder[slot] == currency)
        {
            return slot;
        }
    }
    return std::nullopt;
}

int CResultReworkTotalRewardsManager::GetFinalTotal(EValueEntity currency) const
{
    const int* found = _finalTotals.Find(currency);
    return found ? *found : 0;
}

int CResultReworkTotalRewardsManager::GetCurrentSum(EValueEntity currency) const
{
    const int* found = _currentSums.Find(currency);
    return found ? *found : 0;
}

// Slots from 0 to maxSlot inclusive; a negative maxSlot gives false.
bool CResultReworkTotalRewardsManager::HasRevealedSlotUpTo(int maxSlot) const
{
    for (int slot = 0; slot <= maxSlot; ++slot)
    {
        if (_revealedSlots.contains(static_cast<std::size_t>(slot)))
        {
            return true;
        }
    }
    return false;
}

// Divider d stands before slot d + 1 and shows only if that slot is revealed and so is some slot
// to its front. With slots 0 and 2 revealed, divider 0 stays hidden because slot 1 is, and divider
// 1 shows, so a single divider separates the two.
void CResultReworkTotalRewardsManager::RepaintDividers()
{
    for (std::size_t d = 0; d < _dividers.size(); ++d)
    {
        _dividers[d]->SetActive(_revealedSlots.contains(d + 1) && HasRevealedSlotUpTo(static_cast<int>(d)));
    }
}

// Null totals are skipped, and if two totals share a currency the later one replaces the earlier.
void CResultReworkTotalRewardsManager::Reset(const std::vector<std::shared_ptr<ServerData::CConsumableValueEntity>>& finalTotals)
{
    _finalTotals.Clear();
    _currentSums.Clear();
    _revealedSlots.clear();
    for (const auto& total : finalTotals)
    {
        if (total)
        {
            _finalTotals[total->Id()] = total->Count();
        }
    }
    for (auto& entry : _entries)
    {
        entry->SetActive(false);
    }
    for (auto& divider : _dividers)
    {
        divider->SetActive(false);
    }
}

// Reveal writes 0, so the amount has to be set after it. The caller must pass a slot that exists
// and repaint the dividers afterwards.
void CResultReworkTotalRewardsManager::MarkRevealed(std::size_t slot, EValueEntity currency, int amount)
{
    _entries[slot]->Reveal(currency);
    _entries[slot]->SetAmount(amount);
    _revealedSlots.insert(slot);
}

// Replaces the current sum instead of adding to it; later gains then build on this amount. Amounts
// below 1 and currencies without a slot change nothing.
void CResultReworkTotalRewardsManager::RevealImmediately(EValueEntity currency, int amount)
{
    const auto slot = GetSlot(currency);
    if (amount < 1 || !slot)
    {
        return;
    }
    _currentSums[currency] = amount;
    MarkRevealed(*slot, currency, amount);
    RepaintDividers();
}

// Several gains of one currency may overlap. A gain of 50 that arrives while the first 100 is
// still counting finds the sum at 100 already, and so sends the entry to 150.
CTask<> CResultReworkTotalRewardsManager::GainCurrencyAsync(EValueEntity currency, int increment, float duration,
                                                            const CResultReworkAnimationConfig& config, CCancellationToken token)
{
    const auto slot = GetSlot(currency);
    if (increment <= 0 || !slot)
    {
        co_return;
    }
    const int sum = GetCurrentSum(currency) + increment;
    _currentSums[currency] = sum;
    // Only the first gain reveals the slot; doing it again would throw the shown number back to 0.
    if (!_revealedSlots.contains(*slot))
    {
        _entries[*slot]->Reveal(currency);
        _revealedSlots.insert(*slot);
        RepaintDividers();
    }
    try
    {
        co_await _entries[*slot]->CountAsync(sum, duration, config.Total().CountEase, token);
    }
    catch (const CTaskCancelled&)
    {
        // A later gain of the same currency takes the count over from where it stands; only the reveal's own
        // cancellation, or the end of the screen, ends the gain as cancelled.
        if (token.IsCancellationRequested() || !IsAlive())
        {
            throw;
        }
    }
}

// Counts the revealed slots with a positive sum all at once and finishes when the last one does.
CTask<> CResultReworkTotalRewardsManager::PlayMultiplyAsync(float multiplier, const CResultReworkAnimationConfig& config,
                                                            CCancellationToken token)
{
    std::vector<CTask<>> counts;
    for (std::size_t slot = 0; slot < _currencyOrder.size() && slot < _entries.size(); ++slot)
    {
        const EValueEntity currency = _currencyOrder[slot];
        const int sum = GetCurrentSum(currency);
        if (!_revealedSlots.contains(slot) || sum <= 0)
        {
            continue;
        }
        // Rounds down, so a sum of 25 multiplied by 1.5 becomes 37. The product replaces the
        // current sum, so a second call would multiply the already multiplied value.
        const int multiplied = static_cast<int>(std::floor(multiplier * static_cast<float>(sum)));
        _currentSums[currency] = multiplied;
        counts.push_back(_entries[slot]->CountAsync(multiplied, config.Total().MultiplyDuration, config.Total().MultiplyEase, token));
    }
    co_await WhenAll(std::move(counts)).CancelledBy(token);
}

// Uses the totals given to Reset, whatever has been gained so far. Slots whose total is 0 or less
// are left as they are.
void CResultReworkTotalRewardsManager::ShowImmediately()
{
    for (std::size_t slot = 0; slot < _currencyOrder.size() && slot < _entries.size(); ++slot)
    {
        const EValueEntity currency = _currencyOrder[slot];
        const int total = GetFinalTotal(currency);
        if (total > 0)
        {
            _currentSums[currency] = total;
            MarkRevealed(slot, currency, total);
        }
    }
    RepaintDividers();
}

// Gives the holder even if the slot has not been revealed yet; null means that the currency has no
// slot.
CObject* CResultReworkTotalRewardsManager::GetParticleHolderOrDefault(EValueEntity currency) const
{
    const auto slot = GetSlot(currency);
    return slot ? &_entries[*slot]->ParticleHolder() : nullptr;
}

bool CResultReworkTotalRewardsManager::IsStanding() const
{
    return IsAlive() && std::all_of(_entries.begin(), _entries.end(), [](const auto& entry) { return bool(entry); });
}

REGISTER_COMPONENT(CResultReworkTotalRewardsManager);

} // namespace Morvik
