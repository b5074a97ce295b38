#include "data/campaign/CampaignConfig.h"
#include "data/weapons/WeaponTierConfig.h"
#include "data/weapons/WeaponUpgradesPriceManager.h"

#include <gtest/gtest.h>

using namespace ServerData;
using CPartCounts = CMissionRequirementWeaponProvider::CPartCounts;

namespace
{

const CCampaignConfig& RequirementCampaign()
{
    static const CCampaignConfig campaign;
    return campaign;
}

class CMissionRequirementTest : public testing::Test
{
protected:
    CPartCounts Parts(const CMissionConfig& mission) const { return mission.RequirementWeaponProvider().GetWeaponParts(tiers, prices); }
    CPartCounts Sequence(const CMissionConfig& mission) const
    {
        return mission.RequirementWeaponProvider().GetWeaponPartsSequence(tiers, prices);
    }

    const CMissionConfig& CampaignMission(EChapterId chapter, int index) const
    {
        return *RequirementCampaign().GetChapter(chapter)->GetCampaignMissions(0).at(static_cast<std::size_t>(index));
    }

    CWeaponTierConfig tiers;
    CWeaponUpgradesPriceManager prices;
};

/// What the shipped tables give: mission i requires i upgrades, handed out in pricing order, so the part at
/// position q has ((i - 1 - q) div 6) + 1 upgrades once q < i.
CPartCounts ExpectedParts(int index)
{
    using enum EWeaponPartType;
    const EWeaponPartType order[] = {Barrel, Body, Ammo, Stock, Scope, Magazine};
    CPartCounts parts;
    for (int q = 0; q < 6 && q < index; ++q)
    {
        parts.emplace_back(order[q], (index - 1 - q) / 6 + 1);
    }
    return parts;
}

/// One tier of 20 upgrade steps, so that a full set's missions share them unevenly.
class CTwentyStepTiers final : public CWeaponTierConfigBase
{
public:
    CTwentyStepTiers()
    {
        using enum EWeaponPartType;
        const EWeaponPartType types[] = {Barrel, Magazine, Body, Scope, Ammo, Stock};
        SetWeaponPartTypes(types);
        auto builder = GetBuilder();
        builder.AddWeaponTier(6);
        for (int i = 0; i < 6; ++i)
        {
            builder.AddWeaponPart(types[i], i < 2 ? 4 : 3, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
        }
    }
};

} // namespace

TEST_F(CMissionRequirementTest, EachMissionOfAShortOrFullSetAddsOneUpgrade)
{
    using enum EWeaponPartType;
    for (int index = 0; index <= 12; ++index)
    {
        SCOPED_TRACE(index);
        EXPECT_EQ(Parts(CampaignMission(EChapterId::Chapter3, index)), ExpectedParts(index));
        EXPECT_EQ(Sequence(CampaignMission(EChapterId::Chapter3, index)).size(), static_cast<std::size_t>(index));
    }
    for (int index = 0; index <= 30; ++index)
    {
        SCOPED_TRACE(index);
        EXPECT_EQ(Parts(CampaignMission(EChapterId::Chapter17, index)), ExpectedParts(index));
    }
    EXPECT_EQ(Parts(CampaignMission(EChapterId::Chapter2, 1)), (CPartCounts{{Barrel, 1}}));
    EXPECT_EQ(Sequence(CampaignMission(EChapterId::Chapter2, 1)), (CPartCounts{{Barrel, 0}}));
    EXPECT_EQ(Parts(CampaignMission(EChapterId::Chapter1, 7)),
              (CPartCounts{{Barrel, 2}, {Body, 1}, {Ammo, 1}, {Stock, 1}, {Scope, 1}, {Magazine, 1}}));
    EXPECT_EQ(Sequence(CampaignMission(EChapterId::Chapter1, 7)).back(), std::pair(Barrel, 1));
    // The last boss of a short set asks for the tier's full 12, of a full set for its 30.
    EXPECT_EQ(Parts(CampaignMission(EChapterId::Chapter5, 12)),
              (CPartCounts{{Barrel, 2}, {Body, 2}, {Ammo, 2}, {Stock, 2}, {Scope, 2}, {Magazine, 2}}));
    EXPECT_EQ(Parts(CampaignMission(EChapterId::Chapter30, 30)),
              (CPartCounts{{Barrel, 5}, {Body, 5}, {Ammo, 5}, {Stock, 5}, {Scope, 5}, {Magazine, 5}}));
}

TEST_F(CMissionRequirementTest, FirstTutorialGrindingAndSideJobMissionsRequireNothing)
{
    using enum EWeaponPartType;
    const auto& chapter = *RequirementCampaign().GetChapter(EChapterId::Chapter9);
    const auto& set = chapter.GetChapterMissionsConfig(0);
    CTargetMissionConfig target(chapter, set, 0, 0, EMissionId::AfghanistanBase01Mission1, EMissionVariant::Variant1, EMissionIcon::None,
                                EMissionPoster::None);
    CSurviveMissionConfig survive(chapter, set, 0, 0, EMissionId::IraqEmbassy01Mission1, EMissionVariant::Variant5, EMissionIcon::None,
                                  EMissionPoster::None, 1.5f);
    const CMissionConfig* missions[] = {
        &CampaignMission(EChapterId::Chapter9, 0),
        &RequirementCampaign().GetTutorialMission(0),
        chapter.GetMissions(EMissionType::Grinding, 0).at(0),
        &target,
        &survive,
    };
    for (const auto* mission : missions)
    {
        EXPECT_TRUE(Parts(*mission).empty());
        EXPECT_TRUE(Sequence(*mission).empty());
    }
    // A grinding mission requires nothing whatever its index.
    CMissionConfig grinding(chapter, set, 5, 0, EMissionId::IraqEmbassy01Mission1, EMissionType::Grinding, EMissionVariant::Variant5,
                            EMissionIcon::None, EMissionPoster::None);
    EXPECT_TRUE(Parts(grinding).empty());
}

TEST_F(CMissionRequirementTest, AnUnevenShareGivesEveryMissionAStepAndCarriesTheRest)
{
    using enum EWeaponPartType;
    // 20 steps over 30 gaps: a share of 2/3 a mission, so mission 0 takes one step and mission 1, whose carry reaches
    // a whole step, takes two. Each part's share sum stays below one upgrade.
    CTwentyStepTiers twenty;
    const auto& mission = CampaignMission(EChapterId::Chapter6, 2);
    auto sequence = mission.RequirementWeaponProvider().GetWeaponPartsSequence(twenty, prices);
    EXPECT_EQ(sequence, (CPartCounts{{Barrel, 0}, {Body, 0}, {Ammo, 0}}));
    EXPECT_EQ(mission.RequirementWeaponProvider().GetWeaponParts(twenty, prices), (CPartCounts{{Barrel, 0}, {Body, 0}, {Ammo, 0}}));

    // By the last boss the 30 missions before it took 50 steps. Barrel and body had nine steps each, whose shares
    // add up to 5.9999995 in single precision: 5 upgrades (6 if the sum were taken in double).
    const auto& last = CampaignMission(EChapterId::Chapter6, 30);
    EXPECT_EQ(last.RequirementWeaponProvider().GetWeaponPartsSequence(twenty, prices).size(), 50u);
    EXPECT_EQ(last.RequirementWeaponProvider().GetWeaponParts(twenty, prices),
              (CPartCounts{{Barrel, 5}, {Body, 5}, {Ammo, 5}, {Stock, 5}, {Scope, 5}, {Magazine, 5}}));

    // A tier without a table requires nothing.
    EXPECT_TRUE(CampaignMission(EChapterId::Chapter7, 5).RequirementWeaponProvider().GetWeaponParts(twenty, prices).empty());
}
