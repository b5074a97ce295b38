/*
 * Sends won bonuses over the bus and checks how the player's bonus values sort, sum, use up and
 * save them. A bonus lands in the percent, count or plain list according to its class, and a
 * mission reads the equipped weapon's bonuses followed by those lists. The lists are emptied by a
 * mission-end signal, but the outcome and the current game mode decide whether that happens. The
 * fixture therefore puts a fake mode manager into the world, which tests can switch from the main
 * menu to gameplay.
 */
#include "data/records/values/BonusValuesDto.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/player/bonus/SavedBonusValuesData.h"
#include "game/player/bonus/UserBonusValues.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "support/game/FakeGameModes.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

namespace
{

class CBonusValuesTest : public testing::Test
{
protected:
    CBonusValuesTest()
    {
        // Bound before Start, so that what the world sets up there already finds the fake mode
        // manager.
        World.Container.Bind<IGameModeManager>().FromInstance(Modes);
        World.Start();
    }

    CUserBonusValues& Bonuses() { return World.Get<CUserBonusValues>(); }
    void Add(std::shared_ptr<IBonusValue> bonus) { World.Bus.Send(CAddBonusValueSignal(std::move(bonus))); }
    // Adds one bonus of each class, so each of the three lists holds exactly one entry. The true
    // on the cash bonus marks it as free.
    void WinThree()
    {
        Add(std::make_shared<CPercentBonusValue>(EBonusValueId::BonusCash, 25.0f, true));
        Add(std::make_shared<CCountBonusValue>(EBonusValueId::MagazineSize, 2));
        Add(std::make_shared<CBonusValue>(EBonusValueId::ExplosiveAmmo));
    }

    // Declared before World because the container is handed this very object: it must exist before
    // the world and be destroyed after it.
    MorvikTest::CFakeGameModes Modes{std::make_shared<CMainMenuGameMode>()};
    CPlayerWorld World;
};

} // namespace

TEST_F(CBonusValuesTest, EachWonBonusGoesToTheListOfItsClassAndCountsOfOneIdAddUp)
{
    // A null bonus and one with the id None are both dropped without an entry in any list.
    Add(nullptr);
    Add(std::make_shared<CBonusValue>(EBonusValueId::None));
    EXPECT_FALSE(Bonuses().IsAnyBonusOwned());

    WinThree();
    Add(std::make_shared<CCountBonusValue>(EBonusValueId::MagazineSize, 3));
    Add(std::make_shared<CPercentBonusValue>(EBonusValueId::BonusCash, 10.0f));
    // Bonuses of one id stay separate entries: two percent and two count entries, while the plain
    // list still has one.
    EXPECT_EQ(Bonuses().PercentBonusCollection().BonusCollection().size(), 2u);
    EXPECT_EQ(Bonuses().CountBonusCollection().BonusCollection().size(), 2u);
    EXPECT_EQ(Bonuses().BonusCollection().BonusCollection().size(), 1u);
    // GetBonus on counts adds up the entries of the id, here 2 + 3 = 5. An id that was not won
    // gives null rather than a bonus of 0.
    EXPECT_EQ(Bonuses().CountBonusCollection().GetBonus(EBonusValueId::MagazineSize)->Count(), 5);
    EXPECT_EQ(Bonuses().CountBonusCollection().GetBonus(EBonusValueId::Energy), nullptr);
    // Percentages are not summed: 25 and 10 stay two bonuses in the order they were added, and
    // GetBonus returns the first.
    const auto cash = Bonuses().PercentBonusCollection().GetBonuses(EBonusValueId::BonusCash);
    ASSERT_EQ(cash.size(), 2u);
    EXPECT_FLOAT_EQ(cash[0]->Percent(), 25.0f);
    EXPECT_EQ(Bonuses().PercentBonusCollection().GetBonus(EBonusValueId::BonusCash), cash[0]) << "the first one added";

    CCountBonusValues counts;
    // A list takes only bonuses of its own class and answers false for another, which is how a won
    // bonus finds its place.
    EXPECT_FALSE(counts.TryAddBonus(std::make_shared<CPercentBonusValue>(EBonusValueId::BonusCash, 5.0f)));
    counts.TryAddBonus(std::make_shared<CCountBonusValue>(EBonusValueId::Gold, 0));
    counts.TryAddBonus(std::make_shared<CCountBonusValue>(EBonusValueId::Gold, 0));
    // Owning goes by entries and not by their sum: two golds of 0 count as owned, yet GetBonus
    // gives null for them.
    EXPECT_TRUE(counts.IsAnyBonusOwned());
    EXPECT_EQ(counts.GetBonus(EBonusValueId::Gold), nullptr) << "a sum of 0 is no bonus";
}

