/*
 * Checks how a campaign chapter carries a player's progress over to a mission table of another
 * size. The proportion rule is tested on CPositionCalculator alone, then through CCampaignChapter,
 * which turns it into completed missions and bus signals. The chapter tests build a config table,
 * create a chapter on its first set, call Initialize and then load a stored record or complete
 * missions by hand. The last test leaves repair aside and pins what the lookups answer at their
 * edges.
 */
#include "platform/core/tasks/Scheduler.h"
#include "engine/events/RootEventBus.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/ChapterMissionsConfig.h"
#include "data/campaign/MissionConfig.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/PositionCalculator.h"
#include "game/player/campaign/CampaignChapter.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;

namespace
{

/// A chapter table with two mission sets of chosen sizes, all normal missions.
struct SChapterTable
{
    SChapterTable(int firstCount, int secondCount) : Chapter(EChapterId::Chapter6, EMissionLocationId::Iraq, 6, 6)
    {
        // The chapter starts with an empty set of its own; ours are the environment sets of two locations.
        _sets[0] = &Chapter.AddEnvironmentVariant(EMissionLocationId::Iraq);
        // The pointer from the first call is still used after this one, so the table relies on
        // AddEnvironmentVariant leaving earlier sets at their address.
        _sets[1] = &Chapter.AddEnvironmentVariant(EMissionLocationId::Europe);
        Fill(*_sets[0], firstCount);
        Fill(*_sets[1], secondCount);
        Chapter.OnMissionsAdded();
    }

    // Normal missions are numbered 0 to count - 1. One grinding mission at index 0 comes on top,
    // so a count of 10 adds 11 missions, and the extra one must not enter the campaign count.
    void Fill(CChapterMissionsConfig& set, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            set.AddMission(EMissionType::Normal,
                           std::make_unique<CMissionConfig>(Chapter, set, i, i, EMissionId::IraqStreets01Mission1, EMissionType::Normal,
                                                            EMissionVariant::Default, EMissionIcon::None, EMissionPoster::None));
        }
        set.AddMission(EMissionType::Grinding,
                       std::make_unique<CMissionConfig>(Chapter, set, 0, 0, EMissionId::IraqStreets01Mission1, EMissionType::Grinding,
                                                        EMissionVariant::Default, EMissionIcon::None, EMissionPoster::None));
    }

    const CChapterMissionsConfig& Set(int index) const { return *_sets[static_cast<std::size_t>(index)]; }

    CCampaignChapterConfig Chapter;

private:
    std::array<CChapterMissionsConfig*, 2> _sets{};
};

class CChapterRepairTest : public testing::Test
{
protected:
    CChapterRepairTest()
    {
        Bus.Subscribe<CPlaymodeMissionCompletedSignal>([this](const auto&) { ++MissionSignals; });
    }

    // Grinding missions are not in the result: the switched-set test completes one as well and
    // still expects plain 0 to 9. Comparing with Range also pins the order and rules out gaps.
    std::vector<int> CompleteIndices(const CCampaignChapter& chapter) const
    {
        std::vector<int> indices;
        for (const auto& mission : chapter.GetCampaignMissions())
        {
            if (mission->IsComplete())
            {
                indices.push_back(mission->Index());
            }
        }
        return indices;
    }

    static std::vector<int> Range(int from, int to)
    {
        std::vector<int> values;
        for (int i = from; i <= to; ++i)
        {
            values.push_back(i);
        }
        return values;
    }

    Platform::CScheduler Scheduler;
    OrvaneEngine::CRootEventBus Bus;
    int MissionSignals = 0;
};

} // namespace

TEST(CPositionCalculatorTest, KeepsTheProportionWithTiesGoingUpAndEndsMappingToEnds)
{
    struct SCase
    {
        int OldMax, NewMax, Old, Expected;
    };
    // The first row is 16 * 40 / 31 = 20.6, which rounds to 21; from 10 to 5, position 3 gives 1.5
    // and the tie goes up to 2. A size of zero on either side gives 0, and a position past the old
    // end, 9 of 3, lands on the new end.
    const SCase cases[] = {
        {31, 40, 16, 21}, {31, 40, 31, 40}, {40, 31, 40, 31}, {5, 2, 5, 2}, {5, 2, 3, 1}, {2, 5, 2, 5}, {5, 10, 5, 10},
        {5, 10, 2, 4},    {10, 5, 3, 2},    {4, 8, 0, 0},     {0, 8, 3, 0}, {8, 0, 3, 0}, {3, 3, 9, 3},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(CPositionCalculator::GetNewPosition(c.OldMax, c.NewMax, c.Old), c.Expected)
            << c.OldMax << "->" << c.NewMax << " at " << c.Old;
    }
}

