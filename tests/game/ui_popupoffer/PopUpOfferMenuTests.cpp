/*
 * Runs the offer menu from the signal that opens it to the signal that reports its close. The
 * fixture prepares preferences, sprites, server time, connection and purchasing, then each test
 * registers offers with the user, opens one and buys it or misses out. The menu is animated, so
 * tests let time pass with Seconds before they expect it open or closed. Granted rewards show up
 * in the player's counts, and Closed collects the guid from every close signal over the whole
 * test.
 */
#include "game/ui/popupoffer/PopUpOfferMenu.h"

#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/services/PlayerPrefs.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/RealMoneyValueEntity.h"
#include "data/values/offers/ColoredOfferBackground.h"
#include "data/values/offers/ColoredOfferTitleBackground.h"
#include "data/values/offers/EOfferTag.h"
#include "data/values/offers/StandardOfferTitle.h"
#include "data/values/offers/StandardOfferVisual.h"
#include "services/purchasing/Purchasing.h"
#include "game/clock/ServerTime.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/UserOffers.h"
#include "support/SpriteFiles.h"
#include "support/TempFolder.h"
#include "support/game/GameUiTest.h"
#include "support/services/InstantPurchasing.h"

#include <filesystem>

namespace PopUpOfferMenuTests
{

using namespace GameUiTests;
using ServerData::EValueEntity;

/// A look the pop-up does not know.
class COtherVisual final : public ServerData::IOfferVisual
{
};

// The tests fill this by field name and leave the rest at its defaults. Guid does more than
// identify the offer: it is passed on as a second text of the offer and, with " pack" added,
// becomes the title.
struct SOfferSpec
{
    std::string Guid;
    // MakeOffer turns each pair into a consumable, so a weapon cannot be described here.
    std::vector<std::pair<EValueEntity, int>> Rewards;
    std::string MenuColor = "#1B3A5C";
    std::string TitleColor = "#C0392B";
    // Counted from the moment MakeOffer runs. Left unset, the offer has no expiry.
    std::optional<std::int64_t> ExpiresInMs;
    std::vector<ServerData::EOfferTag> Tags;
};

class CPopUpOfferMenuTest : public CGameUiTest
{
protected:
    // Preferences, sprites and the processing handler are in place before the menu scene loads.
    // Time, connection and purchasing follow, before a test can press the buy button.
    CPopUpOfferMenuTest()
    {
        // Prefs is a member with its own initialiser, so the folder exists before this body runs.
        // The destructor's body closes the preferences before the members, and with them the
        // folder, are destroyed.
        OrvaneEngine::CPlayerPrefs::Open(Prefs);
        for (const char* folder : {"layouts/store/sprites", "layouts/popups/sprites"})
        {
            TestSupport::AddSpriteFolder(Ui.Sprites(), ContentPath(folder), "offers/",
                                         {.Only = {"offer_*"}, .Drop = "offer_", .Borders = {{"offer_card", vec4(32)}}});
        }
        TestSupport::AddSpriteFolder(
            Ui.Sprites(), ContentPath("layouts/popupoffer/sprites"), "popupoffer/",
            {.Borders = {{"card_frame", vec4(32)}, {"count_badge", vec4(28, 26, 28, 26)}, {"title_strip", vec4(40, 30, 40, 30)}}});
        // Answers the task with an empty handler, as the scene holds the offer menu and no
        // processing screen.
        Player.Bus.AddTaskHandler<CSetProcessingVisibleTask>([](const CSetProcessingVisibleTask&) {});
        LoadMenuScene({{EMenuId::PopUpOfferMenu, "popups/pop_up_offer_menu"}});
        // Server time starts from the same clock that MakeOffer adds its expiry to, so an offer
        // that ends in an hour has an hour left here too.
        Player.Get<CServerTime>().Init(OrvaneEngine::CUnixTime::TimestampInMs());
        Connection->NotifyServerReached();
        Connection->SetServerConnected();
        Resolve<TestSupport::CInstantPurchasing>().Initialize();
        // A close without an offer still adds an entry, so the length of the list is the number of
        // closes.
        Player.Bus.Subscribe<CPopUpOfferMenuClosedSignal>([this](const CPopUpOfferMenuClosedSignal& signal)
                                                          { Closed.push_back(signal.Offer ? signal.Offer->Guid() : ""); });
    }
    ~CPopUpOfferMenuTest() override { OrvaneEngine::CPlayerPrefs::Close(); }

