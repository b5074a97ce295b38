/*
 * Exercises the gameplay and shop perk sets of a started player. Tests switch perks on, advance
 * the device clock by hand and send signals for ads, the play button, mission ends and mode
 * changes, then read end times and gameplay values. The fixture collects what the sets send back
 * over the bus. Many tests turn on one rule: the play button fixes which perks count for a
 * mission, and that snapshot stays until a successful end, a return to the menu or a new press.
 * End times are compared exactly, so time must stand still between steps. The last test covers the
 * level and first-perk lookups, which depend on remote config alone.
 */
#include "data/values/PercentBonusValue.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/perks/PerksLevelsProvider.h"
#include "game/player/perks/PerksProvider.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

namespace
{

// Any id other than PerkUnlock is answered with the ShopPerks flag. The perk sets hold this object
// by interface, so a test can flip a flag halfway and the next read of a set sees it.
class CFakeUnlocks final : public IUnlockConditionManager
{
public:
    bool IsUnlocked(EUnlockConditionId id) const override { return id == EUnlockConditionId::PerkUnlock ? Perks : ShopPerks; }

    bool Perks = true;
    bool ShopPerks = true;
};

/// Both perk sets of a started player, with unlocks the test switches.
class CPerksTest : public ::testing::Test, public Platform::CLifetimeOwner
{
protected:
    // The order matters: the world is started and the shop table filled before either set is
    // initialized. The subscriptions come last, so signals sent during setup do not land in the
    // recording vectors and tests can check those from empty.
    CPerksTest()
    {
        World.Start();
        ShopTable.Init(
            []
            {
                CShopPerkConfig config;
                config.AddShopPerk(EPerkId::ShopPerkCash, {10.0f, 10.0f, 25.0f});
                // The first two values account for the 20 minutes expected after one activation
                // and one wheel extension (10 + 10). Gold's 1.9 comes out of the whole-number
                // mission bonus as 1.
                config.AddShopPerk(EPerkId::ShopPerkGold, {10.0f, 10.0f, 1.9f});
                return config;
            }());
        Perks.Initialize();
        Perks.FirstSetup();
        ShopPerks.Initialize();
        ShopPerks.FirstSetup();
        World.Bus.Subscribe<CPerkExtendedSignal>(*this,
                                                 [this](const CPerkExtendedSignal& signal) { Extended.push_back(signal.ExtendedPerkIds); });
        World.Bus.Subscribe<CPerkManuallyDeactivatedSignal>(*this, [this](const CPerkManuallyDeactivatedSignal& signal)
                                                            { SecondsLeft.push_back(signal.TimeLeftInSeconds); });
        World.Bus.Subscribe<CUpdatePerkPopUpCooldownSignal>(*this, [this](const CUpdatePerkPopUpCooldownSignal& signal)
                                                            { PopUp.push_back(signal.HasPerksActive); });
    }

    // Returned as a double because perk end times are doubles in milliseconds, which lets tests
    // add durations to it directly.
    static double Now() { return static_cast<double>(OrvaneEngine::CUnixTime::TimestampInMs()); }
    static void Step(std::int64_t ms) { Platform::CDeviceClock::Advance(std::chrono::milliseconds(ms)); }

    // Keeps the order in which the set returns its values, and the tests compare that order too.
    std::vector<EBonusValueId> GameplayIds()
    {
        std::vector<EBonusValueId> ids;
        for (const auto& value : Perks.GetGameplayData())
        {
            ids.push_back(value->Id());
        }
        return ids;
    }

    /// The two modes a mission sits between.
    class CMode final : public IGameModeData
    {
    public:
        explicit CMode(EGameMode id) : _id(id) {}
        EGameMode Id() const override { return _id; }
        std::vector<ESceneId> AdditionalScenes() const override { return {}; }
        Platform::CTask<> StartAsync(OrvaneEngine::IEventBus&, Platform::CCancellationToken) override { return Platform::CompletedTask(); }

    private:
        EGameMode _id;
    };

