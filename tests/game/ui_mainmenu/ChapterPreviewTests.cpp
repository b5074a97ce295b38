/*
 * Drives the chapter switcher on the main menu's map page and checks what its arrows change: the
 * announced chapter, the plate's texts, the path drawn on the map and the scroll position. The
 * scene tests share a fixture that loads the scene, completes the tutorial mission and then loads
 * the main menu mode; they reach the widgets by object path and let time run before they read a
 * scrolled position. The last two tests need no scene, because they call the static functions that
 * place and fade the lock of a preview chapter.
 */
#include "platform/scene/Object.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/ui/campaign/CampaignChapterSwitcher.h"
#include "game/ui/campaign/CampaignPathContent.h"
#include "game/ui/campaign/CampaignPreviewChapter.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "support/game/CampaignWins.h"
#include "MainMenuTestSupport.h"

#include <set>
#include <string>

namespace MainMenuTests
{

namespace
{

using ServerData::EChapterId;

class ChapterPreview : public CMainMenuTest
{
protected:
    void SetUp() override
    {
        LoadMainMenuScene();
        // The subscription is made before the mode is loaded, so chapters announced during loading
        // land in Shown too. A test that counts arrow presses has to clear the list first.
        Player.Bus.Subscribe<CCampaignChapterChangedSignal>([this](const CCampaignChapterChangedSignal& signal)
                                                            { Shown.push_back(signal.ChapterId); });
        CompleteTutorialMission();
        LoadMode(std::make_shared<CMainMenuGameMode>());
        Seconds(0.5f);
    }

    CObject& Map() const
    {
        // Goes through the HUD manager on each call, so the helpers built on it still find the
        // current page after a test has loaded the mode a second time.
        return *Resolve<CGameModeHudManager>().GetHud<CMainMenuHud>(EGameMode::MainMenu)->Object().FindPath("Pages/Map");
    }
    CCampaignChapterSwitcher& Switcher() const { return Map().FindPath("ChapterSwitcher")->RequireComponent<CCampaignChapterSwitcher>(); }
    CCampaignPathContent& Path() const { return Map().FindPath("Map/Scroll")->RequireComponent<CCampaignPathContent>(); }
    float ArrowAlpha(const char* arrow) const
    {
        return Map().FindPath(std::string("ChapterSwitcher/") + arrow)->RequireComponent<CUiImage>().Color().a;
    }

