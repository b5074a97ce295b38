/*
 * Checks the complete campaign table as the play mode registry builds it: chapter and set
 * structure, level locations, boss positions, global numbering and selected rows. Chapters own two
 * groups of sets, those found by index and those found by location, and the tests walk both.
 * Totals are derived from the number of sets, so adding or removing a mission or set changes
 * expectations in several tests. Helpers reduce missions to indices or ids, which lets whole sets
 * be compared at once.
 */
#include "data/campaign/CampaignConfig.h"
#include "data/campaign/PlayModesConfig.h"
#include "data/campaign/modes/DuelConfig.h"
#include "data/campaign/modes/SideJobConfig.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace ServerData;

namespace
{

const CCampaignConfig& Campaign()
{
    // The returned campaign belongs to this registry. It must be static, or the reference would
    // dangle after the return.
    static const CPlayModesConfig playModes;
    return *playModes.GetGameMode<CCampaignConfig>(EPlayModeId::Campaign);
}

EMissionLocationId LocationOfLevel(EMissionId level)
{
    // Relies on level names starting with the name of their location, as in IraqEmbassy01Mission1
    // for Iraq. A level added with another naming pattern gives None and fails the location check.
    auto name = Platform::EnumName(level);
    for (auto location : CCampaignConfigBase::ChoosableLocations)
    {
        if (name.starts_with(Platform::EnumName(location)))
        {
            return location;
        }
    }
    return EMissionLocationId::None;
}

std::vector<int> BossIndices(const CChapterMissionsConfig& set)
{
    std::vector<int> indices;
    for (const auto* mission : set.GetMissions(EMissionType::Bosses))
    {
        indices.push_back(mission->Index());
    }
    return indices;
}

// Takes the first id of each mission, so alternatives are left out. CMissionId equality also
// ignores icon and poster, so two lists can match although their posters differ.
std::vector<CMissionId> FirstIds(const std::vector<const CMissionConfig*>& missions)
{
    std::vector<CMissionId> ids;
    for (const auto* mission : missions)
    {
        ids.push_back(mission->GetMissionId(0));
    }
    return ids;
}

} // namespace

TEST(CampaignTable, RegistryHoldsTheThreePlayModes)
{
    // A local registry instead of the shared one, because this test tries to register a mode in
    // it.
    CPlayModesConfig playModes;
    EXPECT_NE(playModes.GetGameMode<CCampaignConfig>(EPlayModeId::Campaign), nullptr);
    EXPECT_NE(playModes.GetGameMode<CDuelConfig>(EPlayModeId::Duel), nullptr);
    EXPECT_NE(playModes.GetGameMode<CSideJobConfig>(EPlayModeId::SideJob), nullptr);
    // The mode exists but is of another class, which the typed look-up answers with null. The
    // untyped one returns a reference, so an unknown id has to throw.
    EXPECT_EQ(playModes.GetGameMode<CDuelConfig>(EPlayModeId::Campaign), nullptr);
    EXPECT_EQ(playModes.GetGameMode(EPlayModeId::SideJob).Id(), EPlayModeId::SideJob);
    EXPECT_THROW(playModes.GetGameMode(EPlayModeId::None), std::out_of_range);
    EXPECT_THROW(playModes.RegisterGameMode<CDuelConfig>(EPlayModeId::Duel), std::invalid_argument);
}