    const std::shared_ptr<IGameModeData> GamePlay = std::make_shared<CMode>(EGameMode::GamePlay);
    const std::shared_ptr<IGameModeData> MainMenu = std::make_shared<CMode>(EGameMode::MainMenu);
    // Members are built in declaration order, and both perk sets take references to the world, the
    // unlocks or the shop table. Those must stay declared above the sets, which also means that
    // they are destroyed after them.
    CPlayerWorld World;
    CFakeUnlocks Unlocks;
    CShopPerksBaseConfig ShopTable;
    CUserPerks Perks{Unlocks, World.Remote, World.Tables.Perks, World.Get<CUserSideJob>(), World.Bus};
    CUserShopPerks ShopPerks{Unlocks, ShopTable, World.Bus};
    std::vector<std::vector<EPerkId>> Extended;
    std::vector<int> SecondsLeft;
    std::vector<bool> PopUp;
};

} // namespace

TEST_F(CPerksTest, APerkRunsForTheRemoteDurationOrElseTheTables)
{
    const double start = Now();
    Perks.ActivatePerk(EPerkId::Silencer);
    const CPerk& silencer = *Perks.GetPerkById(EPerkId::Silencer);
    EXPECT_DOUBLE_EQ(silencer.ActiveUntilTime(), start + 300'000.0);
    Step(300'000);
    // The end time itself still counts as active: after exactly 300'000 ms the perk runs, and one
    // millisecond later it does not.
    EXPECT_TRUE(silencer.IsActive());
    Step(1);
    EXPECT_FALSE(silencer.IsActive());

    // A remote duration of zero counts as none, so the 7 minutes expected for thermal vision come
    // from the perk table.
    World.Remote.Overrides[ERemoteConfigKey::PerkActiveDuration] = "0";
    Perks.Setup(nullptr);
    Perks.ActivatePerk(EPerkId::ThermalVision);
    EXPECT_DOUBLE_EQ(Perks.GetPerkById(EPerkId::ThermalVision)->ActiveUntilTime(), Now() + 7 * 60'000.0);
    // Asking a set for a perk that belongs to the other one gives null and does not throw.
    EXPECT_EQ(Perks.GetPerkById(EPerkId::ShopPerkCash), nullptr);
}

TEST_F(CPerksTest, ActivatingRestartsWhileActivateOrExtendAddsAWholeDuration)
{
    Perks.ActivatePerk(EPerkId::Silencer);
    Step(60'000);
    // Activating again discards the 240'000 ms still left, so the end is one full duration from
    // now. Extending then adds 300'000 to that end, which gives now + 600'000. The single entry in
    // Extended shows that a plain activation sends no extended signal.
    Perks.ActivatePerk(EPerkId::Silencer);
    EXPECT_DOUBLE_EQ(Perks.GetPerkById(EPerkId::Silencer)->ActiveUntilTime(), Now() + 300'000.0);
    Perks.ActivateOrExtendPerk(EPerkId::Silencer);
    EXPECT_DOUBLE_EQ(Perks.GetPerkById(EPerkId::Silencer)->ActiveUntilTime(), Now() + 600'000.0);
    ASSERT_EQ(Extended.size(), 1u);
    EXPECT_EQ(Extended[0], std::vector<EPerkId>{EPerkId::Silencer});
}

TEST_F(CPerksTest, AnAdFreezesEveryPerkOfTheSetAndAnAdEndWithoutAStartChangesNothing)
{
    World.Bus.Send(CAdStateChangedSignal(Tessaro::EAdUnit::Rewarded, false));
    EXPECT_TRUE(Extended.empty()) << "no ad was started";

    // With 240 of 300 seconds used, 60 are left when the ad starts. The ad's 30 seconds are added
    // to the end time when it finishes, so 60 are left again.
    Perks.ActivatePerk(EPerkId::Silencer);
    Step(240'000);
    World.Bus.Send(CAdStartedSignal(nullptr, Tessaro::EAdUnit::Rewarded));
    Step(30'000);
    World.Bus.Send(CAdStateChangedSignal(Tessaro::EAdUnit::Rewarded, true));
    EXPECT_TRUE(Extended.empty()) << "a unit becoming ready is no ad end";
    World.Bus.Send(CAdStateChangedSignal(Tessaro::EAdUnit::Rewarded, false));
    EXPECT_DOUBLE_EQ(Perks.GetPerkById(EPerkId::Silencer)->GetRemainingTime(Now()), 60'000.0);
    ASSERT_FALSE(Extended.empty());
    EXPECT_EQ(Extended.back(), Perks.GetConfiguredPerkIds());
    // An idle perk has the end time 0, and the shift turns it into 30'000. That is still far in
    // the past, so the perk does not become active.
    EXPECT_DOUBLE_EQ(Perks.GetPerkById(EPerkId::FireAmmo)->ActiveUntilTime(), 30'000.0) << "idle perks are shifted too";
}

TEST_F(CPerksTest, DeactivatingReportsWholeSecondsLeftAndNoneForAPerkThatRanOut)
{
    Perks.ActivatePerk(EPerkId::Silencer);
    // This leaves 59'900 ms, which is reported as 59 because part of a second is cut off. The
    // second deactivation finds an end time of 0 and reports 0 seconds, not a negative number.
    Step(300'000 - 59'900);
    Perks.DeactivatePerk(EPerkId::Silencer);
    EXPECT_FALSE(Perks.GetPerkById(EPerkId::Silencer)->IsActive());
    EXPECT_DOUBLE_EQ(Perks.GetPerkById(EPerkId::Silencer)->ActiveUntilTime(), 0.0);
    Perks.DeactivatePerk(EPerkId::Silencer);
    EXPECT_EQ(SecondsLeft, (std::vector<int>{59, 0}));
}

TEST_F(CPerksTest, BeforeAnyPlayButtonOnlyRunningPerksCount)
{
    // A side job entered straight after launch has no press recorded: a perk never switched on must not count.
    EXPECT_TRUE(Perks.GetPerksActivatedBeforeMissionStart().empty());
    EXPECT_FALSE(ShopPerks.WasActiveBeforeMissionStart(EPerkId::ShopPerkGold));
    EXPECT_EQ(ShopPerks.GetMissionGoldBonus(), 0);
    EXPECT_TRUE(GameplayIds().empty());
    EXPECT_EQ(PopUp, std::vector<bool>{false});

    Perks.ResetGameplayData();
    Perks.ActivatePerk(EPerkId::ThermalVision);
    EXPECT_EQ(GameplayIds(), std::vector<EBonusValueId>{EBonusValueId::ThermalVision});
}

TEST_F(CPerksTest, ThePlayButtonFixesTheMissionsPerks)
{
    // Reload speed has run out after its five minutes when the button is pressed, so it stays out
    // of the snapshot. The silencer and the gold perk are running and go in. The 20 minutes that
    // follow outlast both.
    Perks.ActivatePerk(EPerkId::ReloadSpeed);
    Step(6 * 60'000);
    Perks.ActivatePerk(EPerkId::Silencer);
    ShopPerks.ActivatePerk(EPerkId::ShopPerkGold);
    World.Bus.Send(CMissionPlayButtonClicked());
    Step(20 * 60'000);
    EXPECT_TRUE(Perks.GetActivePerks().empty());
    EXPECT_EQ(GameplayIds(), std::vector<EBonusValueId>{EBonusValueId::Silencer}) << "a perk that ran out in the mission still counts";
    EXPECT_EQ(ShopPerks.GetMissionGoldBonus(), 1);
    EXPECT_FLOAT_EQ(ShopPerks.GetMissionCashBonusPercent(), 0.0f);
    // The unlock is checked on reading as well, so locking the shop perks removes the bonus even
    // though the snapshot holds the gold perk.
    Unlocks.ShopPerks = false;
    EXPECT_EQ(ShopPerks.GetMissionGoldBonus(), 0);
    EXPECT_TRUE(ShopPerks.GetGameplayData().empty());
}

TEST_F(CPerksTest, TheSnapshotLastsUntilASuccessfulEnd)
{
    Unlocks.Perks = false;
    EXPECT_TRUE(GameplayIds().empty());
    EXPECT_TRUE(PopUp.empty()) << "a locked feature sends nothing";
    Unlocks.Perks = true;

    Perks.ActivatePerk(EPerkId::MagazineSize);
    Perks.LuckyWheelBonusPerk(EPerkId::MagazineSize);
    World.Bus.Send(CMissionPlayButtonClicked());
    auto values = Perks.GetGameplayData();
    ASSERT_EQ(values.size(), 1u);
    EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<CPercentBonusValue>(values[0])->Percent(), 3.0f);

    // Switched on after the press, so the silencer must stay out of the mission in progress
    // although it is running.
    Perks.ActivatePerk(EPerkId::Silencer);
    World.Bus.Send(CMissionEndSignal(EMissionResultType::Failed, EMissionFailedType{}));
    EXPECT_EQ(GameplayIds(), std::vector<EBonusValueId>{EBonusValueId::MagazineSize}) << "a failed mission keeps the snapshot";
    // The first argument is the mode being left and the second the mode that follows: gameplay to
    // gameplay is a retry, menu to gameplay the way into a mission.
    World.Bus.Send(CGameModeDeactivatedSignal(GamePlay, EGameMode::GamePlay));
    World.Bus.Send(CGameModeDeactivatedSignal(MainMenu, EGameMode::GamePlay));
    EXPECT_EQ(GameplayIds().size(), 1u) << "a retry and the way into a mission keep it";

    World.Bus.Send(CMissionEndSignal(EMissionResultType::Success, EMissionFailedType{}));
    // Success removes the wheel bonus but not the perk's running time, so magazine size enters the
    // next snapshot as well.
    EXPECT_FALSE(Perks.GetPerkById(EPerkId::MagazineSize)->HasLuckyWheelBonus());
    World.Bus.Send(CMissionPlayButtonClicked());
    // The silencer comes first although it was activated later, so the result does not follow the
    // order of activation.
    EXPECT_EQ(GameplayIds(), (std::vector<EBonusValueId>{EBonusValueId::Silencer, EBonusValueId::MagazineSize}));
    Perks.DeactivatePerk(EPerkId::Silencer);
    EXPECT_EQ(GameplayIds().size(), 2u) << "the mission keeps what the press saw";
    // Leaving gameplay for the menu drops the snapshot. The read then answers with the perks
    // running now, and the silencer was switched off above.
    World.Bus.Send(CGameModeDeactivatedSignal(GamePlay, EGameMode::MainMenu));
    EXPECT_EQ(GameplayIds(), std::vector<EBonusValueId>{EBonusValueId::MagazineSize}) << "back on the menu the next press counts";
    EXPECT_EQ(PopUp.back(), true);
}

TEST_F(CPerksTest, PerksSwitchedOnAfterAFailedMissionCountForTheNextOne)
{
    Perks.ActivatePerk(EPerkId::Silencer);
    World.Bus.Send(CMissionPlayButtonClicked());
    EXPECT_EQ(GameplayIds(), std::vector<EBonusValueId>{EBonusValueId::Silencer});
    World.Bus.Send(CMissionEndSignal(EMissionResultType::Failed, EMissionFailedType{}));
    World.Bus.Send(CGameModeDeactivatedSignal(GamePlay, EGameMode::MainMenu));

    // Ten minutes outlast the silencer's five, so it could appear in the next result only through
    // an old snapshot.
    Step(10 * 60'000);
    Perks.ActivatePerk(EPerkId::ThermalVision);
    World.Bus.Send(CMissionPlayButtonClicked());
    EXPECT_EQ(GameplayIds(), std::vector<EBonusValueId>{EBonusValueId::ThermalVision}) << "not the run-out silencer of the lost mission";
}

TEST_F(CPerksTest, ShopPerksLuckyWheelAndStoreMarker)
{
    const double start = Now();
    ShopPerks.ActivatePerk(EPerkId::ShopPerkCash);
    ShopPerks.LuckyWheelExtendPerkDuration(EPerkId::ShopPerkCash);
    // No time has passed since `start`, so the end is ten minutes from the activation plus ten
    // from the wheel.
    EXPECT_DOUBLE_EQ(ShopPerks.GetPerkById(EPerkId::ShopPerkCash)->ActiveUntilTime(), start + 20 * 60'000.0);
    World.Remote.Overrides[ERemoteConfigKey::PerkActiveDuration] = "0";
    Perks.ActivatePerk(EPerkId::ReloadSpeed);
    Perks.LuckyWheelExtendPerkDuration(EPerkId::ReloadSpeed);
    EXPECT_DOUBLE_EQ(Perks.GetPerkById(EPerkId::ReloadSpeed)->ActiveUntilTime(), start + 5 * 60'000.0) << "the table adds nothing";

    EXPECT_TRUE(ShopPerks.CanShowStoreTabMarker());
    // Seeing the section hides the marker until the next mission starts. It is also hidden while
    // every shop perk runs, which is so once gold joins cash.
    ShopPerks.MarkShopSectionSeen();
    EXPECT_FALSE(ShopPerks.CanShowStoreTabMarker());
    World.Bus.Send(CMissionStartSignal());
    EXPECT_TRUE(ShopPerks.CanShowStoreTabMarker());
    ShopPerks.ActivatePerk(EPerkId::ShopPerkGold);
    EXPECT_FALSE(ShopPerks.CanShowStoreTabMarker()) << "every shop perk runs";

    CPerksProvider provider(Perks, ShopPerks);
    // Addresses are compared because the provider must hand back the very set that owns the id,
    // not an equal one.
    EXPECT_EQ(&provider.GetPerksByPerkId(EPerkId::ShopPerkGold), &ShopPerks);
    EXPECT_EQ(&provider.GetPerksByPerkId(EPerkId::FireAmmo), &Perks);
}

TEST_F(CPerksTest, SavedPerksComeBackByIdAndUnknownOnesAreDropped)
{
    // The saved list has one perk of this set and one of the shop set. The set still holds its ten
    // configured perks: the first saved entry updates its perk's end time, the second is ignored.
    CSavedPerksData saved{{{EPerkId::FireAmmo, 123.0, 99.0f}, {EPerkId::ShopPerkCash, 456.0, 1.0f}}};
    Perks.Setup(&saved);
    EXPECT_EQ(Perks.Perks().size(), 10u);
    EXPECT_DOUBLE_EQ(Perks.GetPerkById(EPerkId::FireAmmo)->ActiveUntilTime(), 123.0);
    EXPECT_FLOAT_EQ(Perks.GetPerkById(EPerkId::FireAmmo)->PerkDurationInMinutes(), 5.0f) << "the saved duration is not read back";
    EXPECT_EQ(Perks.GetPerkById(EPerkId::ShopPerkCash), nullptr);
}

TEST(CPerksLevelsProviderTest, LevelsVfxAndFirstPerkByVariant)
{
    MorvikTest::CFakeRemoteConfig remote;
    CPerksLevelsProvider levels(remote);
    CFirstPerkProvider first(remote);
    // Levels are held within range: by default 5 becomes 3 and -2 becomes 0. Variant 1 raises the
    // maximum to 6, so 5 passes unchanged, and the unknown variant -3 falls back to the default
    // maximum of 3.
    EXPECT_EQ(levels.GetLevel(5), 3);
    EXPECT_EQ(levels.GetLevel(-2), 0);
    // By default the effect level runs ahead of the perk level: 2 gives 3 and 3 gives 4, and
    // anything higher stays at 4. Variant 1 maps 2 to 2.
    const std::vector<int> vfx{levels.GetVfxLevel(0), levels.GetVfxLevel(1), levels.GetVfxLevel(2), levels.GetVfxLevel(3),
                               levels.GetVfxLevel(9)};
    EXPECT_EQ(vfx, (std::vector<int>{0, 1, 3, 4, 4}));
    EXPECT_EQ(levels.GetVfxLevel(-1), 0);
    remote.Overrides[ERemoteConfigKey::PerksLevelsVariant] = "1";
    EXPECT_EQ(levels.GetLevel(5), 5);
    EXPECT_EQ(levels.GetVfxLevel(2), 2);
    EXPECT_EQ(levels.GetMaxLevel(), 6);
    remote.Overrides[ERemoteConfigKey::PerksLevelsVariant] = "-3";
    EXPECT_EQ(levels.GetMaxLevel(), 3);

    // The variants "7" and "-1" have no perk of their own and get the same one as "0".
    const std::vector<std::pair<std::string, EPerkId>> cases{
        {"0", EPerkId::ThermalVision}, {"1", EPerkId::Silencer},      {"2", EPerkId::ExplosiveAmmo}, {"3", EPerkId::ParalyzingAmmo},
        {"4", EPerkId::ReloadSpeed},   {"7", EPerkId::ThermalVision}, {"-1", EPerkId::ThermalVision}};
    for (const auto& [variant, perk] : cases)
    {
        remote.Overrides[ERemoteConfigKey::FirstPerkVariant] = variant;
        EXPECT_EQ(first.GetFirstPerkIdOrLogWarning(), perk) << variant;
    }
}
