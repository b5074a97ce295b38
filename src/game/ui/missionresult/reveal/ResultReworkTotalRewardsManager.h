#pragma once

#include "platform/core/OrderedMap.h"
#include "game/ui/missionresult/reveal/ResultReworkTotalRewardEntry.h"

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace ServerData
{
class CConsumableValueEntity;
}

namespace Morvik
{

class CResultReworkAnimationConfig;

/// The running totals of the reveal, one slot per currency: a slot shows with its first reward, counts up with
/// each further one, and counts to the multiplied sums before a multiplied claim.
class CResultReworkTotalRewardsManager final : public Platform::CComponent
{
public:
    void SetSectionActive(bool active);
    void Reset(const std::vector<std::shared_ptr<ServerData::CConsumableValueEntity>>& finalTotals);
    void RevealImmediately(ServerData::EValueEntity currency, int amount);
    Platform::CTask<> GainCurrencyAsync(ServerData::EValueEntity currency, int increment, float duration,
                                        const CResultReworkAnimationConfig& config, Platform::CCancellationToken token);
    Platform::CTask<> PlayMultiplyAsync(float multiplier, const CResultReworkAnimationConfig& config, Platform::CCancellationToken token);
    void ShowImmediately();
    Platform::CObject* GetParticleHolderOrDefault(ServerData::EValueEntity currency) const;
    /// Whether this section and every slot of it are still alive.
    bool IsStanding() const;

    std::optional<std::size_t> GetSlot(ServerData::EValueEntity currency) const;
    int GetFinalTotal(ServerData::EValueEntity currency) const;
    int GetCurrentSum(ServerData::EValueEntity currency) const;
    bool HasRevealedSlotUpTo(int maxSlot) const;
    bool IsRevealed(std::size_t slot) const { return _revealedSlots.contains(slot); }
    CResultReworkTotalRewardEntry& Entry(std::size_t slot) const { return *_entries.at(slot); }

private:
    void RepaintDividers();
    void MarkRevealed(std::size_t slot, ServerData::EValueEntity currency, int amount);

    std::vector<ServerData::EValueEntity> _currencyOrder;
    std::vector<Platform::CRef<CResultReworkTotalRewardEntry>> _entries;
    std::vector<Platform::CRef<Platform::CObject>> _dividers;
    Platform::COrderedMap<ServerData::EValueEntity, int> _finalTotals;
    Platform::COrderedMap<ServerData::EValueEntity, int> _currentSums;
    std::set<std::size_t> _revealedSlots;

    AUTHORED_FIELDS(CResultReworkTotalRewardsManager, _currencyOrder, _entries, _dividers)
};

} // namespace Morvik
