/*
 * Turns the chosen side-job client into a mission load. It fetches the client and its mission from
 * CUserSideJob, takes the chapter the player last played as the setting, builds a survive or
 * target config from both and sends a load task with the equipped weapon. The config stays in a
 * member until the next start replaces it.
 */
#include "game/player/sidejob/SideJobMissionLauncher.h"

#include "platform/core/text/Format.h"
#include "engine/events/EventBus.h"
#include "data/campaign/CampaignConfigBase.h"
#include "data/campaign/MissionConfig.h"
#include "data/campaign/PlayModesConfigBase.h"
#include "data/campaign/modes/SideJobConfig.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/player/User.h"
#include "game/player/campaign/ChapterVariantProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/sidejob/UserSideJob.h"
#include "game/player/weapons/UserWeapons.h"

#include <stdexcept>

namespace Morvik
{

using namespace ServerData;

CSideJobMissionLauncher::CSideJobMissionLauncher(CUser& user, CChapterVariantProvider& variantProvider,
                                                 const CPlayModesConfigBase& playModesConfig, OrvaneEngine::IEventBus& eventBus)
    : _user(user), _variantProvider(variantProvider), _playModesConfig(playModesConfig), _eventBus(eventBus)
{
}

// Defined here because the header only forward-declares CMissionConfig, and the unique_ptr needs
// the full type to delete it.
CSideJobMissionLauncher::~CSideJobMissionLauncher() = default;

bool CSideJobMissionLauncher::TryStartChosenClientMission(EMissionType jobType)
{
    CUserSideJob& sideJob = _user.SideJob();
    const auto client = sideJob.GetChosenClientOrDefault(jobType);
    if (!client)
    {
        return false;
    }
    // Must come before GetClientMission, which throws for a client without a mission. A client
    // that already has one keeps it, so a retry plays the same mission.
    sideJob.EnsureMissionAssigned(*client);
    const CMissionId missionId = sideJob.GetClientMission(*client);
    const auto* campaignConfig = _playModesConfig.GetGameMode<CCampaignConfigBase>(EPlayModeId::Campaign);
    const auto* chapterConfig =
        campaignConfig ? campaignConfig->GetChapter(_user.PlayModes().GetCampaign().LastPlayedChapterId()) : nullptr;
    // Covers both a missing campaign config and an unknown chapter, since either leaves the
    // pointer null.
    if (!chapterConfig)
    {
        throw std::out_of_range("The current chapter is not configured");
    }
    const CChapterMissionsConfig& parentSet = _variantProvider.GetMissionsConfig(*chapterConfig);
    if (jobType == EMissionType::Survive)
    {
        const auto* sideJobConfig = _playModesConfig.GetGameMode<CSideJobConfig>(EPlayModeId::SideJob);
        const float multiplier = sideJobConfig ? sideJobConfig->GetEnemyDamageMultiplier(client->Difficulty()) : 1.0f;
        // The assignment destroys the config built by the previous start, so no load may still be
        // using that one.
        _missionConfig = std::make_unique<CSurviveMissionConfig>(*chapterConfig, parentSet, 0, 0, missionId.Id(), missionId.VariantId(),
                                                                 EMissionIcon::None, EMissionPoster::None, multiplier);
    }
    else if (jobType == EMissionType::Target)
    {
        _missionConfig = std::make_unique<CTargetMissionConfig>(*chapterConfig, parentSet, 0, 0, missionId.Id(), missionId.VariantId(),
                                                                EMissionIcon::None, EMissionPoster::None);
    }
    else
    {
        throw std::invalid_argument(Platform::Format("Unsupported side job mission type: {0}", Platform::EnumName(jobType)));
    }
    const auto& weapon = _user.Weapons().EquippedWeapon();
    _eventBus.ProcessTask(CLoadMissionTask(*chapterConfig, *_missionConfig, weapon->Id(), weapon->Tier(), false));
    return true;
}

} // namespace Morvik
