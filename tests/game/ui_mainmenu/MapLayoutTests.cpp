#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/ui/campaign/CampaignPathContent.h"
#include "game/ui/campaign/CampaignPathItem.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "MainMenuTestSupport.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace MainMenuTests
{

namespace
{

/// The campaign map as the game lays it out, walked through the whole campaign with each mission in turn the current
/// one: what stands over the path must leave its mission points in sight.
class MapLayout : public CLoadedMainMenuTest
{
protected:
    CObject& Find(const std::string& path) const
    {
        CObject* object = Hud().Object().FindPath("Pages/Map/" + path);
        if (!object)
        {
            throw std::runtime_error("no " + path);
        }
        return *object;
    }
    SRect RectOf(const std::string& path) const { return Find(path).RequireComponent<CRectTransform>().WorldRect(); }
    CCampaignPathContent& Path() const { return Find("Map/Scroll").RequireComponent<CCampaignPathContent>(); }

    void ExpectEveryPointInSightThroughTheCampaign()
    {
        // The name tags at their full size, as they stand while their mode is not the one chosen.
        for (const char* tag : {"CampaignMode/Tag", "DefendMode/Tag", "DuelMode/Tag"})
        {
            Find(std::string("Map/Scroll/Content/") + tag).Transform().SetLocalScale(vec3(1));
        }
        auto& campaign = User->PlayModes().GetCampaign();
        std::size_t missions = 0;
        for (const auto& chapter : campaign.AllChapters())
        {
            missions += chapter->GetCampaignMissions().size();
        }
        // The last mission of the last chapter leads on to the campaign's next cycle, which lays out the same maps.
        std::set<ServerData::EChapterId> walkedChapters;
        for (std::size_t walked = 0; walked < missions; ++walked)
        {
            const auto mission = campaign.GetNextCampaignMission();
            ASSERT_NE(mission, nullptr) << walked;
            walkedChapters.insert(mission->GetServerConfig().ParentChapter().ChapterId());
            Path().RepaintContent();
            ExpectTheModesCoverNoPoint(walked);
            ExpectTheNeighboursStandClearOfTheDock(walked);
            campaign.CompleteMission(mission->GetServerConfig().ParentChapter().ChapterId(), mission->Type(), mission->Index());
        }
        EXPECT_EQ(walkedChapters.size(), campaign.AllChapters().size());
    }

private:
    void ExpectTheModesCoverNoPoint(std::size_t walked) const
    {
        static const std::vector<std::string> Modes = {"DefendMode", "DefendMode/Tag", "DuelMode", "DuelMode/Tag", "CampaignMode/Tag"};
        for (const auto& [tier, item] : Path().CurrentChapterMissions())
        {
            const SRect point = item->CurrentPointsHolder().WorldRect();
            for (const auto& mode : Modes)
            {
                EXPECT_FALSE(RectOf("Map/Scroll/Content/" + mode).Overlaps(point))
                    << mode << " covers mission " << tier << " with " << walked << " missions won";
            }
        }
    }

    void ExpectTheNeighboursStandClearOfTheDock(std::size_t walked) const
    {
        static const std::vector<std::string> Dock = {"Play", "MissionPanel/PlayingMission", "UpgradeRequired/Band"};
        const auto* current = Path().CurrentMission();
        ASSERT_NE(current, nullptr) << walked;
        const SRect view = RectOf("Map/Scroll");
        for (const int tier : {current->Tier() - 1, current->Tier() + 1})
        {
            const auto* neighbour = Path().CurrentChapterMissions().Find(tier);
            if (!neighbour)
            {
                continue;
            }
            const SRect point = (*neighbour)->CurrentPointsHolder().WorldRect();
            EXPECT_EQ(view.Intersect(point), point) << "mission " << tier << " is cut off with " << walked << " missions won";
            for (const auto& label : Dock)
            {
                EXPECT_FALSE(RectOf(label).Overlaps(point)) << label << " covers mission " << tier << " with " << walked << " missions won";
            }
        }
    }
};

/// The same at another window size, for its suite alone.
template <int Width, int Height>
class MapLayoutAt : public MapLayout
{
protected:
    static void SetUpTestSuite()
    {
        WindowWidth = Width;
        WindowHeight = Height;
    }
    static void TearDownTestSuite()
    {
        WindowWidth = 540;
        WindowHeight = 960;
    }
};

/// A taller phone, whose first floor stands higher, and a wide window, whose map is far wider than the path.
using MapLayoutTall = MapLayoutAt<540, 1170>;
using MapLayoutWide = MapLayoutAt<1280, 720>;

TEST_F(MapLayout, TheModesAndTheDockLeaveEveryMissionPointInSight)
{
    ExpectEveryPointInSightThroughTheCampaign();
}

TEST_F(MapLayoutTall, TheModesAndTheDockLeaveEveryMissionPointInSight)
{
    ExpectEveryPointInSightThroughTheCampaign();
}

TEST_F(MapLayoutWide, TheModesAndTheDockLeaveEveryMissionPointInSight)
{
    ExpectEveryPointInSightThroughTheCampaign();
}

} // namespace

} // namespace MainMenuTests
