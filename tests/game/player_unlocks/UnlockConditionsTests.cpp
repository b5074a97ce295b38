/*
 * Checks when game features unlock, by driving a player's campaign forward in a started test world
 * and asking the unlock manager after each step. Required levels come from remote configuration
 * overrides written as text, and progress comes from completed campaign missions, so each test
 * sets levels, wins missions and compares answers on both sides of the threshold. The tests also
 * cover a condition that depends on another one, conditions with a fixed answer, and a mission
 * type that leaves the count unchanged.
 */
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "support/game/CampaignWins.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

namespace
{

class CUnlockConditionsTest : public testing::Test
{
protected:
    CUnlockConditionsTest() { World.Start(); }

    CCampaign& Campaign() { return World.Get<CUserPlayModes>().GetCampaign(); }
    bool IsUnlocked(EUnlockConditionId id) { return World.Get<IUnlockConditionManager>().IsUnlocked(id); }
    void CompleteCampaignMissions(int count) { MorvikTest::WinCampaignMissions(Campaign(), count); }

    CPlayerWorld World;
};

} // namespace

TEST_F(CUnlockConditionsTest, EachLevelledConditionOpensOnceThePlayedMissionsReachItsRemoteLevel)
{
    const struct
    {
        EUnlockConditionId Id;
        ERemoteConfigKey Key;
    } conditions[] = {{EUnlockConditionId::LeagueUnlock, ERemoteConfigKey::LeagueUnlockLevel},
                      {EUnlockConditionId::PerkUnlock, ERemoteConfigKey::PerksUnlockLevel},
                      {EUnlockConditionId::SkipBulletTimeUnlock, ERemoteConfigKey::SkipBulletTimeUnlockLevel},
                      {EUnlockConditionId::MethodsUnlock, ERemoteConfigKey::PlaystyleMethodsUnlockLevel},
                      {EUnlockConditionId::SideJobUnlock, ERemoteConfigKey::SideJobUnlockLevel},
                      {EUnlockConditionId::DioramaUnlock, ERemoteConfigKey::DioramaUnlockLevel},
                      {EUnlockConditionId::ShopPerkUnlock, ERemoteConfigKey::ShopPerksUnlockLevel}};
    // The overrides are written after the world has started, and the last loop changes them again
    // between two queries, so the manager has to use the current value on each call rather than
    // one kept from startup.
    for (const auto& condition : conditions)
    {
        World.Remote.Overrides[condition.Key] = "3";
    }
    CompleteCampaignMissions(2);
    for (const auto& condition : conditions)
    {
        EXPECT_FALSE(IsUnlocked(condition.Id)) << Platform::EnumName(condition.Id);
    }
    // The helper adds to earlier wins: 2 + 1 = 3 meets the level of 3 exactly, so the comparison
    // includes the level itself.
    CompleteCampaignMissions(1);
    for (const auto& condition : conditions)
    {
        EXPECT_TRUE(IsUnlocked(condition.Id)) << Platform::EnumName(condition.Id);
        // A level of 0, or one that is no number, keeps the feature locked whatever the progress.
        World.Remote.Overrides[condition.Key] = "0";
        EXPECT_FALSE(IsUnlocked(condition.Id)) << Platform::EnumName(condition.Id);
        World.Remote.Overrides[condition.Key] = "soon";
        EXPECT_FALSE(IsUnlocked(condition.Id)) << Platform::EnumName(condition.Id);
    }
}

TEST_F(CUnlockConditionsTest, DuelsWaitForTheLeagueAndNoneAndBaseAreFixed)
{
    World.Remote.Overrides[ERemoteConfigKey::DuelUnlockLevel] = "1";
    World.Remote.Overrides[ERemoteConfigKey::LeagueUnlockLevel] = "3";
    // Two wins already satisfy the duel's own level of 1 but not the league's 3, so only the
    // league can be holding duels back here. The third win opens both.
    CompleteCampaignMissions(2);
    EXPECT_FALSE(IsUnlocked(EUnlockConditionId::DuelUnlock));
    CompleteCampaignMissions(1);
    EXPECT_TRUE(IsUnlocked(EUnlockConditionId::DuelUnlock));

    EXPECT_TRUE(IsUnlocked(EUnlockConditionId::None));
    EXPECT_FALSE(IsUnlocked(EUnlockConditionId::BaseUnlock));
    // 42 stands for an id with no condition behind it, and such an id reads as locked.
    EXPECT_FALSE(IsUnlocked(static_cast<EUnlockConditionId>(42)));
}

TEST_F(CUnlockConditionsTest, DefendMissionsDoNotCountTowardsAnyLevel)
{
    // Finishing the first chapter gives a non-trivial starting count, which is then read back
    // rather than assumed.
    for (const auto& mission : Campaign().GetChapter(EChapterId::Chapter1)->GetCampaignMissions())
    {
        Campaign().CompleteMission(EChapterId::Chapter1, mission->Type(), mission->Index());
    }
    const int played =
        Campaign().GetCumulativeCompletedMissions(EMissionType::Normal) + Campaign().GetCumulativeCompletedMissions(EMissionType::Bosses);
    // The level sits exactly one above the current count, so a single counted mission would open
    // the league. With 10 played the level is 11, and the grinding mission below must leave the
    // count at 10.
    World.Remote.Overrides[ERemoteConfigKey::LeagueUnlockLevel] = std::to_string(played + 1);
    Campaign().CompleteMission(EChapterId::Chapter1, EMissionType::Grinding, 0);
    EXPECT_FALSE(IsUnlocked(EUnlockConditionId::LeagueUnlock));
    // One counted win closes the gap, which shows that the league was locked by the count and not
    // by a bad level.
    CompleteCampaignMissions(1);
    EXPECT_TRUE(IsUnlocked(EUnlockConditionId::LeagueUnlock));
}
