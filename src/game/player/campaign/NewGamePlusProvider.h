#pragma once

namespace ServerData
{
class CPlayModesConfigBase;
}

namespace Morvik
{

class CUserGlobalVariables;

/// The new-game-plus cycle and the tiers it shifts: the content tier is the campaign tier 1 to 30, the display tier
/// adds the cycle times the chapters of a cycle. The cycle is read from the global variables on every call, as
/// they are set up after the sub-models that ask.
class CNewGamePlusProvider final
{
public:
    CNewGamePlusProvider(CUserGlobalVariables& globalVariables, const ServerData::CPlayModesConfigBase& playModesConfig)
        : _globalVariables(globalVariables), _playModesConfig(playModesConfig)
    {
    }

    /// Enemies stop growing stronger at this tier.
    static constexpr int MaxPowerTier = 30;

    /// 0 on the first run.
    int Cycle() const;
    bool IsActive() const { return Cycle() > 0; }
    void IncrementCycle();
    int ChaptersPerCycle() const;
    int GetDisplayTier(int contentTier) const;
    /// The number a chapter is shown with; chapter ids count from 1.
    int GetDisplayChapterNumber(int chapterId) const { return GetDisplayTier(chapterId); }
    /// The display tier, capped where enemy strength stops growing.
    int GetPowerTier(int contentTier) const;
    /// The display tier that a content tier had, or will have, in the given cycle.
    /// Stops at the int range: a cycle count from a damaged record must not wrap the tier into negatives.
    int GetDisplayTierForCycle(int contentTier, int cycle) const;
    /// ((display tier - 1) mod chapters per cycle) + 1, never below 1; the display tier itself without chapters.
    int GetContentTier(int displayTier) const;

private:
    CUserGlobalVariables& _globalVariables;
    const ServerData::CPlayModesConfigBase& _playModesConfig;
};

} // namespace Morvik