TEST_F(CChapterRepairTest, AStoredCountOfZeroMeansThirtyOneMissionsAndProgressKeepsItsProportion)
{
    // Sixteen missions are complete out of a stored 0, read as 31. At 31 nothing moves, so there
    // are no signals. At 40, 16 * 40 / 31 rounds to 21: indices 0 to 20 are complete, the five new
    // ones signal once apiece and the chapter once for the lot.
    for (const auto& [tableCount, expectedLast, expectedSignals] : std::vector<std::tuple<int, int, int>>{{31, 15, 0}, {40, 20, 5}})
    {
        SChapterTable table(tableCount, 1);
        CCampaignChapter chapter(table.Chapter, table.Set(0), nullptr, Bus);
        chapter.Initialize();
        MissionSignals = 0;
        int chapterSignals = 0;
        const auto id = Bus.Subscribe<CPlaymodeChapterChangedSignal>([&chapterSignals](const auto&) { ++chapterSignals; });

        chapter.Setup({EChapterId::Chapter6, true, false, 0, std::vector<SMissionRecord>(16, {0, true}), std::nullopt, std::nullopt}, true);

        EXPECT_EQ(CompleteIndices(chapter), Range(0, expectedLast)) << tableCount;
        EXPECT_EQ(MissionSignals, expectedSignals) << tableCount;
        EXPECT_EQ(chapterSignals, expectedSignals > 0 ? 1 : 0) << tableCount;
        EXPECT_EQ(chapter.CampaignMissionCount(), tableCount);
        // The handler writes to a local of this round, and the next round sends on the same bus,
        // so it has to go before the local does.
        Bus.Unsubscribe(id);
    }
}

TEST_F(CChapterRepairTest, AFullyCompleteChapterStaysCompleteWhateverItsNewCount)
{
    for (int newCount : {13, 40, 1})
    {
        SChapterTable table(newCount, 1);
        CCampaignChapter chapter(table.Chapter, table.Set(0), nullptr, Bus);
        chapter.Initialize();
        chapter.Setup({EChapterId::Chapter6, true, true, 31, std::vector<SMissionRecord>(31, {0, true}), std::nullopt, std::nullopt},
                      false);
        // Setup was given false here, so the repair is asked for directly. 31 of 31 maps to the
        // new end, even when that is a single mission.
        chapter.TryFixMissionCount();
        EXPECT_EQ(CompleteIndices(chapter), Range(0, newCount - 1)) << newCount;
    }
}

TEST_F(CChapterRepairTest, AChapterWithoutProgressOnlyTakesTheNewCount)
{
    SChapterTable table(40, 1);
    CCampaignChapter chapter(table.Chapter, table.Set(0), nullptr, Bus);
    chapter.Initialize();
    int chapterSignals = 0;
    Bus.Subscribe<CPlaymodeChapterChangedSignal>([&chapterSignals](const auto&) { ++chapterSignals; });

    chapter.Setup({EChapterId::Chapter6, true, false, 31, std::vector<SMissionRecord>{}, std::nullopt, std::nullopt}, true);

    EXPECT_EQ(chapter.CampaignMissionCount(), 40);
    EXPECT_EQ(MissionSignals + chapterSignals, 0);
}

TEST_F(CChapterRepairTest, ASwitchedMissionSetKeepsCompletionByIndexThenRepairsTheCount)
{
    SChapterTable table(10, 20);
    CCampaignChapter chapter(table.Chapter, table.Set(0), nullptr, Bus);
    chapter.Initialize();
    chapter.FirstUserSetup();
    for (int i = 0; i < 5; ++i)
    {
        chapter.GetMission(EMissionType::Normal, i)->SetComplete(true);
    }
    chapter.GetMission(EMissionType::Grinding, 0)->SetComplete(true);

    // Two steps happen inside this call: normal missions 0 to 4 and the grinding mission carry
    // over by index, then the count goes from 10 to 20 and the normal ones are scaled. The first
    // step alone would leave five complete.
    chapter.ReplaceMissionsConfig(table.Set(1));

    // Five of ten is half the chapter: ten of the new twenty.
    EXPECT_EQ(CompleteIndices(chapter), Range(0, 9));
    EXPECT_EQ(chapter.CampaignMissionCount(), 20);
    EXPECT_TRUE(chapter.GetMission(EMissionType::Grinding, 0)->IsComplete());
    // Compares addresses: the chapter refers to the table's own set, so the table must outlive the
    // chapter.
    EXPECT_EQ(&chapter.MissionsConfig(), &table.Set(1));
}

TEST_F(CChapterRepairTest, MissionLookupsAnswerNothingOutsideTheChapterAndGrindingIgnoresTheFlag)
{
    SChapterTable table(3, 1);
    CCampaignChapter chapter(table.Chapter, table.Set(0), nullptr, Bus);
    chapter.Initialize();

    EXPECT_EQ(chapter.GetMission(EMissionType::None, 0), nullptr);
    EXPECT_EQ(chapter.GetMission(EMissionType::Normal, -1), nullptr);
    EXPECT_EQ(chapter.GetMission(EMissionType::Normal, 3), nullptr);
    EXPECT_EQ(chapter.GetMission(EMissionType::Bosses, 0), nullptr);
    EXPECT_EQ(chapter.GetMissions(EMissionType::Grinding, true).size(), 1u);
    EXPECT_TRUE(chapter.GetMissions(EMissionType::Duel).empty());
    EXPECT_EQ(chapter.GetLastUnlockedMission(EMissionType::Normal)->Index(), 0);
    EXPECT_EQ(chapter.GetLastUnlockedMission(EMissionType::Duel), nullptr);
    // Bosses throw where Duel answers null, so a null check does not cover both.
    EXPECT_THROW((void)chapter.GetLastUnlockedMission(EMissionType::Bosses), std::out_of_range);
    chapter.GetMission(EMissionType::Normal, 0)->SetComplete(true);
    EXPECT_EQ(chapter.GetLastUnlockedCampaignMission()->Index(), 1);
    EXPECT_EQ(chapter.TryGetNextBossMission(), nullptr);
}
