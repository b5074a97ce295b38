/*
 * Drives the weapon offer pop-up handler through mission counts and main-menu loads, and checks
 * which offer it presents and when. The fixture fills a rotation of three offers, and two bus
 * subscriptions gather what is presented in one list, so the order across both kinds of pop-up can
 * be compared. A presentation needs its steps in order: a mission completed, the main menu loaded,
 * then the queue run. The place in the rotation lives in a user variable, which tests set
 * beforehand or read back to follow its moves.
 */
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EGlobalVariable.h"
#include "data/values/RealMoneyValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/EWeaponId.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/offers/UserWeaponOffers.h"
#include "game/ui/popups/WeaponsOfferPopUpMenuHandler.h"
#include "game/ui/tutorial/TutorialRectsProvider.h"
#include "support/services/InstantPurchasing.h"
#include "PopUpHandlerFixture.h"

#include <gtest/gtest.h>

namespace PopUpHandlersTests
{

using ServerData::EGlobalVariable;
using ServerData::EValueEntity;

/// The weapon offer schedule over a started player whose rotation holds a rifle and two bank bundles.
class CWeaponsOfferScheduleTest : public CPopUpHandlerTest
{
protected:
    CWeaponsOfferScheduleTest()
    {
        Purchasing.Initialize();
        const auto& rifle = World.Tables.Weapons.GetWeaponConfig(ServerData::EWeaponId::DragunovGolden);
        Rifle = AddOffer("Rifle", {ServerData::CTagValueEntity::CreateNew(rifle.ValueEntity())}, ETrayIcon::None,
                         {ServerData::EOfferTag::WeaponOffer});
        BundleA =
            AddOffer("BundleA", {ServerData::CConsumableValueEntity::CreateNew(EValueEntity::HardCurrency, 600)}, ETrayIcon::BankBundle);
        BundleB =
            AddOffer("BundleB", {ServerData::CConsumableValueEntity::CreateNew(EValueEntity::HardCurrency, 900)}, ETrayIcon::BankBundle);
        // Refreshed only once the three offers are in. The rotation keeps their order, and the
        // expected indices below rest on it: Rifle at place 0, BundleA at 1, BundleB at 2.
        World.Get<CUserWeaponOffers>().RefreshWeaponOffers();
        World.Bus.Subscribe<COpenWeaponPopUpOfferMenuSignal>(Scope, [this](const auto& signal) { Shown.push_back(signal.Offer); });
        World.Bus.Subscribe<COpenBankBundlePopUpSignal>(Scope,
                                                        [this](const COpenBankBundlePopUpSignal& signal)
                                                        {
                                                            Shown.push_back(signal.Offer);
                                                            BundleTray = signal.TrayIconTransform;
                                                            BundlePulse = signal.OverridePulseTransform;
                                                        });
    }
    // The offer goes into the player's offers and is also handed back, so a test can compare the
    // very same pointer with what the handler presents. A bundle differs from the rifle by its
    // tray icon and by having no WeaponOffer tag.
    std::shared_ptr<IOffer> AddOffer(const char* guid, IOffer::CRewards rewards, ETrayIcon trayIcon,
                                     std::vector<ServerData::EOfferTag> tags = {})
    {
        auto offer = std::make_shared<CDynamicOffer>(guid, ServerData::CRealMoneyValueEntity::CreateNew(ServerData::EInAppPrice::Usd10),
                                                     ServerData::CRealMoneyValueEntity::CreateNew(ServerData::EInAppPrice::Usd25),
                                                     std::move(rewards), guid, "", std::nullopt, 0, 1, 1, false, nullptr, nullptr, trayIcon,
                                                     EOfferPlacement::All, std::move(tags), 6 * MorvikTest::Hour);
        User.Offers().AddOffer(offer);
        return offer;
    }
    // The handler works on the fixture's own objects, so a test that later switches Debug changes
    // what this handler does without making a new one.
    CWeaponsOfferPopUpMenuHandler& MakeHandler()
    {
        auto& handler = AddHandler<CWeaponsOfferPopUpMenuHandler>();
        handler.Inject(Rects, World.Get<CUserWeaponOffers>(), User, Queue, World.Remote, Purchasing, World.Bus, &Debug);
        handler.Initialize();
        return handler;
    }
    /// Completes missions up to that count, then the main menu loads and its queue runs.
    void PlayTo(int completed)
    {
        // Only the missing missions are played: PlayTo(16) after PlayTo(15) completes one. Counts
        // must therefore rise from call to call within a test.
        CompleteMissions(completed - Completed());
        LoadMainMenu();
        Queue.RunAll();
    }
    /// A completed mission that does not move the count, such as a defend mission replayed.
    void ReplayDefendMission()
    {
        // Only the signal is sent, so a count that was due, such as 16, is still due at the next
        // menu load.
        World.Bus.Send(CPlaymodeMissionCompletedSignal(ServerData::EChapterId{}, nullptr));
        LoadMainMenu();
        Queue.RunAll();
    }
    // The raw number as saved, not wrapped to the rotation: after the offer at place 2 it reads 3,
    // not 0.
    int StoredIndex() { return User.GlobalVariables().GetOrCreate(EGlobalVariable::NextWeaponOfferIndex).IntValue(); }

