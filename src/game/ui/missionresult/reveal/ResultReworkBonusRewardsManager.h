#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "game/ui/missionresult/reveal/ResultReworkBonusEntry.h"
#include "game/ui/missionresult/reveal/ResultReworkMainRewardsManager.h"

#include <utility>
#include <vector>

namespace OrvaneEngine
{
class ITranslation;
}

namespace Morvik
{

class CMissionResultsData;

/// The mission bonuses the player earned, two to a row: each row types its name, fades in and counts up how often
/// the bonus was earned and what it pays, feeding the soft-currency total as it starts. A mission that earned none
/// says so in its empty row.
class CResultReworkBonusRewardsManager final : public Platform::CComponent
{
public:
    void Inject(OrvaneEngine::ITranslation& translation) { _translation = &translation; }
    void SetSectionActive(bool active);
    void Repaint(const CMissionResultsData& results);
    float GetEntryDuration(const SResultBonusAnim& bonus) const;
    float GetStagger(const SResultBonusAnim& bonus, float entryDuration) const;
    float GetDuration(const CResultReworkAnimationConfig& config) const;
    void PrepareForAnimation();
    void ShowImmediately();
    Platform::CTask<> PlayShowAsync(const CResultReworkAnimationConfig& config, FRewardGained onRewardGained,
                                    Platform::CCancellationToken token);

    const std::vector<std::pair<CResultReworkBonusEntry*, int>>& AnimatedEntries() const { return _animatedEntries; }

private:
    Platform::CTask<> PlayEntryAsync(CResultReworkBonusEntry* entry, int reward, float delay, const CResultReworkAnimationConfig& config,
                                     FRewardGained onRewardGained, Platform::CCancellationToken token);

    std::vector<Platform::CRef<CResultReworkBonusEntry>> _leftEntries;
    std::vector<Platform::CRef<CResultReworkBonusEntry>> _rightEntries;
    std::vector<Platform::CRef<Platform::CObject>> _leftDividers;
    std::vector<Platform::CRef<Platform::CObject>> _rightDividers;
    Platform::CRef<Platform::CObject> _noBonusLine;
    std::vector<std::pair<CResultReworkBonusEntry*, int>> _animatedEntries;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;

    AUTHORED_FIELDS(CResultReworkBonusRewardsManager, _leftEntries, _rightEntries, _leftDividers, _rightDividers, _noBonusLine)
};

} // namespace Morvik