    // Registers the offer with the user before returning it. A null visual is allowed and makes an
    // offer the menu refuses to show.
    std::shared_ptr<CDynamicOffer> MakeOffer(const SOfferSpec& spec, std::shared_ptr<const ServerData::IOfferVisual> visual)
    {
        IOffer::CRewards rewards;
        for (const auto& [entity, count] : spec.Rewards)
        {
            rewards.push_back(ServerData::CConsumableValueEntity::CreateNew(entity, count));
        }
        std::optional<std::int64_t> expiry;
        if (spec.ExpiresInMs)
        {
            // The offer wants a point in time and the spec gives a duration, so the current time
            // in milliseconds is added.
            expiry = OrvaneEngine::CUnixTime::TimestampInMs() + *spec.ExpiresInMs;
        }
        auto offer =
            std::make_shared<CDynamicOffer>(spec.Guid, ServerData::CRealMoneyValueEntity::CreateNew(ServerData::EInAppPrice::Usd5),
                                            ServerData::CRealMoneyValueEntity::CreateNew(ServerData::EInAppPrice::Usd10),
                                            std::move(rewards), spec.Guid, "", expiry, 0, std::nullopt, std::nullopt, false, nullptr,
                                            std::move(visual), ETrayIcon::None, EOfferPlacement::Popup, spec.Tags, std::nullopt);
        User->Offers().AddOffer(offer);
        return offer;
    }
    std::shared_ptr<CDynamicOffer> MakeOffer(const SOfferSpec& spec)
    {
        // The usual look: a coloured title and a coloured background. MenuColor goes to the visual
        // and to the background, so one bad value reaches both.
        auto title = std::make_shared<ServerData::CColoredOfferTitleBackground>(spec.Guid + " pack", "", spec.TitleColor);
        return MakeOffer(spec, std::make_shared<ServerData::CStandardOfferVisual>(
                                   title, spec.MenuColor, std::make_shared<ServerData::CColoredOfferBackground>(spec.MenuColor),
                                   6 * MorvikTest::Hour, ServerData::EOfferRibbonType{}));
    }
    CPopUpOfferMenu& Menu() { return Find<CPopUpOfferMenu>(); }
    bool IsOpen() { return Menu().State() == OrvaneEngine::EMenuState::Opened; }
    bool IsClosed() { return Menu().State() == OrvaneEngine::EMenuState::Closed; }
    // Waits 0.6 seconds, enough for the show animation to finish. It returns the menu even when
    // the offer was refused, so callers check IsOpen or IsClosed themselves.
    CPopUpOfferMenu& Open(std::shared_ptr<IOffer> offer, CRef<CObject> tray = {})
    {
        Player.Bus.Send(COpenPopUpOfferMenuSignal(std::move(offer), tray));
        Seconds(0.6f);
        return Menu();
    }
    // Taps the middle of the button on the screen, while the tests call the buy button's OnClick
    // directly. No time passes here, so the caller has to wait for the close.
    void MissOut() { Tap(WindowCentre(Menu().MissOutButton().Object())); }
    /// A stand-in for a tray icon at the top left of the screen.
    CObject& TrayIcon()
    {
        CObject& icon = Scene->Roots().front()->CreateChild("TrayIcon");
        auto& rect = icon.AddComponent<CRectTransform>();
        // Both anchors sit in the top left corner, so the position is measured from there: 120 to
        // the right and 400 down.
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetAnchoredPosition({120, -400});
        return icon;
    }