    // Chapter ids in the order they were announced. A press that moves nowhere is expected to add
    // no entry.
    std::vector<EChapterId> Shown;
};

TEST_F(ChapterPreview, TheArrowsStepThroughEveryChapterLockedOnesTooAndAnnounceEach)
{
    const auto chapters = User->PlayModes().GetCampaign().AllChapters();
    // chapters[1] is read below, so a campaign of one chapter must stop the test here.
    ASSERT_GE(chapters.size(), 2u);
    EXPECT_EQ(Switcher().CurrentChapterId(), chapters.front()->Id());
    Shown.clear();
    // At the first chapter the left arrow does nothing, and looks spent beside the live one.
    Switcher().TryToMovePreviousChapter();
    EXPECT_TRUE(Shown.empty());
    EXPECT_FLOAT_EQ(ArrowAlpha("ChapterLeft"), CCampaignChapterSwitcher::SpentArrowAlpha);
    EXPECT_FLOAT_EQ(ArrowAlpha("ChapterRight"), 1.0f);
    Switcher().TryToMoveNextChapter();
    ASSERT_EQ(Shown, std::vector<EChapterId>{chapters[1]->Id()});
    EXPECT_EQ(Map().FindPath("ChapterSwitcher/Plate/Name")->RequireComponent<CUiText>().Text(), "Chapter 2");
    // The line under the name reads whole at the smallest readable size.
    auto& description = Map().FindPath("ChapterSwitcher/Plate/Description")->RequireComponent<CUiText>();
    EXPECT_FALSE(description.IsClipped()) << description.Text();
    EXPECT_GE(description.UsedSize(), MinimumTextSize);
    EXPECT_FLOAT_EQ(ArrowAlpha("ChapterLeft"), 1.0f);
    // Under its name each chapter says where it is fought, as its card on the map does.
    const std::set<std::string> locations{"Afghanistan", "Iraq", "Europe", "Siberia", "South America"};
    std::set<std::string> places;
    // Starts on the second chapter and runs chapters.size() + 1 times, reading the text before
    // each press. With 5 chapters that is 6 presses: 3 reach the last chapter and 3 more push
    // against the end, where nothing may change.
    for (std::size_t k = 2; k < chapters.size() + 3; ++k)
    {
        EXPECT_TRUE(locations.contains(description.Text())) << description.Text();
        places.insert(description.Text());
        Switcher().TryToMoveNextChapter();
    }
    // The set folds repeats together, so this asks that each of the five locations turns up at
    // least once from the second chapter on. The first chapter's text is not among those read.
    EXPECT_EQ(places, locations);
    EXPECT_EQ(Switcher().CurrentChapterId(), chapters.back()->Id());
    // One announcement per real step: with 5 chapters, 1 from the press before the loop and 3 from
    // within it. The surplus presses at the end must stay silent.
    EXPECT_EQ(Shown.size(), chapters.size() - 1);
    EXPECT_FLOAT_EQ(ArrowAlpha("ChapterRight"), CCampaignChapterSwitcher::SpentArrowAlpha);
    // The main menu's return shows the chapter being played again.
    LoadMode(std::make_shared<CMainMenuGameMode>());
    EXPECT_EQ(Switcher().CurrentChapterId(), chapters.front()->Id());
}

TEST_F(ChapterPreview, TheNextChapterStandsLockedAboveTheCurrentOneAndTheMapLooksAtItOnRequest)
{
    ASSERT_EQ(Path().ActivePreviewChapters().size(), 1u);
    auto& preview = *Path().ActivePreviewChapters().front();
    EXPECT_EQ(preview.ChapterId(), User->PlayModes().GetCampaign().AllChapters()[1]->Id());
    // The preview's position equals the height of the current chapter, so it begins exactly where
    // that chapter ends. The content is then as tall as both together; otherwise the preview could
    // not be scrolled fully into view or there would be empty space above it.
    EXPECT_FLOAT_EQ(preview.RectTransform().AnchoredPosition().y, Path().GetCurrentChapterHeight());
    EXPECT_EQ(preview.CanvasGroup().Alpha(), 1);
    auto& content = Map().FindPath("Map/Scroll/Content")->RequireComponent<CRectTransform>();
    EXPECT_FLOAT_EQ(content.SizeDelta().y, Path().GetCurrentChapterHeight() + preview.GetHeight());

    const float before = content.AnchoredPosition().y;
    Tap(WindowCentre(*Map().FindPath("ChapterSwitcher/ChapterRight")));
    Seconds(1.0f);
    // The content moves down, to a smaller y, when the map looks further up the path. The left
    // arrow must bring it back to where it started.
    EXPECT_LT(content.AnchoredPosition().y, before - 300);
    Tap(WindowCentre(*Map().FindPath("ChapterSwitcher/ChapterLeft")));
    Seconds(1.0f);
    EXPECT_NEAR(content.AnchoredPosition().y, before, 1.0f);
}

TEST_F(ChapterPreview, TheMapShowsTheChapterTheArrowsChoseEarlierOnesAsPlayedLaterOnesLocked)
{
    auto& campaign = User->PlayModes().GetCampaign();
    const auto chapters = campaign.AllChapters();
    ASSERT_GE(chapters.size(), 5u);
    // A player in the third chapter.
    MorvikTest::WinCampaignMissions(
        campaign, static_cast<int>(chapters[0]->GetCampaignMissions().size() + chapters[1]->GetCampaignMissions().size()));
    ASSERT_EQ(campaign.GetLastUnlockedChapter(), chapters[2]);
    LoadMode(std::make_shared<CMainMenuGameMode>());
    Seconds(0.5f);
    ASSERT_EQ(Switcher().CurrentChapterId(), chapters[2]->Id());
    auto& duel = *Map().FindPath("Map/Scroll/Content/DuelMode");
    auto& content = Map().FindPath("Map/Scroll/Content")->RequireComponent<CRectTransform>();
    // Scroll position while the chapter being played is shown, kept to compare with after the
    // arrows have come back to it.
    const float playedAt = content.AnchoredPosition().y;
    // What the path draws: whose missions, and which chapter stands locked above them.
    auto drawn = [this]
    {
        const auto& previews = Path().ActivePreviewChapters();
        // With no preview on the map the pair carries None, which also keeps front() from being
        // called on an empty list.
        return std::pair{Path().PathChapter()->Id(), previews.empty() ? EChapterId::None : previews.front()->ChapterId()};
    };
    // Each row is one press and what the map must show after it. From the third chapter the
    // presses go to chapters 2, 1, 2, 3, 4 and 5. Earlier chapters replace the path and hide both
    // the preview and the duel mode; for chapters 4 and 5 the path stays on chapter 3 and the
    // preview alone follows the choice.
    const struct
    {
        bool Next;
        EChapterId Path;
        EChapterId Preview;
        bool Modes;
    } steps[] = {
        {false, chapters[1]->Id(), EChapterId::None, false}, {false, chapters[0]->Id(), EChapterId::None, false},
        {true, chapters[1]->Id(), EChapterId::None, false},  {true, chapters[2]->Id(), chapters[3]->Id(), true},
        {true, chapters[2]->Id(), chapters[3]->Id(), true},  {true, chapters[2]->Id(), chapters[4]->Id(), true},
    };
    for (const auto& step : steps)
    {
        Tap(WindowCentre(*Map().FindPath(step.Next ? "ChapterSwitcher/ChapterRight" : "ChapterSwitcher/ChapterLeft")));
        Seconds(1.0f);
        EXPECT_EQ(drawn(), std::pair(step.Path, step.Preview)) << EnumName(Switcher().CurrentChapterId());
        EXPECT_EQ(duel.ActiveSelf(), step.Modes) << EnumName(Switcher().CurrentChapterId());
        if (Switcher().CurrentChapterId() == chapters[0]->Id())
        {
            // An earlier chapter's missions are all won, and none waits to be played.
            for (const auto& [index, item] : Path().CurrentChapterMissions())
            {
                EXPECT_TRUE(item->Mission()->IsComplete()) << index;
            }
            // Without this count the loop above would also pass on a path that drew no missions at
            // all.
            EXPECT_EQ(Path().CurrentChapterMissions().Size(), chapters[0]->GetCampaignMissions().size());
            Shot("main_menu_map_earlier_chapter");
        }
        // Recognises the fourth step by its address, which works because the loop takes each step
        // by reference; a copy would never match.
        if (&step == &steps[3])
        {
            // Back at the chapter being played, the map looks at its next mission again.
            EXPECT_NEAR(content.AnchoredPosition().y, playedAt, 1.0f);
        }
    }
    Shot("main_menu_map_later_chapter");
    // The main menu's return draws the chapter being played again.
    LoadMode(std::make_shared<CMainMenuGameMode>());
    Seconds(0.5f);
    EXPECT_EQ(drawn(), std::pair(chapters[2]->Id(), chapters[3]->Id()));
}

TEST(ChapterPreviewLock, TheLockStaysInTheMiddleOfTheViewWithinItsChapter)
{
    // The expected values fit a view middle at 2500 + 1600 / 2 = 3300, which lies 3300 - 2000 =
    // 1300 above the chapter's bottom edge.
    EXPECT_FLOAT_EQ(CCampaignPreviewChapter::LockY(2000, -2500, 1600, 1880, 300), 1300);
    // Here the view's middle is at 800, below the chapter's start at 2000, so the lock rests at
    // the bottom, 0.
    EXPECT_FLOAT_EQ(CCampaignPreviewChapter::LockY(2000, 0, 1600, 1880, 300), 0);
    // The middle lies 3800 into a chapter 1880 high, so the lock stops at 1880 - 300 = 1580, with
    // its own height still inside.
    EXPECT_FLOAT_EQ(CCampaignPreviewChapter::LockY(2000, -5000, 1600, 1880, 300), 1580);
}

TEST(ChapterPreviewLock, TheLockFadesAsItSlidesUnderTheHeader)
{
    // A view 1600 high whose top 480 the header covers: the card shows whole up to 1120 and is gone 150 higher.
    EXPECT_FLOAT_EQ(CCampaignPreviewChapter::LockAlpha(900, 1600, 480), 1);
    EXPECT_FLOAT_EQ(CCampaignPreviewChapter::LockAlpha(1120, 1600, 480), 1);
    // 1195 is 75 past the edge at 1120, half of the 150 over which the card fades.
    EXPECT_FLOAT_EQ(CCampaignPreviewChapter::LockAlpha(1195, 1600, 480), 0.5f);
    // Well past 1270, where the fade ends: the result stays at 0 and does not turn negative.
    EXPECT_FLOAT_EQ(CCampaignPreviewChapter::LockAlpha(1500, 1600, 480), 0);
}

} // namespace

} // namespace MainMenuTests
