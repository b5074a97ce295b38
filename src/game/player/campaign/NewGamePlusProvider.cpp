/*
 * Converts between the tiers of the campaign's content and the tiers shown across repeated runs.
 * The shift is the cycle times the number of configured chapters, so both directions depend on the
 * same chapter count.
 */
#include "game/player/campaign/NewGamePlusProvider.h"

#include "platform/core/Saturating.h"
#include "data/campaign/CampaignConfigBase.h"
#include "data/campaign/PlayModesConfigBase.h"
#include "game/player/globals/UserGlobalVariables.h"

#include <algorithm>

namespace Morvik
{

using ServerData::EGlobalVariable;

int CNewGamePlusProvider::Cycle() const
{
    return _globalVariables.GetOrCreate(EGlobalVariable::NewGamePlusCycle).IntValue();
}

void CNewGamePlusProvider::IncrementCycle()
{
    _globalVariables.IncrementValue(EGlobalVariable::NewGamePlusCycle);
}

int CNewGamePlusProvider::ChaptersPerCycle() const
{
    const auto* campaign = _playModesConfig.GetGameMode<ServerData::CCampaignConfigBase>(ServerData::EPlayModeId::Campaign);
    // With no campaign config the count is 0, which makes the display tier equal the content tier
    // in each cycle.
    return campaign ? static_cast<int>(campaign->Chapters().size()) : 0;
}

int CNewGamePlusProvider::GetDisplayTier(int contentTier) const
{
    return GetDisplayTierForCycle(contentTier, Cycle());
}

int CNewGamePlusProvider::GetDisplayTierForCycle(int contentTier, int cycle) const
{
    // Widened before multiplying so that a huge cycle cannot overflow int. With 30 chapters,
    // content tier 5 in cycle 2 gives 5 + 2 * 30 = 65.
    const long long tier = contentTier + static_cast<long long>(cycle) * ChaptersPerCycle();
    return Platform::ClampToInt(tier);
}

int CNewGamePlusProvider::GetPowerTier(int contentTier) const
{
    return std::min(GetDisplayTier(contentTier), MaxPowerTier);
}

int CNewGamePlusProvider::GetContentTier(int displayTier) const
{
    const int chapters = ChaptersPerCycle();
    if (chapters <= 0)
    {
        return displayTier;
    }
    // A remainder that keeps its sign would give tiers of 0 and below for display tiers under 1.
    int remainder = static_cast<int>((static_cast<long long>(displayTier) - 1) % chapters);
    // With 30 chapters, display tier 65 leaves 64 % 30 = 4 and gives tier 5; display tier 0 leaves
    // -1, which becomes 29 and gives tier 30.
    if (remainder < 0)
    {
        remainder += chapters;
    }
    return remainder + 1;
}

} // namespace Morvik
