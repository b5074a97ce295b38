/*
 * Checks the map's icons for rifles that are sold only through offers, from the conditions that
 * show them to the pop-up they open. The fixture connects the player and gives them one offer, for
 * the golden Dragunov; each test then wins missions and refreshes the icon manager, which decides
 * afresh what is shown. Tapping an icon sends a signal with its offer, the pop-up opens on that
 * offer, and closing it flies its table back into the same icon. The timed steps matter, because
 * the menu's state and the scales are read in the middle of and after these animations.
 */
#include "game/ui/tray/weaponoffers/WeaponTrayIcon.h"

#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "data/values/RealMoneyValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/EWeaponId.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/messages/account/EConnectionStatus.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/offers/UserWeaponOffers.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/ui/popups/WeaponPopUpOfferUpMenu.h"
#include "game/ui/tray/weaponoffers/WeaponOfferTrayIconsManager.h"
#include "support/SpriteFiles.h"
#include "support/game/CampaignWins.h"
#include "support/game/GameUiTest.h"

#include <array>
#include <filesystem>

namespace WeaponTrayIconsTests
{

using namespace GameUiTests;
using namespace Morvik;
using ServerData::EWeaponId;

/// The main menu's map tab with its rifle icons, a player past the tutorial and a weapon offer for the golden rifle.
class CWeaponTrayIconsTest : public CGameUiTest
{
protected:
    CWeaponTrayIconsTest()
    {
        // The weapon pop-up's card draws with the store's offer sprites.
        TestSupport::AddSpriteFolder(Ui.Sprites(), ContentPath("layouts/store/sprites"), "offers/",
                                     {.Only = {"offer_*"}, .Drop = "offer_", .Borders = {{"offer_card", vec4(32)}}});
        // The pop-up's layout is registered here so that a tap can open the real menu and not just
        // send its signal.
        AddMenuLayout(EMenuId::WeaponPopUpOfferMenu, "popups/weapon_pop_up_offer_menu");
        LoadMainMenuScene();
        CompleteTutorialMission();
        LoadMode(std::make_shared<CMainMenuGameMode>());
        Player.Connect(MorvikTest::CPlayerWorld::StartUnixMs + MorvikTest::Hour);
        const auto& rifle = Player.Tables.Weapons.GetWeaponConfig(EWeaponId::DragunovGolden);
        Rifle =
            std::make_shared<CDynamicOffer>("Rifle", ServerData::CRealMoneyValueEntity::CreateNew(ServerData::EInAppPrice::Usd10),
                                            ServerData::CRealMoneyValueEntity::CreateNew(ServerData::EInAppPrice::Usd25),
                                            IOffer::CRewards{ServerData::CTagValueEntity::CreateNew(rifle.ValueEntity())}, "WeaponOffer",
                                            "", std::nullopt, 0, 1, 1, false, nullptr, nullptr, ETrayIcon::None, EOfferPlacement::Shop,
                                            std::vector<ServerData::EOfferTag>{ServerData::EOfferTag::WeaponOffer}, 6 * MorvikTest::Hour);
        User->Offers().AddOffer(Rifle);
        // Comes after AddOffer, because the weapon offers are worked out from the offers the user
        // holds at that moment.
        Player.Get<CUserWeaponOffers>().RefreshWeaponOffers();
    }
    CWeaponOfferTrayIconsManager& Icons() { return Find<CWeaponOfferTrayIconsManager>(); }
    // Only for rifles sold by offers alone: the manager returns null for others, such as the
    // Kar98, and the result is dereferenced unchecked.
    CWeaponTrayIcon& Icon(EWeaponId id) { return *Icons().GetTrayIcon(id); }
    // Wins that many further missions; it does not stop at a total. WinTo(15) followed by WinTo(1)
    // makes sixteen.
    void WinTo(int missions) { MorvikTest::WinCampaignMissions(User->PlayModes().GetCampaign(), missions); }

    // Shared with the user's offers, so tests can check by pointer that an icon or menu holds this
    // very offer and not an equal one.
    std::shared_ptr<CDynamicOffer> Rifle;
};

TEST_F(CWeaponTrayIconsTest, EveryRifleSoldOnlyByOffersHasAnIconOnTheMapThatKnowsItsRifle)
{
    // Counted so that the test cannot pass on a table with no such rifle, where the loop would
    // check nothing.
    int offerOnly = 0;
    for (const auto& weapon : Player.Tables.Weapons.Weapons())
    {
        if (!weapon.IsOfferOnly())
        {
            continue;
        }
        ++offerOnly;
        auto* icon = Icons().GetTrayIcon(weapon.Id());
        ASSERT_NE(icon, nullptr) << Platform::EnumName(weapon.Id());
        EXPECT_EQ(icon->Id(), weapon.Id());
    }
    EXPECT_GT(offerOnly, 0);
    EXPECT_EQ(Icons().GetTrayIcon(EWeaponId::Kar98), nullptr);
}

TEST_F(CWeaponTrayIconsTest, AnIconShowsFromTheSixteenthMissionWhileTheServerIsReachableAndItsRifleIsOnOffer)
{
    WinTo(15);
    Icons().Refresh();
    // The offer and the connection are already in place, so fifteen wins alone keep the icon
    // hidden.
    EXPECT_FALSE(Icon(EWeaponId::DragunovGolden).IsShown());
    WinTo(1);
    Icons().Refresh();
    ASSERT_TRUE(Icon(EWeaponId::DragunovGolden).IsShown());
    EXPECT_EQ(Icon(EWeaponId::DragunovGolden).Offer(), Rifle);
    // This rifle has an icon too, and shares the missions and the connection, so each icon is
    // judged by its own rifle's offer.
    EXPECT_FALSE(Icon(EWeaponId::M83A1Bones).IsShown()) << "no offer for it";
    Seconds(0.5f);
    ExpectTextsFit(Icon(EWeaponId::DragunovGolden).Object());
    Shot("weapon_tray_icon");

    // Without the game server no rifle icon shows, whatever the player holds.
    Player.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::Offline));
    // The statuses are ordered, and those below ServerReachable count as having no server. The
    // wins and the offer remain, so the connection alone hides the icon.
    ASSERT_LT(Player.Get<CConnectionStatusProvider>().Status(), EConnectionStatus::ServerReachable);
    Icons().Refresh();
    EXPECT_FALSE(Icon(EWeaponId::DragunovGolden).IsShown());
}

