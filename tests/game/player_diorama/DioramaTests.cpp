/*
 * Tests how build currency turns into finished towns and claimed rewards. The fixture keeps a
 * small hand-filled table and builds its own diorama model over it on first use, so a test fills
 * the table and starts the world before it first asks for the model. Currency arrives as a gain
 * signal on the world's bus and is spent by building, while the fixture counts change signals and
 * collects granted rewards from the same bus. The last test leaves that table aside and follows
 * the world's own model through the save file and the server's record.
 */
#include "platform/json/Json.h"
#include "data/records/user/UserDto.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/diorama/DioramaTownProgress.h"
#include "game/player/mapping/UserDtoMapping.h"
#include "game/save/SavedGameData.h"
#include "support/game/CampaignWins.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

namespace
{

class CDioramaTest : public testing::Test
{
protected:
    CDioramaTest()
    {
        // Subscribed in the constructor, before a test starts the world, so the count covers the
        // whole test.
        World.Bus.Subscribe<CDioramaChangedSignal>([this](const auto&) { ++Changes; });
        World.Bus.Subscribe<CEntitiesGainedSignal>(
            [this](const CEntitiesGainedSignal& signal)
            {
                // Earn sends the same signal with the source Test, so this filter keeps currency
                // handed out by a test from being taken for a reward.
                if (signal.Source == EEntityModificationSource::Diorama)
                {
                    // Only the first entity of a signal is kept, so two claims give two entries in
                    // claim order.
                    Grants.push_back(signal.Entities.front());
                }
            });
    }

    /// London (costs 101) and then Tokyo (costs 50); three reward slots at a quarter, a half and the whole cost.
    void FillTowns()
    {
        auto& table = Table;
        // The shares are fractions of a town's cost: for London's 101 they fall at 25.25, 50.5 and
        // 101.
        table.SetRewardSlots({0.25f, 0.5f, 1.0f});
        table.AddTown(EDioramaTownId::London)
            .AddPart(EDioramaLondonPart::Base, 61)
            .AddPart(EDioramaLondonPart::Bridge, 40)
            .AddCurrencyReward(CConsumableValueEntity::SoftCurrency(100))
            .AddPerkReward(EPerkId::Silencer, CConsumableValueEntity::HardCurrency(5))
            .AddCurrencyReward(CConsumableValueEntity::HardCurrency(20));
        table.AddTown(EDioramaTownId::Tokyo)
            .AddPart(EDioramaTokyoPart::Base, 50)
            .AddCurrencyReward(CConsumableValueEntity::SoftCurrency(10))
            .AddCurrencyReward(CConsumableValueEntity::SoftCurrency(20))
            .AddCurrencyReward(CConsumableValueEntity::SoftCurrency(30));
    }
    /// A model over the test's own table, set up for the world's player.
    CUserDiorama& Diorama()
    {
        // Built late because the test body fills the table and starts the world after the
        // fixture's constructor has run. Later calls return the same model, so what was invested
        // stays between them.
        if (!_diorama)
        {
            _diorama.emplace(Table, World.Get<IUnlockConditionManager>(), World.Get<CSoftCurrencyInflationHandler>(),
                             World.Get<CUserPerks>(), World.Bus);
            _diorama->Setup(World.Get<CUser>(), nullptr);
        }
        return *_diorama;
    }
    // Goes over the bus instead of setting a balance, so the world's own listeners book the gain
    // and Count shows it.
    void Earn(int amount)
    {
        World.Bus.Send(CEntitiesGainedSignal(EEntityModificationSource::Test, "", CConsumableValueEntity::BuildCurrency(amount)));
    }

    CPlayerWorld World;
    CDioramaConfigBase Table;
    int Changes = 0;
    std::vector<std::shared_ptr<IValueEntity>> Grants;

private:
    // Declared last so that it is destroyed first, before the table and the world it was built on.
    std::optional<CUserDiorama> _diorama;
};

} // namespace

