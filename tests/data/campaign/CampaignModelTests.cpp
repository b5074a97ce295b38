/*
 * Builds small campaigns with the builder and checks the model that results: mission identity,
 * sorting by type, look-up fallbacks and index numbering. The builder works on a current chapter
 * and a current set, so the order of the Add calls decides where a mission belongs and which
 * numbers it gets. Build then hands the chapters to the campaign, and the tests read them from
 * there.
 */
#include "data/campaign/CampaignConfigBase.h"
#include "data/campaign/CampaignConfigBuilder.h"
#include "data/campaign/MissionConfig.h"

#include <gtest/gtest.h>

#include <unordered_set>

using namespace ServerData;

namespace
{

// Adds nothing to the base, so it holds just what a test's builder puts into it.
class CTestCampaign final : public CCampaignConfigBase
{
};

/// Two chapters: the first with a set of 13 missions (bosses at 6 and 12), added out of order, and a grinding
/// mission; the second with two sets of two missions and one environment set.
class CCampaignModelTest : public testing::Test
{
protected:
    // GoogleTest creates a new fixture for each test, so no test sees changes made by another. The
    // members are constructed before this body runs, which is why it can use both.
    CCampaignModelTest()
    {
        using enum EMissionId;
        using enum EMissionVariant;
        builder.AddChapter(EChapterId::Chapter1, EMissionLocationId::Iraq);
        for (int i = 0; i < 13; ++i)
        {
            if (i == 6 || i == 12)
            {
                builder.AddBossMission(IraqEmbassy01Mission1, Variant9, EMissionIcon::None, EMissionPoster::Tank);
            }
            else
            {
                builder.AddNormalMission(IraqStreets01Mission1, static_cast<EMissionVariant>(i % 10));
            }
        }
        // Each call acts on what the calls before it opened. The tutorial mission is added while
        // chapter 1 is current and gets it as parent; AddCampaignVariant gives the mission just
        // added a second id instead of adding a mission; missions after AddChapterVariant or
        // AddEnvironmentVariant go into that new set.
        builder.AddGrindingMission(IraqEmbassy01Mission1, Variant5)
            .AddTutorialMission(AfghanistanBase01Mission1, Default)
            .AddChapter(EChapterId::Chapter2, EMissionLocationId::Afghanistan)
            .AddNormalMission(AfghanistanCity01Mission1, Variant1)
            .AddCampaignVariant(AfghanistanCity01Mission1, Variant2)
            .AddNormalMission(AfghanistanCity01Mission1, Variant3)
            .AddChapterVariant(EMissionLocationId::Siberia)
            .AddNormalMission(SiberiaArcticBase01Mission1, Variant1)
            .AddNormalMission(SiberiaArcticBase01Mission1, Variant2)
            .AddEnvironmentVariant(EMissionLocationId::Europe)
            .AddNormalMission(EuropeDam01Mission1, Variant1)
            .AddBossMission(EuropeDam01Mission1, Variant2)
            .AddGrindingMission(EuropeDam01Mission1, Variant3);
        builder.Build(campaign);
    }

    // Dereferences without a check, so it may be used only for the two chapters built above.
    const CCampaignChapterConfig& Chapter(EChapterId id) { return *campaign.GetChapter(id); }

    CCampaignConfigBuilder builder;
    CTestCampaign campaign;
};

} // namespace

TEST(CampaignModel, MissionIdsCompareByLevelAndVariantOnly)
{
    using enum EMissionId;
    using enum EMissionVariant;
    CMissionId plain(IraqEmbassy01Mission1, Variant4);
    CMissionId dressed(IraqEmbassy01Mission1, Variant4, EMissionIcon::DroneIcon, EMissionPoster::Tank);
    EXPECT_EQ(plain, dressed);
    // Ids that compare equal must hash equally, or unordered containers would treat them as
    // different keys; the hash therefore has to leave out icon and poster too.
    EXPECT_EQ(std::hash<CMissionId>{}(plain), std::hash<CMissionId>{}(dressed));
    EXPECT_EQ(plain.Hash(), 1004);
    EXPECT_NE(plain, CMissionId(IraqEmbassy01Mission1, Variant5));
    EXPECT_NE(plain, CMissionId(IraqStreets01Mission1, Variant4));
    // 10 x 1000002 + 301.
    EXPECT_EQ(CMissionId(Test_3, Variant1_mar).Hash(), 10000321);
    // The second id counts as a duplicate and is not inserted, so the icon and poster kept are
    // those of the first.
    std::unordered_set<CMissionId> set{plain, dressed};
    EXPECT_EQ(set.size(), 1u);
}