TEST_F(CBonusValuesTest, OnlyASuccessfulGameplayMissionUsesTheWonBonusesUp)
{
    WinThree();
    // Set beforehand so that the last check can see it cleared together with the bonuses.
    World.Get<CUserGlobalVariables>().SetVariable(EGlobalVariable::LuckyWheelShowed, true);

    World.Bus.Send(CMissionEndSignal(EMissionResultType::Success, EMissionFailedType{}));
    EXPECT_TRUE(Bonuses().IsAnyBonusOwned()) << "a success outside a gameplay mission";
    // From here the current mode is gameplay, so the failed result below is what keeps the
    // bonuses.
    Modes.Current = std::make_shared<CGamePlayMode>(CGamePlayMode::SData{});
    World.Bus.Send(CMissionEndSignal(EMissionResultType::Failed, EMissionFailedType{}));
    EXPECT_TRUE(Bonuses().IsAnyBonusOwned()) << "a failed mission";

    World.Bus.Send(CMissionEndSignal(EMissionResultType::Success, EMissionFailedType{}));
    EXPECT_FALSE(Bonuses().IsAnyBonusOwned());
    EXPECT_FALSE(World.Get<CUserGlobalVariables>().GetOrCreate(EGlobalVariable::LuckyWheelShowed).BoolValue());
}

TEST_F(CBonusValuesTest, AMissionStartsWithTheWeaponsBonusesThenTheWonOnes)
{
    WinThree();
    const auto bonuses = Bonuses().GetGameplayData();
    const auto& weapon = World.Get<CUserWeapons>().EquippedWeapon()->Bonuses();
    // Guards the indexes used below, which reach weapon.size() + 2.
    ASSERT_GE(bonuses.size(), weapon.size() + 3);
    for (std::size_t i = 0; i < weapon.size(); ++i)
    {
        // Compares pointers, so the mission must get the weapon's own bonus objects in the
        // weapon's order.
        EXPECT_EQ(bonuses[i], weapon[i]);
    }
    // The won bonuses follow as percent, count and plain. With a weapon of two bonuses they would
    // stand at 2, 3 and 4.
    EXPECT_EQ(bonuses[weapon.size()]->Id(), EBonusValueId::BonusCash);
    EXPECT_EQ(bonuses[weapon.size() + 1]->Id(), EBonusValueId::MagazineSize);
    EXPECT_EQ(bonuses[weapon.size() + 2]->Id(), EBonusValueId::ExplosiveAmmo);
}

TEST_F(CBonusValuesTest, TheSaveKeepsEveryListButNotTheFreeMark)
{
    WinThree();
    // The record goes through JSON and back, so the test covers the written form as well as the
    // mapping.
    const auto saved = CSavedBonusValuesData::FromJson(
        World.Get<OrvaneEngine::IMapper>().Map<CUserBonusValues, CSavedBonusValuesData>(Bonuses()).ToJson());

    // A second player restores the save, so nothing can be left over from the first. It runs on
    // the first world's scheduler.
    CPlayerWorld other(CPlayerWorld::StartUnixMs, {}, &World.Scheduler);
    other.Start();
    auto& restored = other.Get<CUserBonusValues>();
    restored.Setup(&saved);
    ASSERT_EQ(restored.PercentBonusCollection().BonusCollection().size(), 1u);
    // WinThree marked this bonus as free; the mark is gone after loading while the 25 percent
    // remains.
    EXPECT_FALSE(restored.PercentBonusCollection().BonusCollection()[0]->IsFreeBonus());
    EXPECT_FLOAT_EQ(restored.PercentBonusCollection().BonusCollection()[0]->Percent(), 25.0f);
    EXPECT_EQ(restored.CountBonusCollection().GetBonus(EBonusValueId::MagazineSize)->Count(), 2);
    EXPECT_EQ(restored.BonusCollection().GetBonus(EBonusValueId::ExplosiveAmmo)->Id(), EBonusValueId::ExplosiveAmmo);

    // A record without a count list empties the counts and fills the other two.
    const CBonusValuesDto noCounts(std::vector<CBonusValueDto>{CBonusValueDto(EBonusValueId::Silencer)}, std::nullopt,
                                   std::vector<CPercentBonusValueDto>{CPercentBonusValueDto(EBonusValueId::BonusCash, 5.0f, false)});
    restored.Setup(&noCounts);
    EXPECT_FALSE(restored.CountBonusCollection().IsAnyBonusOwned());
    EXPECT_EQ(restored.BonusCollection().BonusCollection().at(0)->Id(), EBonusValueId::Silencer);
    EXPECT_FLOAT_EQ(restored.PercentBonusCollection().BonusCollection().at(0)->Percent(), 5.0f);
    // Null data differs from a record that lacks one list: it leaves all lists as they are, so the
    // silencer and the 5 percent cash stay.
    restored.Setup(nullptr);
    EXPECT_TRUE(restored.IsAnyBonusOwned()) << "no data changes nothing";
}