TEST(CampaignTable, ThirtyChaptersWithTheirSets)
{
    const auto& chapters = Campaign().Chapters();
    ASSERT_EQ(chapters.size(), 30u);
    // Chapters whose sets do not follow the five-location cycle, or which stand among them as
    // short ones. Set order matters, because the position is the set index. Chapter 4 lists
    // SouthAmerica twice, so a location does not identify a chapter set uniquely.
    const std::map<int, std::vector<EMissionLocationId>> shortChapters{
        {1, {EMissionLocationId::Iraq}},
        {2, {EMissionLocationId::Afghanistan, EMissionLocationId::Siberia, EMissionLocationId::SouthAmerica}},
        {3, {EMissionLocationId::Siberia, EMissionLocationId::Afghanistan}},
        {4, {EMissionLocationId::SouthAmerica, EMissionLocationId::SouthAmerica, EMissionLocationId::Afghanistan}},
        {5, {EMissionLocationId::Europe}},
    };
    for (int tier = 1; tier <= 30; ++tier)
    {
        SCOPED_TRACE(tier);
        const auto& chapter = *chapters[static_cast<std::size_t>(tier - 1)];
        EXPECT_EQ(chapter.ChapterId(), ChapterOfNumber(tier));
        EXPECT_EQ(chapter.Tier(), tier);
        EXPECT_EQ(chapter.UseWeaponTier(), tier);
        EXPECT_EQ(Campaign().GetChapter(ChapterOfNumber(tier)), &chapter);
        EXPECT_EQ(Campaign().TryGetChapterByTier(tier), &chapter);

        // From chapter 6 on there is one set, and its location repeats every five chapters: tier 8
        // gives 7 % 5 = 2, Siberia.
        std::vector<EMissionLocationId> expected{CCampaignConfigBase::ChoosableLocations[static_cast<std::size_t>((tier - 1) % 5)]};
        if (auto found = shortChapters.find(tier); found != shortChapters.end())
        {
            expected = found->second;
        }
        int missionCount = tier <= 5 ? 13 : 31;
        ASSERT_EQ(chapter.GetVariantCount(), static_cast<int>(expected.size()));
        for (int key = 0; key < chapter.GetVariantCount(); ++key)
        {
            const auto& set = chapter.GetChapterMissionsConfig(key);
            EXPECT_EQ(set.LocationId(), expected[static_cast<std::size_t>(key)]);
            EXPECT_EQ(set.GetCampaignMissionsCount(), missionCount);
            // Every set but chapter 1's equals the environment set of its own location.
            if (tier > 1)
            {
                // For chapter 4 this means that its sets 0 and 1 have the same first ids, as both
                // must match the one SouthAmerica environment set.
                const auto* environment = chapter.TryGetEnvironmentMissionsConfig(set.LocationId());
                ASSERT_NE(environment, nullptr);
                EXPECT_EQ(FirstIds(set.GetCampaignMissions()), FirstIds(environment->GetCampaignMissions()));
            }
        }
        // Chapter 1 has no environment sets; each later chapter has one for each of the five
        // choosable locations.
        EXPECT_EQ(chapter.HasEnvironmentVariants(), tier > 1);
        EXPECT_EQ(chapter.EnvironmentMissions().Size(), tier > 1 ? 5u : 0u);
    }
    // The two ends differ: a tier above the last chapter gives null, while tier 0 throws. Callers
    // that test only for null must therefore pass a tier of at least 1.
    EXPECT_EQ(Campaign().TryGetChapterByTier(31), nullptr);
    EXPECT_THROW(Campaign().TryGetChapterByTier(0), std::out_of_range);
}

TEST(CampaignTable, EverySetHoldsItsLocationsLevelsWithBossesInPlace)
{
    int campaignMissions = 0;
    int grindingMissions = 0;
    for (const auto* chapter : Campaign().Chapters())
    {
        // Sets from both groups go through the same checks. The pointers stay owned by the
        // chapter.
        std::vector<const CChapterMissionsConfig*> sets;
        for (const auto& [key, set] : chapter->Missions())
        {
            sets.push_back(set.get());
        }
        for (const auto& [location, set] : chapter->EnvironmentMissions())
        {
            EXPECT_EQ(set->LocationId(), location);
            sets.push_back(set.get());
        }
        for (const auto* set : sets)
        {
            SCOPED_TRACE(Platform::EnumName(chapter->ChapterId()) + " " + Platform::EnumName(set->LocationId()));
            const auto& missions = set->GetCampaignMissions();
            for (std::size_t i = 0; i < missions.size(); ++i)
            {
                // An index must equal the position in the sorted list, starting again at 0 in each
                // set.
                EXPECT_EQ(missions[i]->Index(), static_cast<int>(i));
                EXPECT_EQ(&missions[i]->ParentChapter(), chapter);
                // Goes through the alternatives too, since a replacement level from another
                // location would break the set just as a wrong first id would.
                for (const auto& id : missions[i]->MissionIds())
                {
                    EXPECT_EQ(LocationOfLevel(id.Id()), set->LocationId()) << Platform::EnumName(id.Id());
                    EXPECT_EQ(id.Icon(), EMissionIcon::None);
                }
            }
            auto grinding = set->GetMissions(EMissionType::Grinding);
            ASSERT_EQ(grinding.size(), 1u);
            EXPECT_EQ(grinding[0]->Index(), 0);
            EXPECT_EQ(LocationOfLevel(grinding[0]->GetMissionId(0).Id()), set->LocationId());

            // Bosses come every sixth mission, except in the short Iraq sets, where the first one
            // is at 4 instead of 6. That applies to chapter 1 and to the Iraq environment sets of
            // chapters 2 to 5.
            bool full = missions.size() == 31;
            bool iraqShort = !full && set->LocationId() == EMissionLocationId::Iraq;
            auto expectedBosses = full        ? std::vector<int>{6, 12, 18, 24, 30}
                                  : iraqShort ? std::vector<int>{4, 12}
                                              : std::vector<int>{6, 12};
            EXPECT_EQ(BossIndices(*set), expectedBosses);
            campaignMissions += static_cast<int>(missions.size());
            grindingMissions += static_cast<int>(grinding.size());
        }
    }
    // 905 in the chapter variant sets, 4,135 in the environment sets.
    EXPECT_EQ(campaignMissions, 905 + 4135);
    // One for each set: 35 chapter sets and 29 x 5 = 145 environment sets.
    EXPECT_EQ(grindingMissions, 180);
}

