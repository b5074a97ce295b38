/*
 * Checks the announcement shown after a campaign chapter's last mission is won. The first test
 * fakes a mission's end by making a hand-built mode current, sending the end signal and loading
 * the main menu mode again, then reads the captured signals and the menu. The second skips that
 * path and sets chapter tiers on the menu directly to compare its background pictures.
 */
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"
#include "engine/menus/IMenuManager.h"
#include "data/campaign/CampaignConfig.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/missions/MissionVariantConfig.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/mission/flow/EMissionFailedType.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/ui/campaign/ChapterClearedMenu.h"
#include "MainMenuTestSupport.h"

#include <map>
#include <set>
#include <string>

namespace MainMenuTests
{

namespace
{

using ServerData::EMissionType;

class ChapterCleared : public CMainMenuTest
{
protected:
    void SetUp() override
    {
        AddMenuLayout(EMenuId::ChapterCleared, "map/chapter_cleared_menu");
        LoadMainMenuScene();
        // Subscribed before the tutorial mission is completed, so an announcement wrongly caused
        // by the setup would also be caught by the check for an empty list.
        Player.Bus.Subscribe<CChapterClearedSignal>([this](const CChapterClearedSignal& signal)
                                                    { Announced.push_back(signal.ChapterTier); });
        CompleteTutorialMission();
        LoadMode(std::make_shared<CMainMenuGameMode>());
        Seconds(0.5f);
    }

    /// A mission of the campaign's first chapter at that place in its order.
    std::shared_ptr<CGamePlayMode> MissionOfFirstChapter(int index, bool duel = false)
    {
        const auto* campaign = Player.Tables.PlayModes.GetGameMode<ServerData::CCampaignConfig>(ServerData::EPlayModeId::Campaign);
        const auto* chapter = campaign->Chapters().front();
        const auto* mission = chapter->GetCampaignMissions(0).at(static_cast<std::size_t>(index));
        CGamePlayMode::SData data;
        if (duel)
        {
            // The duel is a copy of the mission with the same place, id and variant and just the
            // type changed, so the shipped tables stay as they are and the type alone makes the
            // difference.
            const auto& id = mission->GetMissionId(0);
            auto copy = std::make_shared<ServerData::CMissionConfig>(*chapter, chapter->GetChapterMissionsConfig(0), 0, mission->Index(),
                                                                     id.Id(), EMissionType::Duel, id.VariantId(),
                                                                     ServerData::EMissionIcon{}, ServerData::EMissionPoster{});
            // Holds the copy until the fixture is destroyed, however long the mode itself lives.
            _kept.push_back(copy);
            data.MissionConfig = copy;
        }
        else
        {
            // The tables own this mission, so the pointer is built with an empty owner: it points
            // at the mission but will not delete it. The tables must therefore outlive the mode.
            data.MissionConfig = std::shared_ptr<const ServerData::CMissionConfig>(std::shared_ptr<void>(), mission);
        }
        data.ChapterConfig = chapter;
        data.MissionId = mission->GetMissionId(0);
        // The mode data stores a plain pointer to this object, so it is static and remains valid
        // after the function returns.
        static const ServerData::CMissionVariantConfig variant(data.MissionId.VariantId(), {}, std::nullopt);
        data.MissionVariantConfig = &variant;
        return std::make_shared<CGamePlayMode>(std::move(data));
    }
    int LastIndex() const
    {
        const auto* campaign = Player.Tables.PlayModes.GetGameMode<ServerData::CCampaignConfig>(ServerData::EPlayModeId::Campaign);
        // Turns the count into a zero-based index: a chapter of ten missions gives 9.
        return static_cast<int>(campaign->Chapters().front()->GetCampaignMissions(0).size()) - 1;
    }
    void WinThenReturn(std::shared_ptr<CGamePlayMode> mission, EMissionResultType result = EMissionResultType::Success)
    {
        // The mission must be current before the signal is sent, because the signal carries the
        // result but not the mission it belongs to.
        Modes.Current = mission;
        Player.Bus.Send(CMissionEndSignal(result, EMissionFailedType::None));
        LoadMode(std::make_shared<CMainMenuGameMode>());
    }

    std::vector<int> Announced;
    std::vector<std::shared_ptr<const ServerData::CMissionConfig>> _kept;
};

TEST_F(ChapterCleared, TheChaptersLastWinIsAnnouncedOnTheMainMenuWithTheChapterNumber)
{
    // Neither an earlier mission, a lost last one nor a duel announces anything.
    WinThenReturn(MissionOfFirstChapter(LastIndex() - 1));
    // This case and the duel below each differ from the announced win in one condition, the result
    // or the mission type.
    WinThenReturn(MissionOfFirstChapter(LastIndex()), EMissionResultType::Failed);
    WinThenReturn(MissionOfFirstChapter(LastIndex(), true));
    EXPECT_TRUE(Announced.empty());

    WinThenReturn(MissionOfFirstChapter(LastIndex()));
    // Comparing the whole list checks the chapter number and also that it was announced once. The
    // test stops here on failure, as the menu checks would mean nothing.
    ASSERT_EQ(Announced, std::vector<int>{1});
    auto& menu = Resolve<IMenuManager>().GetMenu<CChapterClearedMenu>(static_cast<std::int32_t>(EMenuId::ChapterCleared));
    EXPECT_EQ(menu.ChapterTier(), 1);
    // Gives the menu time to finish appearing, so that the body is fully opaque when its alpha is
    // checked and the picture is taken.
    Seconds(2.0f);
    auto& title = menu.Object().FindPath("Top/Chapter")->RequireComponent<CUiText>();
    EXPECT_EQ(title.Text(), "Chapter 1");
    EXPECT_EQ(menu.Object().FindPath("Body")->RequireComponent<CCanvasGroup>().Alpha(), 1);
    ExpectTextsFit(menu.Object());
    Shot("chapter_cleared");
}

TEST_F(ChapterCleared, TheAnnouncementStandsOnTheGroundOfTheChaptersLocation)
{
    using ServerData::EMissionLocationId;
    const std::map<EMissionLocationId, std::string> grounds = {
        {EMissionLocationId::Iraq, "map/iraq_bg"},       {EMissionLocationId::Afghanistan, "map/afghanistan_bg"},
        {EMissionLocationId::Europe, "map/europe_bg"},   {EMissionLocationId::SouthAmerica, "map/south_america_bg"},
        {EMissionLocationId::Siberia, "map/siberia_bg"},
    };
    auto& menu = Resolve<IMenuManager>().GetMenu<CChapterClearedMenu>(static_cast<std::int32_t>(EMenuId::ChapterCleared));
    auto& underlay = menu.Object().FindPath("Underlay")->RequireComponent<CUiImage>();
    std::set<EMissionLocationId> seen;
    for (const auto& chapter : User->PlayModes().GetCampaign().AllChapters())
    {
        menu.SetChapterTier(chapter->Tier());
        // Checked first because at() throws for a missing key. A chapter in a new location needs
        // its own entry in the map.
        ASSERT_TRUE(grounds.contains(chapter->LocationId()));
        EXPECT_EQ(underlay.SpriteName(), grounds.at(chapter->LocationId())) << "chapter " << chapter->Tier();
        seen.insert(chapter->LocationId());
    }
    // The set counts a location once even if several chapters share it, so equal sizes mean that
    // all five backgrounds were really compared.
    EXPECT_EQ(seen.size(), grounds.size());
}

} // namespace

} // namespace MainMenuTests