TEST_F(CCampaignModelTest, SetsSortTheirMissionsAndSplitThemByType)
{
    using enum EMissionId;
    using enum EMissionVariant;
    const auto& chapter = Chapter(EChapterId::Chapter1);
    // Campaign missions are the normal and boss ones together, 11 + 2 = 13. The grinding mission
    // is counted apart and has its own index 0, so it is not the last mission either.
    EXPECT_EQ(chapter.GetCampaignMissionsCount(0), 13);
    EXPECT_EQ(chapter.GetMissions(EMissionType::Normal, 0).size(), 11u);
    EXPECT_EQ(chapter.GetMissions(EMissionType::Bosses, 0).size(), 2u);
    EXPECT_TRUE(chapter.GetMissions(EMissionType::None, 0).empty());
    ASSERT_EQ(chapter.GetMissions(EMissionType::Grinding, 0).size(), 1u);
    EXPECT_EQ(chapter.GetMissions(EMissionType::Grinding, 0)[0]->Index(), 0);
    EXPECT_EQ(chapter.GetLastMission(0)->Index(), 12);
    EXPECT_EQ(chapter.GetLastMission(0)->Type(), EMissionType::Bosses);

    // Typed look-ups answer null for another type or class, even where a mission of that index exists.
    EXPECT_NE(chapter.GetMission<CBossMissionConfig>(EMissionType::Bosses, 6, 0), nullptr);
    // Mission 5 exists but is a normal one, so asking for the boss class gives null. Index 6 fails
    // below for the opposite reason, and index 13 is one past the end.
    EXPECT_EQ(chapter.GetMission<CBossMissionConfig>(EMissionType::Normal, 5, 0), nullptr);
    EXPECT_NE(chapter.GetMission<CMissionConfig>(EMissionType::Normal, 5, 0), nullptr);
    EXPECT_EQ(chapter.GetMission<CMissionConfig>(EMissionType::Normal, 6, 0), nullptr);
    EXPECT_EQ(chapter.GetMission<CMissionConfig>(EMissionType::Normal, 13, 0), nullptr);

    EXPECT_EQ(std::array(CChapterConfig::GetMissionTypes()),
              (std::array{EMissionType::Normal, EMissionType::Bosses, EMissionType::Grinding}));
}

TEST_F(CCampaignModelTest, LookupsFallBackToTheFirstEntry)
{
    using enum EMissionId;
    using enum EMissionVariant;
    const auto& chapter1 = Chapter(EChapterId::Chapter1);
    EXPECT_EQ(chapter1.GetVariantCount(), 1);
    // An unknown set index, too high or negative, gives set 0 instead of failing, so callers
    // cannot detect a bad index from the result.
    EXPECT_EQ(&chapter1.GetChapterMissionsConfig(7), &chapter1.GetChapterMissionsConfig(0));
    EXPECT_EQ(&chapter1.GetChapterMissionsConfig(-1), &chapter1.GetChapterMissionsConfig(0));

    // Chapter 2's first mission carries two ids. Index 4 is past them and -1 before them, and both
    // give the first id.
    const auto& mission = *Chapter(EChapterId::Chapter2).GetCampaignMissions(0)[0];
    EXPECT_EQ(mission.VariantCount(), 2);
    EXPECT_EQ(mission.GetMissionId(1), CMissionId(AfghanistanCity01Mission1, Variant2));
    EXPECT_EQ(mission.GetMissionId(4), CMissionId(AfghanistanCity01Mission1, Variant1));
    EXPECT_EQ(mission.GetMissionId(-1), CMissionId(AfghanistanCity01Mission1, Variant1));

    // Chapters have no such fallback: an absent one is null. The successor of chapter 2 is chapter
    // 3, which was not built, and chapter 30 has no successor at all.
    EXPECT_EQ(campaign.GetChapter(EChapterId::Chapter3), nullptr);
    EXPECT_EQ(campaign.GetNextChapter(EChapterId::Chapter1), &Chapter(EChapterId::Chapter2));
    EXPECT_EQ(campaign.GetNextChapter(EChapterId::Chapter2), nullptr);
    EXPECT_EQ(campaign.GetNextChapter(EChapterId::Chapter30), nullptr);
}

TEST_F(CCampaignModelTest, IndicesRestartPerSetAndGlobalIndicesRunOn)
{
    using enum EMissionId;
    using enum EMissionVariant;
    const auto& chapter2 = Chapter(EChapterId::Chapter2);
    // The environment set is not counted here; it is reached by location, not by index.
    EXPECT_EQ(chapter2.GetVariantCount(), 2);
    EXPECT_EQ(chapter2.Tier(), 2);
    EXPECT_EQ(chapter2.UseWeaponTier(), 2);
    const auto& siberia = chapter2.GetChapterMissionsConfig(1);
    EXPECT_EQ(siberia.LocationId(), EMissionLocationId::Siberia);
    EXPECT_EQ(siberia.GetCampaignMissions()[1]->Index(), 1);
    // Chapter 1 takes global indices 0 to 12, chapter 2's first set 13 and 14, and this set 15 and
    // 16. The extra id from AddCampaignVariant uses up no number.
    EXPECT_EQ(siberia.GetCampaignMissions()[1]->GlobalIndex(), 16);

    const auto* europe = chapter2.TryGetEnvironmentMissionsConfig(EMissionLocationId::Europe);
    ASSERT_NE(europe, nullptr);
    EXPECT_EQ(chapter2.TryGetEnvironmentMissionsConfig(EMissionLocationId::Iraq), nullptr);
    EXPECT_EQ(europe->GetCampaignMissions()[0]->GlobalIndex(), 17);
    EXPECT_EQ(europe->GetCampaignMissions()[1]->Index(), 1);
    // Grinding missions have a global counter of their own. Chapter 1's mission took 0, so this
    // one is 1 although the campaign counter has already passed 18.
    EXPECT_EQ(europe->GetMissions(EMissionType::Grinding)[0]->GlobalIndex(), 1);
    EXPECT_EQ(europe->GetMissions(EMissionType::Grinding)[0]->Index(), 0);
}

