/*
 * Builds gameplay mode data around the first mission of the first chapter's campaign list 0.
 */
#include "support/game/ScreenTestParts.h"

#include "data/campaign/CampaignConfig.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/missions/MissionVariantConfig.h"

namespace GameTestSupport
{

Morvik::CGamePlayMode::SData MissionModeData(ServerData::EMissionType type)
{
    // Static because the returned data keeps pointers into this table after the call ends.
    static const ServerData::CCampaignConfig campaign;
    const auto* chapter = campaign.Chapters().front();
    const ServerData::CMissionConfig* first = chapter->GetCampaignMissions(0).front();
    const auto& id = first->GetMissionId(0);
    Morvik::CGamePlayMode::SData data;
    // Compared first, so a type equal to the mission's own takes the table's config, even for a
    // duel. The aliasing pointer made there has an empty owner: it points at the config but never
    // deletes it.
    if (type == first->Type())
    {
        // The table owns it and outlives the test.
        data.MissionConfig = std::shared_ptr<const ServerData::CMissionConfig>(std::shared_ptr<void>(), first);
    }
    else if (type == ServerData::EMissionType::Duel)
    {
        data.MissionConfig =
            std::make_shared<ServerData::CDuelMissionConfig>(*chapter, chapter->GetChapterMissionsConfig(0), 0, 0, id.Id(), id.VariantId(),
                                                             ServerData::EMissionIcon{}, ServerData::EMissionPoster{});
    }
    else
    {
        // The new config keeps the first mission's chapter and ids and differs in the type passed
        // in.
        data.MissionConfig =
            std::make_shared<ServerData::CMissionConfig>(*chapter, chapter->GetChapterMissionsConfig(0), 0, 0, id.Id(), type,
                                                         id.VariantId(), ServerData::EMissionIcon{}, ServerData::EMissionPoster{});
    }
    data.ChapterConfig = chapter;
    data.MissionId = id;
    // Built on the first call only; later calls can share it because the id comes from the same
    // static table.
    static const ServerData::CMissionVariantConfig variant(id.VariantId(), {}, std::nullopt);
    data.MissionVariantConfig = &variant;
    return data;
}

} // namespace GameTestSupport
