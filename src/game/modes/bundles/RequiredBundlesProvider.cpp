/*
 * Builds ordered bundle lists without repeats, for entering a game mode and for fetching content
 * ahead of need. Both take a mission's needs from the mission bundle converter; the first adds the
 * requested scenes, the second walks campaign chapters and then adds the weapons. The background
 * list depends on the player's progress and the remote config at the time of the call, so it can
 * differ from one call to the next.
 */
#include "game/modes/bundles/RequiredBundlesProvider.h"

#include "platform/core/Log.h"
#include "data/campaign/CampaignConfigBase.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/ChapterMissionsConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/campaign/PlayModesConfigBase.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/SceneConfig.h"
#include "game/modes/bundles/BundleIds.h"
#include "game/modes/bundles/MissionBundleConverter.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/ChapterVariantProvider.h"
#include "game/player/campaign/UserPlayModes.h"

#include <algorithm>

namespace Morvik
{

namespace
{

// Id 0 is dropped here because it means there is nothing to download; scene configs may carry it.
void AddOnce(std::vector<std::int32_t>& bundles, std::int32_t id)
{
    if (id != 0 && std::ranges::find(bundles, id) == bundles.end())
    {
        bundles.push_back(id);
    }
}

} // namespace

std::vector<std::int32_t> CRequiredBundlesProvider::GetBundles(const std::vector<ESceneId>& sceneIds, const IGameModeData& gameMode) const
{
    std::vector<std::int32_t> bundles;
    // For any other game mode the cast gives null, and the list comes from the scenes alone.
    if (const auto* mission = dynamic_cast<const CGamePlayMode*>(&gameMode))
    {
        const ServerData::EWeaponId weapons[] = {mission->WeaponId()};
        for (auto id : _missionBundleConverter.GetRequiredBundles(mission->MissionId().Id(), mission->MissionId().VariantId(), weapons))
        {
            AddOnce(bundles, id);
        }
    }
    for (auto sceneId : sceneIds)
    {
        const auto* config = _resourceConfigs.GetSceneConfig(sceneId);
        // A missing scene config only costs that scene its bundle, whereas the converter above
        // throws for a mission's own scenes.
        if (!config)
        {
            Platform::LogWarning("Scene config not found: {}", Platform::EnumName(sceneId));
            continue;
        }
        AddOnce(bundles, config->BundleId);
    }
    return bundles;
}

void CRequiredBundlesProvider::AddChapterBundles(const ServerData::CCampaignChapterConfig& chapter,
                                                 std::vector<std::int32_t>& bundles) const
{
    const int variantIndex = _remoteConfig.GetValue(ERemoteConfigKey::MissionCampaignVariant).IntValue;
    const auto& missions = _chapterVariantProvider.GetMissionsConfig(chapter);
    for (auto type : {ServerData::EMissionType::Normal, ServerData::EMissionType::Bosses, ServerData::EMissionType::Grinding})
    {
        for (const auto* mission : missions.GetMissions(type))
        {
            const auto& id = mission->GetMissionId(variantIndex);
            // A mission whose level is not in the content yet has nothing to fetch.
            if (!_resourceConfigs.GetMissionConfig(id.Id()))
            {
                // Skipping it also avoids the exception GetRequiredBundles throws for a mission
                // without a resource config.
                continue;
            }
            // Without weapons: those are fetched on their own.
            for (auto bundle : _missionBundleConverter.GetRequiredBundles(id.Id(), id.VariantId(), {}))
            {
                AddOnce(bundles, bundle);
            }
        }
    }
}

std::vector<std::int32_t> CRequiredBundlesProvider::GetBackgroundBundles() const
{
    std::vector<std::int32_t> bundles;
    const auto& campaignConfig = *_playModesConfig.GetGameMode<ServerData::CCampaignConfigBase>(ServerData::EPlayModeId::Campaign);
    auto& campaign = _user.PlayModes().GetCampaign();
    if (const auto current = campaign.GetCurrentChapter())
    {
        AddChapterBundles(current->Config(), bundles);
        const auto chapter1 = campaign.GetChapter(ServerData::EChapterId::Chapter1);
        // Missions are indexed from 0, so 3 is the fourth. Progress is measured in chapter 1
        // whichever chapter is current; if that chapter or mission is not found, the next chapter
        // is left out.
        const auto fourthMission = chapter1 ? chapter1->GetMission(ServerData::EMissionType::Normal, 3) : nullptr;
        const auto* next = campaignConfig.GetNextChapter(current->Id());
        if (next && fourthMission && fourthMission->IsComplete())
        {
            AddChapterBundles(*next, bundles);
        }
    }
    for (const auto& [weaponId, weapon] : _resourceConfigs.Weapons)
    {
        // Weapon id 12 gives bundle 100012. Weapons come after the chapters' bundles and are
        // listed even without a current chapter.
        AddOnce(bundles, FirstWeaponBundleId + static_cast<std::int32_t>(weaponId));
    }
    return bundles;
}

} // namespace Morvik