TEST_F(CCampaignModelTest, TutorialMissionBelongsToNoSet)
{
    using enum EMissionId;
    using enum EMissionVariant;
    const auto& tutorial = campaign.GetTutorialMission(0);
    // It takes no number from either counter, so -1 marks it as outside the sets; the chapter's
    // count stays at 13.
    EXPECT_EQ(tutorial.Index(), -1);
    EXPECT_EQ(tutorial.GlobalIndex(), -1);
    EXPECT_EQ(&tutorial.ParentChapter(), &Chapter(EChapterId::Chapter1));
    EXPECT_EQ(Chapter(EChapterId::Chapter1).GetCampaignMissionsCount(0), 13);
    // An index past the last tutorial mission gives the first one.
    EXPECT_EQ(&campaign.GetTutorialMission(3), &tutorial);
}

TEST(CampaignModel, NextChapterIdWalksTheEnumeration)
{
    using enum EMissionId;
    using enum EMissionVariant;
    EXPECT_EQ(CCampaignConfigBase::GetNextChapterId(EChapterId::Chapter1), EChapterId::Chapter2);
    EXPECT_EQ(CCampaignConfigBase::GetNextChapterId(EChapterId::Chapter29), EChapterId::Chapter30);
    EXPECT_EQ(CCampaignConfigBase::GetNextChapterId(EChapterId::Chapter30), EChapterId::None);
    EXPECT_EQ(CCampaignConfigBase::GetNextChapterId(EChapterId::None), EChapterId::None);
    // A value outside the enumeration gives None and is not simply incremented to 78.
    EXPECT_EQ(CCampaignConfigBase::GetNextChapterId(static_cast<EChapterId>(77)), EChapterId::None);
}

TEST(CampaignModel, BuilderRejectsBrokenTables)
{
    using enum EMissionId;
    using enum EMissionVariant;
    CCampaignConfigBuilder empty;
    // Both calls need a current chapter, and none has been added yet. EXPECT_THROW also accepts
    // classes derived from the named one, so this does not pin the exact exception type.
    EXPECT_THROW(empty.AddTutorialMission(AfghanistanBase01Mission1, Default), std::logic_error);
    EXPECT_THROW(empty.AddNormalMission(AfghanistanBase01Mission1, Default), std::logic_error);

    CCampaignConfigBuilder builder;
    builder.AddChapter(EChapterId::Chapter1, EMissionLocationId::Iraq);
    // An alternative id needs a mission to attach to, and the chapter has none yet.
    EXPECT_THROW(builder.AddCampaignVariant(IraqEmbassy01Mission1, Default), std::logic_error);
    EXPECT_THROW(builder.AddChapter(EChapterId::Chapter1, EMissionLocationId::Iraq), std::invalid_argument);
    EXPECT_THROW(builder.SelectChapter(EChapterId::Chapter5), std::out_of_range);
    // This succeeds after three rejected calls, so a throwing call leaves the builder usable with
    // a chapter still current.
    builder.AddEnvironmentVariant(EMissionLocationId::Europe);
    EXPECT_THROW(builder.AddEnvironmentVariant(EMissionLocationId::Europe), std::invalid_argument);
}

TEST(CampaignModel, SideJobMissionsCarryTheirDamageMultiplier)
{
    using enum EMissionId;
    using enum EMissionVariant;
    CCampaignConfigBuilder builder;
    CTestCampaign campaign;
    // AddChapter alone opens set 0, so a chapter without missions still has a set to refer to.
    builder.AddChapter(EChapterId::Chapter1, EMissionLocationId::Iraq).Build(campaign);
    const auto& chapter = *campaign.GetChapter(EChapterId::Chapter1);
    const auto& set = chapter.GetChapterMissionsConfig(0);

    // These missions are constructed directly, outside the builder, with explicit index arguments.
    // The target mission omits the last argument and gets a multiplier of 1; its weapon tier comes
    // from chapter 1.
    CSurviveMissionConfig survive(chapter, set, 0, 0, IraqEmbassy01Mission1, Variant5, EMissionIcon::None, EMissionPoster::None, 1.75f);
    CTargetMissionConfig target(chapter, set, 0, 0, AfghanistanBase01Mission1, Variant1, EMissionIcon::None, EMissionPoster::None);
    EXPECT_EQ(survive.Type(), EMissionType::Survive);
    EXPECT_FLOAT_EQ(survive.EnemyDamageMultiplier(), 1.75f);
    EXPECT_EQ(target.Type(), EMissionType::Target);
    EXPECT_FLOAT_EQ(target.EnemyDamageMultiplier(), 1.0f);
    EXPECT_EQ(target.UseWeaponTier(), 1);
}