TEST_F(CDioramaTest, WithAnEmptyTableThereIsNothingToBuild)
{
    World.Start();
    Earn(50);
    // With no towns none is left unfinished, so this counts as completed, and the build request
    // takes nothing from the 50.
    EXPECT_TRUE(Diorama().AreAllTownsCompleted());
    EXPECT_EQ(Diorama().GetCurrentTownOrDefault(), nullptr);
    EXPECT_EQ(Diorama().Build(10), 0);
    EXPECT_EQ(World.Count(EValueEntity::BuildCurrency), 50);
    EXPECT_EQ(Changes, 0);
}

TEST_F(CDioramaTest, BuildingPaysFromTheBalanceAndStopsAtTheEndOfTheCurrentTown)
{
    FillTowns();
    World.Start();
    Earn(120);
    // 120 less 91 leaves 29 in hand, and London's 101 less 91 leaves 10 to build.
    EXPECT_EQ(Diorama().Build(91), 91);
    EXPECT_EQ(World.Count(EValueEntity::BuildCurrency), 29);
    // 10 are left to build: a request of 50 with 29 in hand invests 10, and nothing spills into Tokyo.
    EXPECT_EQ(Diorama().Build(50), 10);
    EXPECT_EQ(World.Count(EValueEntity::BuildCurrency), 19);
    EXPECT_TRUE(Diorama().IsTownCompleted(EDioramaTownId::London));
    EXPECT_EQ(Diorama().GetInvested(EDioramaTownId::Tokyo), 0);
    EXPECT_EQ(Diorama().GetCurrentTownOrDefault()->TownId(), EDioramaTownId::Tokyo);
    // Tokyo costs 50 but only 19 are in hand, so the request of 100 is cut down to the balance.
    // The next request finds 0 and invests nothing.
    EXPECT_EQ(Diorama().Build(100), 19);
    EXPECT_FLOAT_EQ(Diorama().GetProgress(EDioramaTownId::Tokyo), 19.0f / 50.0f);
    EXPECT_EQ(Diorama().Build(5), 0);
    // The builds of 91, 10 and 19 sent a signal; the one that invested 0 did not.
    EXPECT_EQ(Changes, 3);
    const auto parts = Diorama().GetPartStates(EDioramaTownId::London);
    ASSERT_EQ(parts.size(), 2u);
    // The parts cost 61 and 40, together the 101 invested, so both are complete.
    EXPECT_TRUE(parts[0].IsCompleted() && parts[1].IsCompleted());
}

TEST_F(CDioramaTest, ASlotOpensAtItsShareOfTheCostAndAPerkFallsBackToCurrencyWhilePerksAreLocked)
{
    FillTowns();
    World.Start();
    Earn(60);
    Diorama().Build(25);
    // A quarter of 101 is 25.25: the slot asks for 26.
    EXPECT_FALSE(Diorama().CanClaimReward(EDioramaTownId::London, 0));
    EXPECT_THROW(Diorama().ClaimReward(EDioramaTownId::London, 0, {}), std::logic_error);
    // 25 and 26 make 51, the first whole number that reaches half of 101, so the second slot opens
    // together with the first. The third still needs the full 101.
    Diorama().Build(26);
    EXPECT_TRUE(Diorama().CanClaimReward(EDioramaTownId::London, 0));
    EXPECT_TRUE(Diorama().CanClaimReward(EDioramaTownId::London, 1));
    EXPECT_FALSE(Diorama().CanClaimReward(EDioramaTownId::London, 2));

    // With perks open the slot would switch its perk on.
    World.Remote.Overrides[ERemoteConfigKey::PerksUnlockLevel] = "1";
    CCampaign& campaign = World.Get<CUserPlayModes>().GetCampaign();
    // One won mission meets the overridden level of 1, so the preview names the perk and carries
    // no currency.
    MorvikTest::WinCampaignMissions(campaign, 1);
    const auto perk = Diorama().GetRewardPreview(EDioramaTownId::London, 1);
    EXPECT_TRUE(perk.IsPerk);
    EXPECT_EQ(perk.PerkId, EPerkId::Silencer);
    EXPECT_FALSE(perk.IsPerkExtend);
    EXPECT_FALSE(perk.CurrencyReward);
    // The preview follows the setting in force when it is asked for: now the same slot offers its
    // fallback of 5 hard currency.
    World.Remote.Overrides[ERemoteConfigKey::PerksUnlockLevel] = "0";
    const auto preview = Diorama().GetRewardPreview(EDioramaTownId::London, 1);
    EXPECT_FALSE(preview.IsPerk);
    ASSERT_TRUE(preview.CurrencyReward);
    EXPECT_EQ(preview.CurrencyReward->Id(), EValueEntity::HardCurrency);
    // Claimed while the override still keeps perks closed, so the second slot pays currency and
    // not the perk.
    Diorama().ClaimReward(EDioramaTownId::London, 0, {});
    Diorama().ClaimReward(EDioramaTownId::London, 1, {});
    ASSERT_EQ(Grants.size(), 2u);
    EXPECT_EQ(Grants[0]->Id(), EValueEntity::SoftCurrency);
    EXPECT_EQ(Grants[1]->Id(), EValueEntity::HardCurrency);
    EXPECT_TRUE(Diorama().IsRewardClaimed(EDioramaTownId::London, 1));
    EXPECT_FALSE(Diorama().CanClaimReward(EDioramaTownId::London, 1));
}

