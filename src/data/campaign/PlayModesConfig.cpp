/*
 * Fills the registry at construction with one default-built config per play mode, so lookups of
 * these three ids succeed from then on.
 */
#include "data/campaign/PlayModesConfig.h"

#include "data/campaign/CampaignConfig.h"
#include "data/campaign/modes/DuelConfig.h"
#include "data/campaign/modes/SideJobConfig.h"

namespace ServerData
{

CPlayModesConfig::CPlayModesConfig()
{
    RegisterGameMode<CCampaignConfig>(EPlayModeId::Campaign);
    RegisterGameMode<CDuelConfig>(EPlayModeId::Duel);
    RegisterGameMode<CSideJobConfig>(EPlayModeId::SideJob);
}

} // namespace ServerData
