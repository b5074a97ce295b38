/*
 * Opens the bank bundle and weapon offer pop-ups in a loaded menu scene and checks how each one
 * shows, sells and closes. A test sends an opening signal on the player's bus, lets Seconds or
 * Frame move the animations on, then reads the menu, the player's counts and the recorded
 * analytics. The base fixture prepares scene, clock, connection and purchasing before it registers
 * its offer, and the derived fixture adds a second offer on top. Because the closing animations
 * are checked halfway through, the waits are part of what is tested, not mere padding.
 */
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/services/PlayerPrefs.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/RealMoneyValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/EWeaponId.h"
#include "services/purchasing/Purchasing.h"
#include "game/clock/ServerTime.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/popups/BankBundlePopUpMenu.h"
#include "game/ui/popups/WeaponPopUpOfferUpMenu.h"
#include "game/ui/tray/weaponoffers/WeaponTrayIcon.h"
#include "support/SpriteFiles.h"
#include "support/TempFolder.h"
#include "support/game/GameUiTest.h"
#include "support/services/InstantPurchasing.h"

#include <filesystem>

namespace BankBundlePopUpTests
{

using namespace GameUiTests;
using ServerData::EValueEntity;

class CBankBundlePopUpTest : public CGameUiTest
{
protected:
    CBankBundlePopUpTest()
    {
        // The offer analytics remember the offers they reported.
        OrvaneEngine::CPlayerPrefs::Open(Prefs);
        // Restricted to files matching offer_*; among them offer_card gets a border of 32 on all
        // four sides.
        TestSupport::AddSpriteFolder(Ui.Sprites(), ContentPath("layouts/store/sprites"), "offers/",
                                     {.Only = {"offer_*"}, .Drop = "offer_", .Borders = {{"offer_card", vec4(32)}}});
        // Answers the task with nothing, so code that raises it during a purchase finds a handler
        // and the test needs no processing display.
        Player.Bus.AddTaskHandler<CSetProcessingVisibleTask>([](const CSetProcessingVisibleTask&) {});
        LoadMenuScene({{EMenuId::BankBundlePopUpMenu, "popups/bank_bundle_pop_up_menu"},
                       {EMenuId::WeaponPopUpOfferMenu, "popups/weapon_pop_up_offer_menu"}});
        Player.Get<CServerTime>().Init(OrvaneEngine::CUnixTime::TimestampInMs());
        Connection->NotifyServerReached();
        Connection->SetServerConnected();
        Resolve<TestSupport::CInstantPurchasing>().Initialize();
        // The tests rely on these values: three rewards make the three flying rewards, 600 hard
        // currency is the gain checked after buying, and one purchase must leave a remaining count
        // of 2.
        Offer = std::make_shared<CDynamicOffer>(
            "Bank", ServerData::CRealMoneyValueEntity::CreateNew(ServerData::EInAppPrice::Usd20),
            ServerData::CRealMoneyValueEntity::CreateNew(ServerData::EInAppPrice::Usd40),
            IOffer::CRewards{ServerData::CConsumableValueEntity::CreateNew(EValueEntity::HardCurrency, 600),
                             ServerData::CConsumableValueEntity::CreateNew(EValueEntity::SoftCurrency, 60000),
                             ServerData::CConsumableValueEntity::CreateNew(EValueEntity::SkipIts, 20)},
            "BankBundle", "", std::nullopt, 0, 3, 3, false, nullptr, nullptr, ETrayIcon::BankBundle, EOfferPlacement::All,
            std::vector<ServerData::EOfferTag>{}, 24 * MorvikTest::Hour);
        // The fixture keeps the same shared pointer that it registers, so tests can compare the
        // menu's offer with Offer by identity.
        User->Offers().AddOffer(Offer);
    }
    // Sends the signal, waits half a second and returns the menu. The state check is an EXPECT
    // because a gtest ASSERT cannot be used in a function that returns a value, so a test carries
    // on even if the menu failed to open. With the default empty references the menu has no icon
    // to close into.
    CBankBundlePopUpMenu& Open(CRef<CObject> tray = {}, CRef<CObject> pulse = {})
    {
        Player.Bus.Send(COpenBankBundlePopUpSignal(tray, Offer, pulse));
        Seconds(0.5f);
        auto& menu = Find<CBankBundlePopUpMenu>();
        EXPECT_EQ(menu.State(), OrvaneEngine::EMenuState::Opened);
        return menu;
    }
    /// A stand-in for the tray's icon, on the menus' canvas.
    CObject& TrayIcon(const std::string& name)
    {
        // Needs a loaded scene with at least one root, since the first root becomes the parent.
        CObject& icon = Scene->Roots().front()->CreateChild(name);
        icon.AddComponent<CRectTransform>();
        return icon;
    }
    // The destructor body runs before members are destroyed, so the prefs are closed while their
    // temporary folder still exists.
    ~CBankBundlePopUpTest() override { OrvaneEngine::CPlayerPrefs::Close(); }
    bool IsClosed() { return Find<CBankBundlePopUpMenu>().State() == OrvaneEngine::EMenuState::Closed; }