TEST_F(CWeaponTrayIconsTest, TheIconsStartBelowTheBarsIconsAndATapOpensTheWeaponPopUpOnTheIconsOffer)
{
    // The heights add up to only 149, so the offset takes in more than the icons themselves.
    EXPECT_EQ(CWeaponOfferTrayIconsManager::OffsetBelow(std::array{32, 32, 85}), 524.0f);
    // With no icons in the bar nothing is added, and the rifle icons start at the top.
    EXPECT_EQ(CWeaponOfferTrayIconsManager::OffsetBelow(std::span<const int>()), 0.0f);

    WinTo(16);
    Icons().Refresh();
    std::vector<std::shared_ptr<IOffer>> asked;
    // Subscribed before the tap, as the signal goes out during the click; the list is checked
    // before another frame runs.
    Player.Bus.Subscribe<COpenWeaponPopUpOfferMenuSignal>([&](const auto& signal) { asked.push_back(signal.Offer); });
    Platform::SPointerEventData click;
    Icon(EWeaponId::DragunovGolden).Button().OnPointerClick(click);
    ASSERT_EQ(asked, (std::vector<std::shared_ptr<IOffer>>{Rifle}));
    Seconds(0.5f);
    auto& menu = Find<CWeaponPopUpOfferUpMenu>();
    ASSERT_EQ(menu.State(), OrvaneEngine::EMenuState::Opened);
    EXPECT_EQ(menu.Offer(), Rifle);
    // Its close finds that icon on the map and shrinks into it.
    EXPECT_EQ(menu.FindTrayIcon(), &Icon(EWeaponId::DragunovGolden));
    menu.CloseMenu();
    Seconds(0.2f);
    // The menu counts as opened until its table has landed: it still is at 0.2 seconds, and is
    // closed by 0.7.
    EXPECT_EQ(menu.State(), OrvaneEngine::EMenuState::Opened) << "flying";
    Seconds(0.5f);
    EXPECT_EQ(menu.State(), OrvaneEngine::EMenuState::Closed);
}

TEST_F(CWeaponTrayIconsTest, ReopenedRightAfterAFlightTheTableIsWholeAgainAndTheIconPulsesBackToItsSize)
{
    WinTo(16);
    Icons().Refresh();
    auto& icon = Icon(EWeaponId::DragunovGolden);
    Platform::SPointerEventData click;
    icon.Button().OnPointerClick(click);
    Seconds(0.5f);
    auto& menu = Find<CWeaponPopUpOfferUpMenu>();
    Platform::CObject& table = *menu.Object().FindChild("Table");
    // Taken by value once the menu has finished opening, as the resting place to compare with
    // after the flight has moved the table.
    const vec3 tablePlace = table.Transform().Position();
    menu.CloseMenu();
    Seconds(0.5f);
    ASSERT_EQ(menu.State(), OrvaneEngine::EMenuState::Closed);
    // Tapped again while the icon still pulses from taking the table, and closed again as soon as it shows.
    icon.Button().OnPointerClick(click);
    Seconds(0.25f);
    ASSERT_EQ(menu.State(), OrvaneEngine::EMenuState::Opened);
    // The flight changes the table's place, scale and alpha, and the menu reuses the same table,
    // so all three must be back when it reopens. Otherwise it would come up shrunken or faded
    // beside the icon.
    EXPECT_EQ(table.Transform().Position(), tablePlace);
    EXPECT_EQ(table.Transform().LocalScale(), vec3(1));
    EXPECT_EQ(table.RequireComponent<Platform::CCanvasGroup>().Alpha(), 1.0f);
    menu.CloseMenu();
    // Long enough for the second flight and the pulse it sets off to end, so the scale read below
    // is the one the icon keeps.
    Seconds(2);
    EXPECT_EQ(menu.State(), OrvaneEngine::EMenuState::Closed);
    // A pulse has to return to 1 and not to whatever scale it started from, or each overlapping
    // tap would leave the icon a little bigger.
    EXPECT_NEAR(icon.Object().Transform().LocalScale().x, 1.0f, 1e-4f) << "a pulse begun on a pulse keeps the icon larger";
}

} // namespace WeaponTrayIconsTests