    TestSupport::CTempFolder Prefs{"pop-up-offer"};
    // Keeps every close of the test in order and is not emptied between openings.
    std::vector<std::string> Closed;
};

TEST_F(CPopUpOfferMenuTest, ItGrowsInOverTheOffersColourWithItsRewardsPricesAndCountdown)
{
    const auto offer = MakeOffer({.Guid = "Supply",
                                  .Rewards = {{EValueEntity::SoftCurrency, 30000},
                                              {EValueEntity::HardCurrency, 200},
                                              {EValueEntity::SkipIts, 10},
                                              {EValueEntity::Energy, 20}},
                                  .MenuColor = "#123B1C",
                                  .ExpiresInMs = 5 * MorvikTest::Hour + 7 * 60'000});
    // Sent by hand because Open would skip 0.6 seconds ahead, past the start of the animation that
    // the next checks look at.
    Player.Bus.Send(COpenPopUpOfferMenuSignal(offer));
    Seconds(0.05f);
    auto& menu = Menu();
    const auto& table = menu.Table();
    // The show animation: faded and small at first, the header still hidden.
    EXPECT_LT(table.CanvasGroup().Alpha(), 0.5f);
    EXPECT_LT(table.RectTransform().Transform().LocalScale().x, 0.9f);
    EXPECT_EQ(Find<CPopUpOfferMenu>().Object().FindPath("Table/Header")->RequireComponent<CCanvasGroup>().Alpha(), 0);
    Seconds(0.6f);
    ASSERT_TRUE(IsOpen());
    EXPECT_FLOAT_EQ(table.CanvasGroup().Alpha(), 1);
    EXPECT_FLOAT_EQ(table.RectTransform().Transform().LocalScale().x, 1);
    EXPECT_EQ(menu.Object().FindPath("Table/Header")->RequireComponent<CCanvasGroup>().Alpha(), 1);

    EXPECT_EQ(menu.Offer(), offer);
    EXPECT_EQ(menu.Visual().MenuBackground().Color(), *ParseHexColor("#123B1C"));
    // One source for each of the four rewards, so none was left out for want of a card or colours.
    EXPECT_EQ(menu.Visual().GetParticlesSource().size(), 4u);
    ASSERT_TRUE(menu.Visual().IsCountdownShown());
    // The countdown holds the moment of expiry itself and not the time left when the menu opened,
    // so it does not drift however long the menu stays open.
    EXPECT_EQ(menu.Visual().Countdown().TargetTimeInMs(), *offer->ExpirationTimeInMs());
    EXPECT_EQ(menu.CancelButtonText().Text(), "NO, THANKS");
    // Comparing the whole list shows that opening sent this one event, once.
    EXPECT_EQ(Analytics.EventNames(), std::vector<std::string>{"ShowPopupOffer"});
    Seconds(1);
    ExpectTextsFit(menu.Object());
    Shot("pop_up_offer_four_rewards");

    // Bought: the rewards are granted and the menu closes, telling the handler.
    const int gold = Player.Count(EValueEntity::HardCurrency);
    // The count is read just before the click, so the difference of 200 is what this purchase
    // granted: once, and in the amount the offer lists.
    menu.BuyButton().OnClick();
    Seconds(0.6f);
    EXPECT_EQ(Player.Count(EValueEntity::HardCurrency), gold + 200);
    EXPECT_TRUE(IsClosed());
    EXPECT_EQ(Closed, std::vector<std::string>{"Supply"});
}

// The pack has an hour to run, so an expiry exists and the countdown is still not shown. The same
// pack is opened once for each variant, which also checks that the label is written anew at each
// opening.
TEST_F(CPopUpOfferMenuTest, TheNoAdsPackShowsNoCountdownAndOffersToPlayWithAdsWhenTheQuestionIsOn)
{
    const auto pack = MakeOffer({.Guid = "NoAds", .ExpiresInMs = MorvikTest::Hour, .Tags = {ServerData::EOfferTag::NoAdsPack}});
    const auto cases = {std::pair{"0", "NO, THANKS"}, std::pair{"1", "PLAY WITH ADS"}};
    for (const auto& [variant, label] : cases)
    {
        // Must be set before Open, which is where the label is expected to follow the variant.
        Player.Remote.Overrides[ERemoteConfigKey::DoYouWantAdsVariant] = variant;
        auto& menu = Open(pack);
        ASSERT_TRUE(IsOpen());
        EXPECT_FALSE(menu.Visual().IsCountdownShown());
        EXPECT_EQ(menu.CancelButtonText().Text(), label) << "variant " << variant;
        MissOut();
        Seconds(0.5f);
        EXPECT_TRUE(IsClosed());
    }
}

// The pop-up once showed the new offer's title and sold the previous offer when the new one's colour did not parse:
// the colour is now logged and leaves the background, and an offer it cannot show is not opened at all.
TEST_F(CPopUpOfferMenuTest, ABadOfferNeverLeavesTheBuyButtonSellingThePreviousOne)
{
    const auto first = MakeOffer({.Guid = "First", .Rewards = {{EValueEntity::HardCurrency, 100}}, .MenuColor = "#1B3A5C"});
    const auto badColour =
        MakeOffer({.Guid = "BadColour", .Rewards = {{EValueEntity::HardCurrency, 7}}, .MenuColor = "#12G", .TitleColor = "nope"});
    // With a second argument the overload that takes the visual as given is called, so this offer
    // has none at all.
    const auto noVisual = MakeOffer({.Guid = "NoVisual", .Rewards = {{EValueEntity::HardCurrency, 9}}}, nullptr);
    const auto otherVisual =
        MakeOffer({.Guid = "OtherVisual", .Rewards = {{EValueEntity::HardCurrency, 11}}}, std::make_shared<COtherVisual>());

    // Shows and dismisses a good offer first, so the menu holds an offer and a colour that a later
    // failure could leave in place. The amounts 100, 7, 9 and 11 differ, so the count tells which
    // offer was sold.
    Open(first);
    MissOut();
    Seconds(0.5f);
    auto& menu = Open(badColour);
    ASSERT_TRUE(IsOpen());
    // The bad menu colour is given to both the visual and the background, and still it is to be
    // reported once. The title's colour has a line of its own.
    EXPECT_EQ(Errors.Count("Invalid color code: \"#12G\""), 1);
    EXPECT_EQ(Errors.Count("Invalid color code: \"nope\""), 1);
    EXPECT_EQ(menu.Visual().MenuBackground().Color(), *ParseHexColor("#1B3A5C")) << "the background keeps its colour";
    const int gold = Player.Count(EValueEntity::HardCurrency);
    menu.BuyButton().OnClick();
    Seconds(0.6f);
    // Plus 7 is BadColour's own reward; a sale of First would have added 100.
    EXPECT_EQ(Player.Count(EValueEntity::HardCurrency), gold + 7) << "the offer shown is the offer sold";
    ASSERT_TRUE(IsClosed());

    for (const auto& offer : {noVisual, otherVisual})
    {
        Open(offer);
        EXPECT_TRUE(IsClosed()) << offer->Guid() << " is not shown";
    }
    // One line for each of the two refused offers, counted after the loop.
    EXPECT_EQ(Errors.Count("The pop-up offer is not shown"), 2);
    // Set straight away, as by a caller that did not ask first: the menu closes as it opens and sells nothing.
    Menu().Set(noVisual);
    // Opens the menu by its id, which goes past the check made for COpenPopUpOfferMenuSignal. The
    // count staying at 7 above the start shows that the 9 of NoVisual were not granted.
    Player.Bus.Send(COpenMenuSignal(EMenuId::PopUpOfferMenu));
    Seconds(0.6f);
    EXPECT_TRUE(IsClosed());
    EXPECT_EQ(Player.Count(EValueEntity::HardCurrency), gold + 7);
    Errors.Clear();
}

// Star is the fifth reward and finds no card, so four sources remain. The offer still opens and
// can be bought, and hard currency rises by its 5.
TEST_F(CPopUpOfferMenuTest, MoreRewardsThanCardsShowWhatFitsAndSellTheOfferShown)
{
    const auto offer = MakeOffer({.Guid = "Crowded",
                                  .Rewards = {{EValueEntity::SoftCurrency, 100},
                                              {EValueEntity::HardCurrency, 5},
                                              {EValueEntity::SkipIts, 1},
                                              {EValueEntity::Energy, 2},
                                              {EValueEntity::Star, 3}}});
    auto& menu = Open(offer);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(menu.Visual().GetParticlesSource().size(), 4u);
    // Only asks that something was logged; the content tests check the message itself.
    EXPECT_GE(Errors.Lines().size(), 1u);
    Errors.Clear();
    const int gold = Player.Count(EValueEntity::HardCurrency);
    menu.BuyButton().OnClick();
    Seconds(0.6f);
    EXPECT_EQ(Player.Count(EValueEntity::HardCurrency), gold + 5);
}

TEST_F(CPopUpOfferMenuTest, MissingOutFromATrayIconFliesTheTableIntoItAndTheNextOpeningStartsWhole)
{
    const auto offer = MakeOffer({.Guid = "Crate", .Rewards = {{EValueEntity::SoftCurrency, 20000}, {EValueEntity::HardCurrency, 120}}});
    Open(offer);
    MissOut();
    Seconds(0.25f);
    // A quarter of a second is less than the flight needs, so a menu that is closed by now took
    // the short way, and the table kept its full scale.
    EXPECT_TRUE(IsClosed()) << "without a tray icon it closes at once";
    EXPECT_FLOAT_EQ(Menu().Table().RectTransform().Transform().LocalScale().x, 1);

    CObject& tray = TrayIcon();
    auto& menu = Open(offer, CRef<CObject>(tray));
    // Taken after the show animation, so it is the place where the table rests. The flight is
    // measured from it, and so is the next opening.
    const vec3 start = menu.Table().RectTransform().Transform().Position();
    MissOut();
    // The second press lands while the table is already flying and must not start another close.
    MissOut();
    Seconds(0.2f);
    EXPECT_FALSE(IsClosed());
    const auto& table = menu.Table().RectTransform().Transform();
    EXPECT_LT(table.LocalScale().x, 1);
    // Halfway through, the table only has to be nearer to the icon than it was at rest; the exact
    // path is left open.
    EXPECT_LT(glm::distance(table.Position(), tray.Transform().Position()), glm::distance(start, tray.Transform().Position()));
    Seconds(0.4f);
    EXPECT_TRUE(IsClosed());
    // Two entries for two openings: one from the close without an icon and one from the flight,
    // although that was pressed twice.
    EXPECT_EQ(Closed, (std::vector<std::string>{"Crate", "Crate"})) << "one close a miss-out, however often pressed";

    // The flight left the table small and beside the icon, so scale, alpha and position all have
    // to be put back. The position may differ from the resting place by less than one unit.
    Open(offer);
    EXPECT_FLOAT_EQ(menu.Table().RectTransform().Transform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(menu.Table().CanvasGroup().Alpha(), 1);
    EXPECT_LT(glm::distance(menu.Table().RectTransform().Transform().Position(), start), 1.0f);

    // The game's token cancelled mid-flight: the flight stops and does not close the menu.
    Open(offer, CRef<CObject>(tray));
    MissOut();
    Seconds(0.1f);
    // Cancels a tenth of a second into the flight. The 0.6 seconds that follow are as long as the
    // complete flight was given above, so a menu still open means that the cancelled flight did
    // not go on to close it.
    Cts.Reset();
    Seconds(0.6f);
    EXPECT_TRUE(IsOpen());
}

} // namespace PopUpOfferMenuTests