    // Built before the constructor body runs, which opens the prefs on it.
    TestSupport::CTempFolder Prefs{"bank-bundle"};
    std::shared_ptr<CDynamicOffer> Offer;
};

TEST_F(CBankBundlePopUpTest, ItShowsTheBundlesCurrenciesAndCountdownAndReportsTheOfferShown)
{
    auto& menu = Open();
    ASSERT_EQ(menu.Offer(), Offer);
    EXPECT_EQ(menu.FlyingRewards().size(), 3u);
    for (const auto& view : menu.Rewards())
    {
        EXPECT_TRUE(view->IsActive());
    }
    EXPECT_TRUE(menu.Timer().IsShown());
    // Compares the whole list, so a second report of the offer, or any other event, fails the
    // test.
    EXPECT_EQ(Analytics.EventNames(), std::vector<std::string>{"ShowPopupOffer"});
    // Once the title's wave has run.
    Seconds(1);
    ExpectTextsFit(menu.Object());
    Shot("bank_bundle_pop_up");
}

TEST_F(CBankBundlePopUpTest, OpenedByItsIdAloneItSellsThePlayersOwnBankBundleAndWithoutOneItCloses)
{
    Player.Bus.Send(COpenMenuSignal(EMenuId::BankBundlePopUpMenu));
    Seconds(0.5f);
    auto& menu = Find<CBankBundlePopUpMenu>();
    EXPECT_EQ(menu.Offer(), Offer);
    EXPECT_EQ(menu.FlyingRewards().size(), 3u);
    menu.ProcessCloseMenu();
    Seconds(0.5f);
    // Setting up with an empty list takes the bundle from the player, although Offer still keeps
    // the object alive.
    User->Offers().ServerSetup({}, true);
    Player.Bus.Send(COpenMenuSignal(EMenuId::BankBundlePopUpMenu));
    Seconds(0.5f);
    EXPECT_TRUE(IsClosed());
}

TEST_F(CBankBundlePopUpTest, ClosingWithoutATrayIconClosesAtOnceAndWithOneShrinksTheTableIntoIt)
{
    auto& menu = Open();
    menu.ProcessCloseMenu();
    // Only the menu's own fade: the table stays as it is.
    Seconds(0.2f);
    EXPECT_TRUE(IsClosed());
    // The scale must be untouched here, which tells this closing apart from the shrinking one
    // below.
    EXPECT_EQ(menu.Table().Object().Transform().LocalScale(), vec3(1));

    // Without a pulse target of its own the tray icon itself pulses.
    CObject& tray = TrayIcon("Tray");
    Open(CRef<CObject>(tray));
    menu.ProcessCloseMenu();
    // Times since closing add up: at 0.2 s the table is shrinking and the menu still open, at 0.35
    // s the icon is enlarged, at 0.65 s the menu is closed, and by 2.65 s the icon is back at
    // exactly 1.
    Seconds(0.2f);
    EXPECT_FALSE(IsClosed());
    EXPECT_LT(menu.Table().Object().Transform().LocalScale().x, 1);
    Seconds(0.15f);
    EXPECT_GT(tray.Transform().LocalScale().x, 1);
    Seconds(0.3f);
    EXPECT_TRUE(IsClosed());
    Seconds(2);
    EXPECT_EQ(tray.Transform().LocalScale(), vec3(1));

    // The next opening starts from the table as authored.
    Open(CRef<CObject>(tray));
    // The earlier closing shrank this same table, so opening has to reset both its scale and its
    // alpha.
    EXPECT_EQ(menu.Table().Object().Transform().LocalScale(), vec3(1));
    EXPECT_EQ(menu.Table().CanvasGroup().Alpha(), 1);
}

TEST_F(CBankBundlePopUpTest, APurchaseGrantsTheBundleAndFadesTheTableAwayBeforeTheMenuCloses)
{
    auto& menu = Open();
    // Read before the click, so the check measures the gain and not the starting balance.
    const int gold = Player.Count(EValueEntity::HardCurrency);
    menu.BuyButton().OnClick();
    Frame();
    EXPECT_EQ(Player.Count(EValueEntity::HardCurrency), gold + 600);
    // Input on the table stops within a frame of the click, while the menu stays open for over 0.3
    // s more as the table fades.
    EXPECT_FALSE(menu.Table().CanvasGroup().Interactable());
    Seconds(0.3f);
    EXPECT_FALSE(IsClosed());
    EXPECT_LT(menu.Table().CanvasGroup().Alpha(), 1);
    Seconds(0.3f);
    EXPECT_TRUE(IsClosed());
    EXPECT_EQ(Offer->RemainingBuyCount(), 2);
}

} // namespace BankBundlePopUpTests