TEST(CampaignTable, GlobalIndicesRunThroughChapterSetsThenEnvironmentSets)
{
    std::vector<int> campaign;
    std::vector<int> grinding;
    // Appends in visiting order, so the two loops below must visit the sets in the order in which
    // they were numbered. Campaign and grinding missions have separate counters and go into
    // separate lists.
    auto collect = [&](const CChapterMissionsConfig& set)
    {
        for (const auto* mission : set.GetCampaignMissions())
        {
            campaign.push_back(mission->GlobalIndex());
        }
        for (const auto* mission : set.GetMissions(EMissionType::Grinding))
        {
            grinding.push_back(mission->GlobalIndex());
        }
    };
    // The chapter sets of all chapters come first. Handling both groups of one chapter before
    // going on to the next would not give a continuous sequence.
    for (const auto* chapter : Campaign().Chapters())
    {
        for (const auto& [key, set] : chapter->Missions())
        {
            collect(*set);
        }
    }
    ASSERT_EQ(campaign.size(), 905u);
    for (const auto* chapter : Campaign().Chapters())
    {
        // Uses the fixed order of the choosable locations, which is the numbering order within a
        // chapter. Chapter 1 gives null for each of them and is skipped.
        for (auto location : CCampaignConfigBase::ChoosableLocations)
        {
            if (const auto* set = chapter->TryGetEnvironmentMissionsConfig(location))
            {
                collect(*set);
            }
        }
    }
    for (std::size_t i = 0; i < campaign.size(); ++i)
    {
        // ASSERT stops at the first gap; one shifted number would otherwise report a failure for
        // each mission after it.
        ASSERT_EQ(campaign[i], static_cast<int>(i));
    }
    for (std::size_t i = 0; i < grinding.size(); ++i)
    {
        ASSERT_EQ(grinding[i], static_cast<int>(i));
    }
    EXPECT_EQ(campaign.size(), 5040u);
    EXPECT_EQ(grinding.size(), 180u);

    // Chapter n from 6 on starts at 130 + 31 x (n - 6); chapter 7 plays Afghanistan.
    const auto& chapter7 = *Campaign().GetChapter(EChapterId::Chapter7);
    const auto& own = chapter7.GetCampaignMissions(0);
    const auto& environment = chapter7.TryGetEnvironmentMissionsConfig(EMissionLocationId::Afghanistan)->GetCampaignMissions();
    EXPECT_EQ(own.front()->GlobalIndex(), 161);
    EXPECT_EQ(own.back()->GlobalIndex(), 191);
    // Environment numbering starts at 905. Chapters 2 to 5 use 260 numbers and chapter 6 another
    // 155, so chapter 7 starts at 1320 with Iraq, and Afghanistan follows at 1320 + 31 = 1351.
    EXPECT_EQ(environment.front()->GlobalIndex(), 1351);
    EXPECT_EQ(environment.back()->GlobalIndex(), 1381);
    // The same levels appear under two global indices, one in the chapter's own set and one in the
    // environment set, so a global index identifies a place in the table and not a level.
    EXPECT_EQ(FirstIds(own), FirstIds(environment));
    EXPECT_EQ(Campaign().GetChapter(EChapterId::Chapter2)->GetCampaignMissions(0).front()->GlobalIndex(), 13);
    // The ten short sets of chapters 1 to 5 come before it: 10 x 13 = 130.
    EXPECT_EQ(Campaign().GetChapter(EChapterId::Chapter6)->GetCampaignMissions(0).front()->GlobalIndex(), 130);
}