TEST_F(CDioramaTest, TheTownsSurviveTheSaveAndTheServersRecordWithTheTablesSlotCount)
{
    World.Start();
    // This is the world's own model with the game's table, not the one Diorama() builds, so the
    // first town is Armoury.
    auto& diorama = World.Get<CUserDiorama>();
    ASSERT_EQ(diorama.GetCurrentTownOrDefault()->TownId(), EDioramaTownId::Armoury);
    Earn(100);
    EXPECT_EQ(diorama.Build(80), 80);
    diorama.ClaimReward(EDioramaTownId::Armoury, 0, {});
    CSavedGameData saved;
    saved.UserData = World.Snapshot();
    // Dumped to text and parsed again, so the check covers the written form and not just the
    // objects in memory.
    const auto read = CSavedGameData::FromJson(Platform::CJson::Parse(saved.ToJson().Dump()));
    ASSERT_TRUE(read.UserData && read.UserData->DioramaData);
    ASSERT_EQ(read.UserData->DioramaData->TownRecords().size(), 1u);
    // One slot was claimed, yet the record holds a flag for each of the town's four slots.
    EXPECT_EQ(*read.UserData->DioramaData->TownRecords()[0].ClaimedRewards(), (std::vector<bool>{true, false, false, false}));
    const auto wire = UserDtoOf(*read.UserData);
    ASSERT_TRUE(wire.Diorama() && wire.Diorama()->TownsDto());
    EXPECT_EQ(wire.Diorama()->TownsDto()->at(0).Invested(), 80);

    // A save of a table with more slots keeps only as many as the table has now.
    SUserData longer = UserDataOf(wire);
    // Five flags go in and the table has four slots, so the first four stay as they are and the
    // fifth is dropped. The 80 invested are untouched.
    longer.DioramaData = CSavedDioramaData({CSavedDioramaTownProgressData(EDioramaTownId::Armoury, {true, true, false, true, true}, 80)});
    CPlayerWorld restored(CPlayerWorld::StartUnixMs, {}, &World.Scheduler);
    restored.Start(std::make_shared<SUserData>(longer));
    const auto& towns = restored.Get<CUserDiorama>().TownProgresses();
    ASSERT_EQ(towns.Size(), 1u);
    const auto& armoury = *towns.Find(EDioramaTownId::Armoury);
    EXPECT_EQ(armoury->ClaimedRewards(), (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(armoury->Invested(), 80);
    // Progress only accepts a real investment: an amount of 0 is refused with an exception.
    EXPECT_THROW(armoury->AddInvested(0), std::invalid_argument);
}