    TestSupport::CInstantPurchasing Purchasing;
    CTutorialRectsProvider Rects;
    std::shared_ptr<IOffer> Rifle, BundleA, BundleB;
    std::vector<std::shared_ptr<IOffer>> Shown;
    // Filled by the bank bundle signal alone; a weapon pop-up leaves both as they were.
    Platform::CRef<Platform::CObject> BundleTray, BundlePulse;
};

// A count is due from 16 on when it lies a multiple of five above 16: 21 - 16 = 5 and 101 - 16 =
// 85 are due, while 20 - 16 = 4 is not.
TEST_F(CWeaponsOfferScheduleTest, AnOfferIsDueAtSixteenCompletedMissionsAndEveryFifthAfter)
{
    auto& handler = MakeHandler();
    for (const auto& [missions, due] :
         {std::pair{0, false}, {15, false}, {16, true}, {17, false}, {20, false}, {21, true}, {26, true}, {27, false}, {101, true}})
    {
        EXPECT_EQ(handler.GetOfferToShow(missions) != nullptr, due) << missions;
    }
    EXPECT_EQ(handler.NextOfferIndex(), 0) << "asking does not move the rotation on";
    // A negative count stands for the player's own.
    CompleteMissions(15);
    EXPECT_EQ(handler.GetOfferToShow(-1), nullptr);
    CompleteMissions(1);
    EXPECT_EQ(handler.GetOfferToShow(-1), Rifle);
}

TEST_F(CWeaponsOfferScheduleTest, TheRotationWrapsItsStoredPlaceAndAMissingOrNegativeOneStartsAtTheFirst)
{
    // With three offers the place is the remainder: 7 gives 1, 3 gives 0, and the largest int
    // gives 1. A plain remainder of -5 would be -2, outside the list, so negatives go to 0.
    for (const auto& [stored, expected] : {std::pair{7, 1}, {3, 0}, {2, 2}, {-5, 0}, {2147483647, 1}})
    {
        EXPECT_EQ(CWeaponsOfferPopUpMenuHandler::WrapIndex(stored, 3), expected) << stored;
    }
    // An empty rotation gives 0 too, where a remainder by zero would be undefined.
    EXPECT_EQ(CWeaponsOfferPopUpMenuHandler::WrapIndex(4, 0), 0);

    User.GlobalVariables().SetVariable(EGlobalVariable::NextWeaponOfferIndex, -3);
    EXPECT_EQ(MakeHandler().GetOfferToShow(16), Rifle);
}

TEST_F(CWeaponsOfferScheduleTest, AtTheDueCountTheOfferAtTheStoredPlaceIsShownAndThePlaceMovesOnInTheSave)
{
    World.Remote.Overrides[ERemoteConfigKey::BankBundleVariant] = "1";
    // Place 7 in a rotation of three is 7 % 3 = 1, so BundleA comes first, and the save then holds
    // 2 rather than 8.
    User.GlobalVariables().SetVariable(EGlobalVariable::NextWeaponOfferIndex, 7);
    auto& handler = MakeHandler();
    PlayTo(15);
    EXPECT_TRUE(Shown.empty());
    EXPECT_TRUE(handler.IsWaitingForExecute()) << "the flag waits for a due count";
    PlayTo(16);
    ASSERT_EQ(Shown, (std::vector{BundleA}));
    EXPECT_EQ(StoredIndex(), 2);
    // Presenting clears the flag, and it takes another completed mission to set it, which is why
    // the bare menu load below shows nothing.
    EXPECT_FALSE(handler.IsWaitingForExecute());
    // A main-menu load with no mission played in between brings nothing.
    LoadMainMenu();
    Queue.RunAll();
    EXPECT_EQ(Shown.size(), 1u);
    // Defend missions replayed at the due count bring the rotation's next offers, and it wraps.
    ReplayDefendMission();
    // The first replay shows place 2 and this one wraps 3 back to 0, so Rifle follows BundleB and
    // 1 is stored.
    ReplayDefendMission();
    EXPECT_EQ(Shown, (std::vector{BundleA, BundleB, Rifle}));
    EXPECT_EQ(StoredIndex(), 1);
}

TEST_F(CWeaponsOfferScheduleTest, ARifleOpensTheWeaponPopUpAndABundleItsOwnWithTheTrayIconsRects)
{
    World.Remote.Overrides[ERemoteConfigKey::BankBundleVariant] = "1";
    Platform::CSceneManager scenes;
    auto& tray = scenes.Create("Map").CreateObject("BankBundleTray");
    auto& pulse = tray.CreateChild("Image");
    // Tray and pulse are different objects, so handing over the wrong one of the two rects would
    // fail the checks at the end.
    Rects.AddRect(ETutorialRect::BankBundleTrayIcon, &tray.AddComponent<Platform::CRectTransform>());
    Rects.AddRect(ETutorialRect::BanBundlePulseTransform, &pulse.AddComponent<Platform::CRectTransform>());
    MakeHandler();
    std::vector<EMenuId> weaponMenus;
    World.Bus.Subscribe<COpenWeaponPopUpOfferMenuSignal>(Scope, [&](const auto&) { weaponMenus.push_back(EMenuId::WeaponPopUpOfferMenu); });
    PlayTo(16);
    ReplayDefendMission();
    ASSERT_EQ(Shown, (std::vector{Rifle, BundleA}));
    // Two offers were presented but one weapon signal was sent, so the bundle did not open the
    // weapon pop-up as well.
    EXPECT_EQ(weaponMenus.size(), 1u);
    EXPECT_EQ(BundleTray.Get(), &tray);
    EXPECT_EQ(BundlePulse.Get(), &pulse);
}

TEST_F(CWeaponsOfferScheduleTest, ABundleIsSkippedWhileItsVariantIsOffAndThePresentationWaitsForPurchasingAndPopUps)
{
    // Place 1 is BundleA, so the first due offer is a bundle whose variant has not been switched
    // on.
    User.GlobalVariables().SetVariable(EGlobalVariable::NextWeaponOfferIndex, 1);
    auto& handler = MakeHandler();
    PlayTo(16);
    EXPECT_TRUE(Shown.empty()) << "bank bundles are off by default";
    EXPECT_EQ(StoredIndex(), 2) << "but the rotation still moves on";

    // Unlike a skipped bundle, a presentation held back here uses up nothing: the flag stays set
    // and the place stays at 2.
    Debug.SetShowPopUps(false);
    ReplayDefendMission();
    EXPECT_TRUE(handler.IsWaitingForExecute());
    EXPECT_EQ(StoredIndex(), 2);
    Debug.SetShowPopUps(true);
    TestSupport::CInstantPurchasing notStarted;
    // Injected again without Initialize, so the same handler, with its flag still set, now meets
    // purchasing that has not been initialized.
    handler.Inject(Rects, World.Get<CUserWeaponOffers>(), User, Queue, World.Remote, notStarted, World.Bus, &Debug);
    LoadMainMenu();
    Queue.RunAll();
    EXPECT_TRUE(handler.IsWaitingForExecute());
    handler.Inject(Rects, World.Get<CUserWeaponOffers>(), User, Queue, World.Remote, Purchasing, World.Bus, &Debug);
    // No new mission is needed: the flag left from the replay is enough once purchasing is ready,
    // and place 2 is used up.
    LoadMainMenu();
    Queue.RunAll();
    EXPECT_FALSE(handler.IsWaitingForExecute());
    EXPECT_TRUE(Shown.empty()) << "the second bundle, still off";
    EXPECT_EQ(StoredIndex(), 3);
}

} // namespace PopUpHandlersTests