TEST(CampaignTable, RowsMatchTheDesignTable)
{
    using enum EMissionId;
    using enum EMissionVariant;
    struct SCase
    {
        EChapterId Chapter;
        EMissionLocationId Location;
        int Index;
        CMissionId Expected;
        EMissionType Type;
    };
    // Samples rows from short and full sets in all five locations, including the last boss of a
    // full set at index 30. Only level and variant of the id count here, because its equality
    // ignores icon and poster.
    const SCase cases[] = {
        {EChapterId::Chapter2, EMissionLocationId::Iraq, 0, {IraqEmbassy01Mission1, Variant4}, EMissionType::Normal},
        {EChapterId::Chapter2, EMissionLocationId::Afghanistan, 12, {AfghanistanRiverCrash01Mission1, Variant7}, EMissionType::Bosses},
        {EChapterId::Chapter3, EMissionLocationId::Siberia, 6, {SiberiaArcticBase01Mission1, Variant7}, EMissionType::Bosses},
        {EChapterId::Chapter4, EMissionLocationId::SouthAmerica, 3, {SouthAmericaRiverPort01Mission1, Variant5}, EMissionType::Normal},
        {EChapterId::Chapter5, EMissionLocationId::Europe, 11, {EuropePowerPlant01Mission1, Default}, EMissionType::Normal},
        {EChapterId::Chapter6, EMissionLocationId::Iraq, 11, {IraqEmbassy01Mission1, Variant8}, EMissionType::Normal},
        {EChapterId::Chapter7, EMissionLocationId::Afghanistan, 28, {AfghanistanRiverCrash01Mission1, Variant9}, EMissionType::Normal},
        {EChapterId::Chapter13, EMissionLocationId::Siberia, 24, {SiberiaArcticBase01Mission1, Variant3}, EMissionType::Bosses},
        {EChapterId::Chapter19, EMissionLocationId::SouthAmerica, 7, {SouthAmericaCartelMansion01Mission1, Variant8}, EMissionType::Normal},
        {EChapterId::Chapter30, EMissionLocationId::Europe, 30, {EuropeDam01Mission1, Default}, EMissionType::Bosses},
        {EChapterId::Chapter30, EMissionLocationId::Iraq, 30, {IraqOilFields01Mission1, Default}, EMissionType::Bosses},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(Platform::EnumName(test.Chapter) + " " + std::to_string(test.Index));
        // Rows are looked up by location, so they can cover sets the chapter does not play by
        // default, such as Iraq in chapter 30.
        const auto* set = Campaign().GetChapter(test.Chapter)->TryGetEnvironmentMissionsConfig(test.Location);
        ASSERT_NE(set, nullptr);
        // An index outside the set throws here and fails the test instead of reading past the end.
        const auto* mission = set->GetCampaignMissions().at(static_cast<std::size_t>(test.Index));
        EXPECT_EQ(mission->GetMissionId(0), test.Expected);
        EXPECT_EQ(mission->Type(), test.Type);
        // Alternatives exist in chapter 1, which has no environment sets; the sampled rows have a
        // single id each.
        EXPECT_EQ(mission->VariantCount(), 1);
    }

    // The last boss of each short set has its poster; the grinding missions are the same in short and full sets.
    const auto& chapter2 = *Campaign().GetChapter(EChapterId::Chapter2);
    const std::pair<EMissionLocationId, EMissionPoster> posters[] = {
        {EMissionLocationId::Iraq, EMissionPoster::Tank},          {EMissionLocationId::Afghanistan, EMissionPoster::Helicopter},
        {EMissionLocationId::Siberia, EMissionPoster::Boat},       {EMissionLocationId::SouthAmerica, EMissionPoster::Humvee},
        {EMissionLocationId::Europe, EMissionPoster::Paratrooper},
    };
    for (const auto& [location, poster] : posters)
    {
        const auto* set = chapter2.TryGetEnvironmentMissionsConfig(location);
        // Posters need this separate check, as comparing ids would not notice a wrong one.
        EXPECT_EQ(set->GetLastMission()->GetMissionId(0).Poster(), poster);
        // Chapter 2 stands for the short sets and chapter 8 for the full ones.
        EXPECT_EQ(set->GetMissions(EMissionType::Grinding)[0]->GetMissionId(0), Campaign()
                                                                                    .GetChapter(EChapterId::Chapter8)
                                                                                    ->TryGetEnvironmentMissionsConfig(location)
                                                                                    ->GetMissions(EMissionType::Grinding)[0]
                                                                                    ->GetMissionId(0));
    }
    // The last boss of this full set carries no poster, unlike those of the short sets above.
    EXPECT_EQ(Campaign().GetChapter(EChapterId::Chapter8)->GetLastMission(0)->GetMissionId(0).Poster(), EMissionPoster::None);
}