namespace BankBundlePopUpTests
{

// The base constructor runs first, so the scene and purchasing are ready and the player holds both
// the bundle and the rifle offer.
class CWeaponPopUpOfferTest : public CBankBundlePopUpTest
{
protected:
    CWeaponPopUpOfferTest()
    {
        // The rifle's reward value is its weapon id plus 4998; an id of 7, for example, would give
        // 5005. The card has to find its way back from that value to the weapon.
        Rifle = std::make_shared<CDynamicOffer>(
            "Rifle", ServerData::CRealMoneyValueEntity::CreateNew(ServerData::EInAppPrice::Usd10),
            ServerData::CRealMoneyValueEntity::CreateNew(ServerData::EInAppPrice::Usd25),
            IOffer::CRewards{ServerData::CTagValueEntity::CreateNew(
                                 static_cast<EValueEntity>(4998 + static_cast<int>(ServerData::EWeaponId::DragunovGolden))),
                             ServerData::CConsumableValueEntity::CreateNew(EValueEntity::HardCurrency, 200)},
            "WeaponOffer", "", std::nullopt, 0, 1, 1, false, nullptr, nullptr, ETrayIcon::None, EOfferPlacement::Shop,
            std::vector<ServerData::EOfferTag>{ServerData::EOfferTag::WeaponOffer}, 6 * MorvikTest::Hour);
        User->Offers().AddOffer(Rifle);
    }
    std::shared_ptr<CDynamicOffer> Rifle;
};

TEST_F(CWeaponPopUpOfferTest, ItSellsTheRifleOnTheStoresCardAndClosesOnceBought)
{
    Player.Bus.Send(COpenWeaponPopUpOfferMenuSignal(Rifle));
    Seconds(0.5f);
    auto& menu = Find<CWeaponPopUpOfferUpMenu>();
    ASSERT_EQ(menu.State(), OrvaneEngine::EMenuState::Opened);
    EXPECT_EQ(menu.Card().WeaponId(), ServerData::EWeaponId::DragunovGolden);
    // The offer holds two rewards, yet one flies.
    EXPECT_EQ(menu.Card().FlyingRewards().size(), 1u);
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(menu.Card().RemainingTimer(), nullptr);
    EXPECT_TRUE(menu.Card().RemainingTimer()->IsShown());
    EXPECT_EQ(Analytics.EventNames(), std::vector<std::string>{"ShowPopupOffer"});
    ExpectTextsFit(menu.Object());
    Shot("weapon_pop_up_offer");
    const int gold = Player.Count(EValueEntity::HardCurrency);
    menu.Card().BuyButton().OnClick();
    Seconds(0.5f);
    EXPECT_EQ(Player.Count(EValueEntity::HardCurrency), gold + 200);
    EXPECT_FALSE(User->Weapons().CanOfferWeapon(ServerData::EWeaponId::DragunovGolden));
    EXPECT_EQ(menu.State(), OrvaneEngine::EMenuState::Closed);
    // Bought, nothing is left to open by the menu's id alone.
    Player.Bus.Send(COpenMenuSignal(EMenuId::WeaponPopUpOfferMenu));
    Seconds(0.5f);
    EXPECT_EQ(menu.State(), OrvaneEngine::EMenuState::Closed);
}

TEST_F(CWeaponPopUpOfferTest, OpenedByItsIdAloneItSellsThePlayersOwnWeaponOffer)
{
    Player.Bus.Send(COpenMenuSignal(EMenuId::WeaponPopUpOfferMenu));
    Seconds(0.5f);
    auto& menu = Find<CWeaponPopUpOfferUpMenu>();
    ASSERT_EQ(menu.State(), OrvaneEngine::EMenuState::Opened);
    // The bank bundle is registered too, so this also shows that the menu picks the offer of its
    // own kind.
    EXPECT_EQ(menu.Offer(), Rifle);
    EXPECT_EQ(menu.Card().WeaponId(), ServerData::EWeaponId::DragunovGolden);
}

TEST_F(CWeaponPopUpOfferTest, ClosedItShrinksTheTableIntoTheRiflesTrayIconWhichPulsesAndOpensAgainAtFullSize)
{
    Player.Bus.Send(COpenWeaponPopUpOfferMenuSignal(Rifle));
    Seconds(0.5f);
    auto& menu = Find<CWeaponPopUpOfferUpMenu>();
    // The flight moves the card's parent, not the card, so position, scale and alpha are all read
    // from there.
    CObject& table = *menu.Card().Object().Parent();
    // Taken once the menu has opened and before it flies; reopening must restore exactly this
    // position.
    const vec3 home = table.Transform().Position();
    CObject& iconObject = TrayIcon("RifleIcon");
    // Offset by 300 and 500, the icon is about 583 units away, so ending within 1 unit of it
    // proves the table really travelled.
    iconObject.Transform().SetPosition(home + vec3(-300, 500, 0));
    auto& icon = iconObject.AddComponent<CWeaponTrayIcon>();

    menu.CloseInto(&icon);
    // Repeated while the first flight is under way; the timings and end values below must hold all
    // the same.
    menu.CloseInto(&icon);
    Seconds(0.2f);
    EXPECT_EQ(menu.State(), OrvaneEngine::EMenuState::Opened) << "it flies first";
    // Now 0.32 s after closing began, the table has arrived but the menu is not yet checked as
    // closed. The tolerances leave room for a flight sampled between frames.
    Seconds(0.12f);
    EXPECT_GT(icon.Object().Transform().LocalScale().x, 1.0f) << "the icon pulses to take it";
    EXPECT_NEAR(table.Transform().LocalScale().x, CWeaponPopUpOfferUpMenu::FlyScale, 0.02f);
    EXPECT_NEAR(glm::distance(table.Transform().Position(), iconObject.Transform().Position()), 0.0f, 1.0f);
    EXPECT_NEAR(table.RequireComponent<CCanvasGroup>().Alpha(), CWeaponPopUpOfferUpMenu::FlyFadeAlpha, 0.05f);
    Seconds(0.5f);
    EXPECT_EQ(menu.State(), OrvaneEngine::EMenuState::Closed);

    Player.Bus.Send(COpenWeaponPopUpOfferMenuSignal(Rifle));
    Seconds(0.5f);
    ASSERT_EQ(menu.State(), OrvaneEngine::EMenuState::Opened);
    // Compared exactly, without tolerance: reopening must undo the flight completely.
    EXPECT_EQ(table.Transform().Position(), home);
    EXPECT_EQ(table.Transform().LocalScale(), vec3(1));
    EXPECT_EQ(table.RequireComponent<CCanvasGroup>().Alpha(), 1.0f);
    // Without a tray icon on the map the close button closes at once.
    menu.CloseMenu();
    Seconds(0.3f);
    EXPECT_EQ(menu.State(), OrvaneEngine::EMenuState::Closed);
}

} // namespace BankBundlePopUpTests