TEST(CampaignTable, FirstChapterCarriesAlternativesAndTheTutorial)
{
    using enum EMissionId;
    using enum EMissionVariant;
    const auto& chapter1 = *Campaign().GetChapter(EChapterId::Chapter1);
    const auto& missions = chapter1.GetCampaignMissions(0);
    ASSERT_EQ(missions.size(), 13u);

    const auto& finalBoss = *missions[12];
    EXPECT_EQ(finalBoss.Type(), EMissionType::Bosses);
    ASSERT_EQ(finalBoss.VariantCount(), 4);
    // The first id is stored three times, so indices 0 to 2 play the same level and only index 3
    // switches to another. Removing the repeats would move that switch to an earlier index.
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(finalBoss.GetMissionId(i), CMissionId(IraqEmbassy01Mission1, Variant9));
        EXPECT_EQ(finalBoss.GetMissionId(i).Poster(), EMissionPoster::Tank);
    }
    EXPECT_EQ(finalBoss.GetMissionId(3), CMissionId(IraqOilFields01Mission1, Variant9));
    EXPECT_EQ(finalBoss.GetMissionId(3).Poster(), EMissionPoster::WomanHostage);
    // One past the last alternative gives the first one again.
    EXPECT_EQ(finalBoss.GetMissionId(4), CMissionId(IraqEmbassy01Mission1, Variant9));

    EXPECT_EQ(missions[4]->VariantCount(), 2);
    EXPECT_EQ(missions[4]->GetMissionId(1), CMissionId(IraqOilFields01Mission1, Variant9));
    EXPECT_EQ(missions[7]->VariantCount(), 3);
    EXPECT_EQ(missions[7]->GetMissionId(1), CMissionId(IraqOilFields01Mission1, Default));
    EXPECT_EQ(missions[0]->GetMissionId(0), CMissionId(IraqEmbassy01Mission1, Variant4));
    EXPECT_EQ(chapter1.GetMissions(EMissionType::Grinding, 0)[0]->GetMissionId(0), CMissionId(IraqEmbassy01Mission1, Variant5));

    ASSERT_EQ(Campaign().GetAllTutorialMissions().size(), 1u);
    const auto& tutorial = Campaign().GetTutorialMission(0);
    // Its level is in Afghanistan although its parent chapter plays Iraq. This does not break the
    // rule that a set holds only its location's levels, because the tutorial mission is in no set.
    EXPECT_EQ(tutorial.GetMissionId(0), CMissionId(AfghanistanBase01Mission1, Default));
    EXPECT_EQ(tutorial.Index(), -1);
    EXPECT_EQ(tutorial.GlobalIndex(), -1);
    // The type is Normal, yet the mission is not in the chapter's list of normal missions; -1 in
    // both indices is what tells it apart.
    EXPECT_EQ(tutorial.Type(), EMissionType::Normal);
    EXPECT_EQ(&tutorial.ParentChapter(), &chapter1);
    EXPECT_EQ(&Campaign().GetTutorialMission(5), &tutorial);
    EXPECT_EQ(&Campaign().GetTutorialMission(-1), &tutorial);
}

TEST(CampaignTable, EnterPriceIsOneEnergy)
{
    // Called on the class without a chapter or mission, so the price does not vary between them.
    EXPECT_EQ(CCampaignConfig::EnterPrice()->Id(), EValueEntity::Energy);
    EXPECT_EQ(CCampaignConfig::EnterPrice()->Count(), 1);
}
