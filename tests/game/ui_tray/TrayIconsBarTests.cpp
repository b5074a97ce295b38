/*
 * Loads the main menu's HUD into a test scene and checks which icons the tray bar shows, in which
 * order and cells, and what a tap on them does. A test sets up campaign wins, remote values and
 * offers, then calls LoadMap, whose loading of the main menu fills the bar for the first time.
 * Later changes reach the bar through Refresh, a signal on the player's bus or a few frames in
 * which the column's layout moves. Expectations are mostly lists of offer guids read back from the
 * bar, backed by rectangle comparisons against the dock and the neighbouring icons. One test needs
 * no scene: it feeds plain heights to CTrayColumnRoom, the rule for what fits.
 */
#include "game/ui/tray/TrayIconsBar.h"

#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/records/liveevents/LiveEventsDto.h"
#include "data/values/AdvertisementValueEntity.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EValueEntity.h"
#include "data/values/RealMoneyValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/values/offers/EOfferTag.h"
#include "services/ads/AdSignals.h"
#include "services/ads/AdTypes.h"
#include "game/ads/InterstitialAdsHandler.h"
#include "game/clock/ServerTime.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/EConnectionStatus.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/offers/AdTrayOffer.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/weapons/WeaponPropagationHelper.h"
#include "game/ui/campaign/CampaignPathItem.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "game/ui/store/OfferRemainingTimer.h"
#include "game/ui/tray/TrayColumnRoom.h"
#include "game/ui/tray/TrayIconTargetProvider.h"
#include "game/ui/tray/offers/BankBundleTrayIcon.h"
#include "game/ui/tray/offers/HardCurrencyForAdTrayIcon.h"
#include "game/ui/tray/offers/NoAdsDynamicOfferTrayIcon.h"
#include "game/ui/tray/offers/PopUpDynamicOfferTrayIcon.h"
#include "game/ui/tray/offers/SubscriptionTrayIcon.h"
#include "game/ui/tray/offers/WeaponPropagationTrayIcon.h"
#include "game/ui/widgets/MorvikCountdown.h"
#include "support/SpriteFiles.h"
#include "support/game/CampaignWins.h"
#include "support/game/GameUiTest.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace TrayIconsBarTests
{

using namespace GameUiTests;
using ServerData::EInAppPrice;
using ServerData::EOfferTag;
using ServerData::EValueEntity;

// What sets one test offer apart from another. The tests fill it with designated initialisers,
// which C++ accepts only in declaration order, so moving a field here breaks the calls that name
// it out of order.
struct SOfferSpec
{
    std::string Guid;
    // With the default, None, the offer names no picture and the bar leaves it out.
    ETrayIcon Tray = ETrayIcon::None;
    std::vector<EOfferTag> Tags;
    EOfferPlacement Placement = EOfferPlacement::All;
    // Empty sets no number of buys; 0 makes an offer that has none left, which the bar does not
    // show.
    std::optional<int> MaxBuys;
    // Counted from the moment AddOffer runs, not a timestamp. A negative value gives an offer that
    // is already over: -1000 ended one second earlier.
    std::optional<std::int64_t> ExpiresInMs;
    // A length of time handed to the offer as it is, unlike ExpiresInMs, which is first turned
    // into a point in time.
    std::optional<std::int64_t> FakeDurationInMs;
};

/// The main menu on its map, with the tray's icons made from the shipped templates and pictures.
class CTrayIconsBarTest : public CGameUiTest
{
protected:
    // Sets the remote values the tests start from. They are plain text entries in a map, so a test
    // can replace or erase one before LoadMap, or change it later and refresh the bar.
    CTrayIconsBarTest()
    {
        // The prefix is part of the picture's name: layouts ask for tray/noads or
        // tray/bank_bundle.
        TestSupport::AddSpriteFolder(Ui.Sprites(), ContentPath("layouts/tray/sprites"), "tray/");
        Player.Remote.Overrides[ERemoteConfigKey::NoAdsVariant] = "1";
        Player.Remote.Overrides[ERemoteConfigKey::BankBundleVariant] = "1";
        // The text behind the "x10" on the gold icon. Tests that want the bar without that icon
        // set it to "0".
        Player.Remote.Overrides[ERemoteConfigKey::TrayIconHcRewardAmount] = "10";
        // The rifle promotion, last in the bar when it shows, has tests of its own.
        Player.Remote.Overrides[ERemoteConfigKey::WeaponForHcTrayIcon] = "false";
        // Stands in for the advert player: a tap's request is answered at once, without a real
        // advert.
        Player.Bus.AddAsyncTaskHandler<CPlayAdRequest, CPlayAdResponse>(
            [this](const CPlayAdRequest& request, Platform::CCancellationToken)
            {
                // Recorded before the answer is chosen, so an advert that fails is counted as well
                // as one that succeeds.
                Adverts.push_back(request.Placement);
                return Answer(AdvertSucceeds);
            });
    }

    // A coroutine that finishes without waiting. It takes the flag by value, so the result lives
    // in the coroutine's own frame and a later change of AdvertSucceeds cannot alter an answer
    // already given.
    static Platform::CTask<CPlayAdResponse> Answer(bool success) { co_return CPlayAdResponse(success); }

    // Puts an offer in the player's list and returns the same object, so that a test can go on to
    // buy it out with OnBuy. Price and reward are alike for all of them; differences in the bar
    // come from the spec.
    std::shared_ptr<CDynamicOffer> AddOffer(SOfferSpec spec)
    {
        std::optional<std::int64_t> expires;
        // An offer without this value keeps an empty expiry, which is not the same as one that
        // expires now.
        if (spec.ExpiresInMs)
        {
            expires = OrvaneEngine::CUnixTime::TimestampInMs() + *spec.ExpiresInMs;
        }
        auto offer = std::make_shared<CDynamicOffer>(spec.Guid, ServerData::CRealMoneyValueEntity::CreateNew(EInAppPrice::Usd5), nullptr,
                                                     IOffer::CRewards{ServerData::CConsumableValueEntity::HardCurrency(100)}, spec.Guid, "",
                                                     expires, 0, spec.MaxBuys, spec.MaxBuys, false, nullptr, nullptr, spec.Tray,
                                                     spec.Placement, spec.Tags, spec.FakeDurationInMs);
        User->Offers().AddOffer(offer);
        return offer;
    }
    std::shared_ptr<CDynamicOffer> AddBankBundle()
    {
        // The fake duration is 24 * 3,600,000 = 86,400,000 ms, one day. There is no real expiry,
        // yet the icon has a countdown to run.
        return AddOffer({.Guid = "Bank", .Tray = ETrayIcon::BankBundle, .MaxBuys = 3, .FakeDurationInMs = 24 * 3'600'000});
    }
    std::shared_ptr<CDynamicOffer> AddNoAdsPack()
    {
        // The tag matters: a plain offer with the NoAds picture shows straight away, while one
        // tagged as the pack waits for an interstitial.
        return AddOffer({.Guid = "NoAdsPack", .Tray = ETrayIcon::NoAds, .Tags = {EOfferTag::NoAdsPack}, .MaxBuys = 1});
    }
    // Adds to the wins so far: 15 followed by 1 makes 16, the count at which the bank bundle
    // appears.
    void WinMissions(int count) { MorvikTest::WinCampaignMissions(User->PlayModes().GetCampaign(), count); }

    /// The main menu's HUD on the map, connected, which fills the bar as the main menu loads.
    CTrayIconsBar& LoadMap(const std::string& hud = "layouts/mainmenu/main_menu_hud.json")
    {
        // The layouts have to be known before LoadScene, whose scene text names them by path.
        AddMainMenuHudLayout();
        AddLayout("mainmenu/marker_important");
        // The HUD's path is pasted into the scene text, which lets a test load a variant of the
        // HUD that includes the shipped one.
        LoadScene("[{id: MainMenu, template: {assetPath: " + hud + "}}]", R"(
  - name: Markers
    components:
      - type: CMarkersFactory
        fields: {markersData: [{type: Important, template: {assetPath: layouts/mainmenu/marker_important.json}},
                               {type: Notification, template: {assetPath: layouts/mainmenu/marker_important.json}}]}
)");
        CompleteTutorialMission();
        // Server time starts from the same clock AddOffer uses for expiries, so an offer set to
        // end in an hour still has about an hour left here.
        Player.Get<CServerTime>().Init(OrvaneEngine::CUnixTime::TimestampInMs());
        Connection->NotifyServerReached();
        Connection->SetServerConnected();
        // Entering the main menu triggers the first fill. Wins, offers and remote values must be
        // in place before this if that fill is to take them into account.
        LoadMode(std::make_shared<CMainMenuGameMode>());
        Seconds(0.5f);
        return Find<CTrayIconsBar>();
    }

    /// Each shown icon's offer guid (or kind, for an icon without offer), in cell order.
    std::vector<std::string> Shown(const CTrayIconsBar& bar) const
    {
        std::vector<std::string> shown;
        for (const auto& icon : bar.TrayIcons())
        {
            // The gold for an advert answers with a guid of its own. The rifle promotion fails
            // this cast, so expected lists name it by its type,
            // "Morvik::CWeaponPropagationTrayIcon".
            auto* offerIcon = dynamic_cast<IDynamicOfferTrayIcon*>(icon.Get());
            shown.push_back(offerIcon ? offerIcon->OfferGuid() : icon->GetIconType().FullName());
        }
        return shown;
    }
    // The flag takes in inactive objects, so icons parked in the pool count too. An unchanged
    // number across a refresh means that no new icon was built.
    std::size_t IconsMade(const CTrayIconsBar& bar) const { return bar.Object().GetComponentsInChildren<IDynamicTrayIcon>(true).size(); }

    /// What an object and everything shown inside it covers, in canvas units.
    static Platform::SRect Extent(const Platform::CObject& object)
    {
        // Starting from the object's own rectangle gives a sensible answer for one without
        // children; the loop can only widen it. Hidden children are passed over, so a badge that
        // is not shown adds nothing.
        Platform::SRect extent = object.RequireComponent<Platform::CRectTransform>().WorldRect();
        for (auto* rect : object.GetComponentsInChildren<Platform::CRectTransform>(false))
        {
            const Platform::SRect inner = rect->WorldRect();
            extent = Platform::SRect::FromMinMax(glm::min(extent.Min, inner.Min), glm::max(extent.Max(), inner.Max()));
        }
        return extent;
    }
    // World y grows upwards, so the lowest edge is the minimum.
    static float LowestEdge(const Platform::CObject& object) { return Extent(object).Min.y; }
    /// What the column shows, top to bottom: the fixed icons that take room, then the bar's.
    static std::vector<std::pair<std::string, Platform::SRect>> ColumnExtents(const CTrayIconsBar& bar)
    {
        // Relies on the order of the column's children being the order down the screen, and on the
        // bar's icons standing below the fixed ones. ExpectColumnClear compares neighbours in this
        // list, so a different order would make its gaps meaningless.
        const Platform::CObject& column = *bar.Object().Parent();
        std::vector<std::pair<std::string, Platform::SRect>> shown;
        for (std::size_t i = 0; i < column.ChildCount(); ++i)
        {
            const auto* layout = column.Child(i).GetComponent<Platform::CLayoutElement>();
            // A fixed icon can be out of the column in two ways, by ignoring the layout or by
            // being inactive; either one takes no room and is skipped.
            if (layout && !layout->IgnoreLayout() && column.Child(i).ActiveSelf())
            {
                shown.emplace_back(column.Child(i).Name(), Extent(column.Child(i)));
            }
        }
        for (const auto& icon : bar.TrayIcons())
        {
            shown.emplace_back(icon->GetIconType().FullName(), Extent(icon->GameObject()));
        }
        return shown;
    }
    /// Down the column, nothing an icon shows (a badge, a plate, a countdown) meets the next one's, nor touches it:
    /// a few canvas units of the map show between them.
    static void ExpectColumnClear(const CTrayIconsBar& bar, const std::string& what)
    {
        // Large enough that two icons whose edges just touch, a gap of 0, count as a failure.
        constexpr float Gap = 8;
        const auto shown = ColumnExtents(bar);
        // Starts at the second entry, since each is measured against the one above it. A column
        // with one entry or none has nothing to compare and passes.
        for (std::size_t i = 1; i < shown.size(); ++i)
        {
            // Bottom of the upper icon minus top of the lower one. An upper icon ending at 300
            // over one starting at 290 leaves 10 and passes; starting at 295 leaves 5 and fails,
            // and an overlap gives a negative number.
            EXPECT_GE(shown[i - 1].second.Min.y - shown[i].second.Max().y, Gap)
                << what << ": " << shown[i - 1].first << " and " << shown[i].first;
        }
    }

    // The placement of every advert asked for, in order, whether or not it succeeded.
    std::vector<ServerData::EAdPlacement> Adverts;
    // Read anew at each request, so a test can let one advert fail and the next succeed.
    bool AdvertSucceeds = true;
};

TEST_F(CTrayIconsBarTest, TheBarShowsItsOffersMainOnesFirstThenTheAdvertsGoldThenTheBankBundleEachInACellOfItsHeight)
{
    // Enough for the bank bundle: it does not show at 15 wins.
    WinMissions(16);
    // Added first but expected last, which shows that its place does not come from the order of
    // adding.
    AddBankBundle();
    AddOffer({.Guid = "Gift", .Tray = ETrayIcon::ChristmasEvent, .ExpiresInMs = 3'600'000});
    // Asks for the NoAds picture but carries the subscription tag, and it is the tag that gives it
    // a CSubscriptionTrayIcon below.
    AddOffer({.Guid = "Premium", .Tray = ETrayIcon::NoAds, .Tags = {EOfferTag::SubscriptionOffer}});
    // Left out: the subscription's own picture, no picture, no buys, the store only, and an offer already over.
    AddOffer({.Guid = "AsksSubscription", .Tray = ETrayIcon::Subscription, .Tags = {EOfferTag::SubscriptionOffer}});
    AddOffer({.Guid = "NoPicture"});
    AddOffer({.Guid = "SoldOut", .Tray = ETrayIcon::ChristmasEvent, .MaxBuys = 0});
    AddOffer({.Guid = "ShopOnly", .Tray = ETrayIcon::ChristmasEvent, .Placement = EOfferPlacement::Shop});
    AddOffer({.Guid = "Over", .Tray = ETrayIcon::ChristmasEvent, .ExpiresInMs = -1000});
    auto& bar = LoadMap();

    EXPECT_EQ(Shown(bar), (std::vector<std::string>{"Gift", "Premium", CAdTrayOffer::OfferGuid, "Bank"}));
    const auto& icons = bar.TrayIcons();
    // Fatal on purpose: the lines after it index the list up to 3, which would read past the end
    // of a shorter one.
    ASSERT_EQ(icons.size(), 4u);
    EXPECT_NE(dynamic_cast<CPopUpDynamicOfferTrayIcon*>(icons[0].Get()), nullptr);
    EXPECT_NE(dynamic_cast<CSubscriptionTrayIcon*>(icons[1].Get()), nullptr);
    EXPECT_NE(dynamic_cast<CHardCurrencyForAdTrayIcon*>(icons[2].Get()), nullptr);
    EXPECT_NE(dynamic_cast<CBankBundleTrayIcon*>(icons[3].Get()), nullptr);
    // The provider owns the cells. Icon i must be a direct child of cell i, so the order in the
    // list and the order on screen cannot drift apart.
    auto& cells = bar.Object().RequireComponent<CTrayIconTargetProvider>();
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(icons[static_cast<std::size_t>(i)]->GameObject().Parent(), &cells.GetTarget(i).Object());
        // Cells take the height of the icon put in them: 85 for the bank bundle in the last, 32
        // for the other three.
        EXPECT_EQ(cells.GetTarget(i).SizeDelta().y, i == 3 ? 85.0f : 32.0f) << i;
        EXPECT_TRUE(icons[static_cast<std::size_t>(i)]->GameObject().ActiveInHierarchy());
    }
    EXPECT_EQ(bar.Candidates()[0].TargetTime,
              bar.Candidates()[0].Offer ? std::dynamic_pointer_cast<CDynamicOffer>(bar.Candidates()[0].Offer)->ExpirationTimeInMs()
                                        : std::nullopt);
    // Needed beside the comparison above, because two empty values would compare equal. The gift
    // has an expiry, so its candidate must have a time; the gold, at index 2, has none.
    EXPECT_TRUE(bar.Candidates()[0].TargetTime.has_value());
    EXPECT_FALSE(bar.Candidates()[2].TargetTime.has_value());
    // The gold's amount follows the remote value's text exactly.
    EXPECT_EQ(icons[2]->GameObject().FindPath("Amount/Text")->RequireComponent<OrvaneEngine::CUiComponentText>().Text(), "x10");
}

TEST(CTrayColumnRoomTest, AnIconTakesItsCellAndTheSpacingUnderItAndTheFirstThatDoesNotFitClosesTheColumn)
{
    struct SCase
    {
        const char* Name;
        float Room;
        std::vector<float> Cells;
        std::size_t Fitting;
    };
    // An icon needs its cell plus 125 of spacing. In "all fit" the needs are 157, 157 and 210,
    // together 524 of 600. "Exactly full" has 367, just 157 + 210, so a remainder of zero still
    // counts as fitting. One unit less leaves 209 for an icon that needs 210, and it is refused.
    const std::vector<SCase> cases{
        {"all fit", 600, {32, 32, 85}, 3},
        {"exactly full", 32 + 125 + 85 + 125, {32, 85}, 2},
        {"one unit short", 32 + 125 + 85 + 124, {32, 85}, 1},
        // The bank bundle that does not fit keeps the smaller icons after it out too.
        {"a smaller one after a refused one", 32 + 125 + 100, {32, 85, 32}, 1},
        {"no room", 0, {32}, 0},
    };
    for (const auto& test : cases)
    {
        // A new object for each case, because a refusal stays with it and would close the column
        // for the next case.
        CTrayColumnRoom room(test.Room, 125);
        std::size_t taken = 0;
        for (const float cell : test.Cells)
        {
            taken += room.TryTake(cell) ? 1 : 0;
        }
        EXPECT_EQ(taken, test.Fitting) << test.Name;
    }
    // Only an icon that waits behind none still takes what a refused one left.
    CTrayColumnRoom room(2 * (32 + 125) + 10, 125);
    // The room is 2 * 157 + 10 = 324, and this icon leaves 167. The 85 needs 210 and is refused.
    // The next 32 needs 157 and would fit, but the refusal holds it back; with the second argument
    // true it is let past and leaves 10, too little for another.
    EXPECT_TRUE(room.TryTake(32));
    EXPECT_FALSE(room.TryTake(85));
    EXPECT_FALSE(room.TryTake(32)) << "a smaller one waits behind the refused one";
    EXPECT_TRUE(room.TryTake(32, true)) << "the last one asked for does not";
    EXPECT_FALSE(room.TryTake(32, true)) << "once the room is gone";
    // Without a room argument there is no limit: forty icons of 85 take 40 * 210 = 8400 units and
    // none is refused.
    CTrayColumnRoom unbounded(125);
    for (int i = 0; i < 40; ++i)
    {
        EXPECT_TRUE(unbounded.TryTake(85)) << i;
    }
}

TEST_F(CTrayIconsBarTest, TheBarFillsOnlyTheCellsThatStayAboveTheDockAndFillsAgainWhenTheFixedIconsAboveItComeOrGo)
{
    WinMissions(16);
    // The premium subscription first, so that its crown stands right under the fixed icons' plates.
    AddOffer({.Guid = "Premium", .Tray = ETrayIcon::NoAds, .Tags = {EOfferTag::SubscriptionOffer}});
    AddOffer({.Guid = "Gift", .Tray = ETrayIcon::ChristmasEvent});
    AddBankBundle();
    auto& bar = LoadMap();
    Platform::CObject& column = *bar.Object().Parent();
    // The dock hangs beside the column under the map. Its top edge is the line that nothing in the
    // bar may cross.
    const float dockTop = column.Parent()->FindPath("Dock")->RequireComponent<Platform::CRectTransform>().WorldRect().Max().y;
    auto& chestRoom = column.FindPath("ChestRoom")->RequireComponent<Platform::CLayoutElement>();
    auto& chestRoomRect = chestRoom.Object().RequireComponent<Platform::CRectTransform>();
    // Kept so that each step sets the height from the original. Adding to the current size instead
    // would pile up the extras of earlier steps.
    const vec2 chestRoomSize = chestRoomRect.SizeDelta();
    // The chest room stretched by another fixed icon's room stands in for the features still to come above the bar.
    const auto fixedIcons = [&](bool dailyGift, bool chestRoomShown, float extra)
    {
        // Ignoring the layout takes a fixed icon's room away without switching the object off, so
        // the call takes the negated flag.
        column.FindPath("DailyRewards")->RequireComponent<Platform::CLayoutElement>().SetIgnoreLayout(!dailyGift);
        chestRoom.SetIgnoreLayout(!chestRoomShown);
        chestRoomRect.SetSizeDelta(chestRoomSize + vec2(0, extra));
        // Nobody calls Refresh here: within these frames the layout settles and the bar has to
        // notice by itself that its room has changed.
        Frames(3);
    };
    const std::vector<std::string> all{"Premium", "Gift", CAdTrayOffer::OfferGuid, "Bank"};

    struct SStep
    {
        const char* Name;
        bool DailyGift;
        bool ChestRoom;
        float Extra;
        std::vector<std::string> Expected;
    };
    // The steps run in one scene, each from where the last one ended. The final one repeats the
    // second, to show that an icon left out for lack of room comes back once the room does.
    const std::vector<SStep> steps{
        {"no fixed icons", false, false, 0, all},
        {"the daily gift and the chest room", true, true, 0, all},
        // The bank bundle, with its countdown, would then reach into the dock: it waits.
        {"a third fixed icon", true, true, 194, {"Premium", "Gift", CAdTrayOffer::OfferGuid}},
        {"the third one gone", true, true, 0, all},
    };
    for (const auto& step : steps)
    {
        fixedIcons(step.DailyGift, step.ChestRoom, step.Extra);
        EXPECT_EQ(Shown(bar), step.Expected) << step.Name;
        // Candidates holds what could be shown, TrayIcons what is shown. In the third step they
        // differ, four against three, and the kept candidate is what lets the bundle return.
        EXPECT_EQ(bar.Candidates().size(), all.size()) << step.Name << ": the candidates left out are kept";
        for (const auto& icon : bar.TrayIcons())
        {
            EXPECT_GT(LowestEdge(icon->GameObject()), dockTop) << step.Name << ": " << icon->GetIconType().FullName();
        }
        ExpectColumnClear(bar, step.Name);
    }
}

TEST_F(CTrayIconsBarTest, TheChaptersRiflePromotionTakesTheRoomThatABankBundleTooTallForItLeaves)
{
    WinMissions(16);
    AddOffer({.Guid = "Premium", .Tray = ETrayIcon::NoAds, .Tags = {EOfferTag::SubscriptionOffer}});
    AddBankBundle();
    // Removes the fixture's "false" instead of setting another text, so the switch falls back to
    // its own default. The check after LoadMap makes sure that the promotion is really on offer.
    Player.Remote.Overrides.erase(ERemoteConfigKey::WeaponForHcTrayIcon);
    auto& bar = LoadMap();
    ASSERT_TRUE(Resolve<CWeaponPropagationHelper>().CanBuyWeaponInChapter());
    Platform::CObject& column = *bar.Object().Parent();
    const float dockTop = column.Parent()->FindPath("Dock")->RequireComponent<Platform::CRectTransform>().WorldRect().Max().y;
    const auto& barRect = bar.Object().RequireComponent<Platform::CRectTransform>();
    // World units per unit of the layout. Edges are read in world units while SetSizeDelta takes
    // layout units: at a scale of 2, a distance of 300 in the world is 150 in the layout.
    const float scale = barRect.WorldRect().Height() / barRect.Rect().Height();
    column.FindPath("DailyRewards")->RequireComponent<Platform::CLayoutElement>().SetIgnoreLayout(true);
    column.FindPath("ChestRoom")->RequireComponent<Platform::CLayoutElement>().SetIgnoreLayout(false);
    Frames(3);
    // The layout units between the bar's top and the dock before the fixed icons are stretched.
    const float room = (barRect.WorldRect().Max().y - dockTop) / scale;
    const float spacing = bar.Object().RequireComponent<Platform::CLinearLayoutGroup>().Spacing();
    // What one small icon uses up, counted as CTrayColumnRoom does: its height and the spacing
    // under it.
    const float smallIcon = CWeaponPropagationTrayIcon::IconLayoutHeight + spacing;
    // The fixed icons above grow (as the headshot event's, the contracts' and the live event's join them) until the
    // premium and the advert's gold leave room for a small icon but not for the bank bundle's countdown.
    auto& chestRoomRect = column.FindPath("ChestRoom")->RequireComponent<Platform::CRectTransform>();
    // Room for the first two icons, plus the midpoint between what a small icon and the bundle
    // need. With heights 32 and 85 and a spacing of 125 the needs are 157 and 210, so 183.5 stays
    // for the third place: enough for the promotion, too little for the bundle.
    const float left = 2 * smallIcon + (smallIcon + CBankBundleTrayIcon::BankBundleLayoutHeight + spacing) / 2;
    // Growing the chest room by the surplus pushes the bar's top down until exactly that much room
    // is left.
    chestRoomRect.SetSizeDelta(chestRoomRect.SizeDelta() + vec2(0, room - left));
    Frames(3);
    const std::vector<std::string> expected{"Premium", CAdTrayOffer::OfferGuid, "Morvik::CWeaponPropagationTrayIcon"};
    EXPECT_EQ(Shown(bar), expected) << "the bank bundle waits, and the promotion after it does not wait with it";
    for (const auto& icon : bar.TrayIcons())
    {
        EXPECT_GT(LowestEdge(icon->GameObject()), dockTop) << icon->GetIconType().FullName();
    }
}

TEST_F(CTrayIconsBarTest, TheLiveEventsIconTakesItsPlaceAmongTheFixedIconsAndTheBarLeavesOutTheOffersThatNoLongerFit)
{
    WinMissions(25);
    AddOffer({.Guid = "Premium", .Tray = ETrayIcon::NoAds, .Tags = {EOfferTag::SubscriptionOffer}});
    AddOffer({.Guid = "Gift", .Tray = ETrayIcon::ChristmasEvent});
    AddBankBundle();
    auto& bar = LoadMap();
    // Set after the load, so the signal that follows has to announce it; the list of overrides is
    // just data.
    Player.Remote.Overrides[ERemoteConfigKey::LiveEventsEnabled] = "true";
    Player.Bus.Send(CRemoteConfigFetchedSignal());
    Platform::CObject& column = *bar.Object().Parent();
    // The column as a player past 25 missions has it: every fixed icon shown, whatever decides each of them.
    for (const char* fixed : {"DailyRewards", "ChestRoom", "HeadshotEvent", "Contracts"})
    {
        column.FindPath(fixed)->RequireComponent<Platform::CLayoutElement>().SetIgnoreLayout(false);
    }
    Frames(3);
    const auto& liveIcon = column.FindPath("LiveEvent")->RequireComponent<Platform::CLayoutElement>();
    // The baseline below counts on this: if the event's icon already took room, the later
    // comparison would show no difference.
    ASSERT_TRUE(liveIcon.IgnoreLayout()) << "no live event yet";
    // What the bar shows with the four other fixed icons in place, kept for comparison once the
    // event's icon joins them.
    const std::vector<std::string> withoutEvent = Shown(bar);
    const float dockTop = column.Parent()->FindPath("Dock")->RequireComponent<Platform::CRectTransform>().WorldRect().Max().y;
    // Nothing the column shows reaches into the dock; the badge places of the fixed icons above stand in the spacing.
    const auto expectAboveDock = [&](const char* what)
    {
        for (const auto& [name, extent] : ColumnExtents(bar))
        {
            EXPECT_GT(extent.Min.y, dockTop) << what << ": " << name;
        }
    };
    expectAboveDock("no live event");

    const std::int64_t now = OrvaneEngine::CUnixTime::TimestampInMs();
    // The four times run in order: three days ago, one day ago, six days ahead and nine days
    // ahead. The present falls between the middle two, so the event counts as running.
    const ServerData::CLiveEventDto running(ServerData::ELiveEvent::ChristmasEvent, 0, 25, now - 3 * 86'400'000LL, now - 86'400'000LL,
                                            now + 6 * 86'400'000LL, now + 9 * 86'400'000LL,
                                            std::vector<ServerData::CLiveEventProgressRewardDto>{});
    const ServerData::CLiveEventsDto schedule(std::vector<ServerData::CLiveEventDto>{running}, std::vector<ServerData::CLiveEventDataDto>{},
                                              std::vector<ServerData::CLiveEventDataDto>{}, "");
    // Passed by address; the schedule is a local that lives until the test ends, through all the
    // frames that follow.
    User->LiveEvents().Sync(&schedule);
    Frames(3);
    ASSERT_FALSE(liveIcon.IgnoreLayout());
    // Under the headshot event's icon, above the contracts'.
    const auto& events = column.FindPath("LiveEvent")->RequireComponent<Platform::CRectTransform>().WorldRect();
    EXPECT_LT(events.Max().y, column.FindPath("HeadshotEvent")->RequireComponent<Platform::CRectTransform>().WorldRect().Min.y);
    EXPECT_GT(events.Min.y, column.FindPath("Contracts")->RequireComponent<Platform::CRectTransform>().WorldRect().Max().y);
    const std::vector<std::string> withEvent = Shown(bar);
    EXPECT_LT(withEvent.size(), withoutEvent.size()) << "the icon's room comes out of the bar's";
    // Compares the shorter list with the front of the longer one. Premium, Gift against Premium,
    // Gift, gold passes; Gift alone would not, because the bar must drop offers from its end.
    EXPECT_TRUE(std::equal(withEvent.begin(), withEvent.end(), withoutEvent.begin())) << "the bar keeps its first offers, in order";
    expectAboveDock("a live event running");
    // Its plate hangs clear of the contracts' picture, and the headshot event's plate clear of its own.
    const auto plateOf = [&](const char* icon, const char* plate)
    { return column.FindPath(icon)->FindPath(plate)->RequireComponent<Platform::CRectTransform>().WorldRect(); };
    EXPECT_FALSE(
        plateOf("LiveEvent", "Tag").Overlaps(column.FindPath("Contracts")->RequireComponent<Platform::CRectTransform>().WorldRect()));
    EXPECT_FALSE(plateOf("HeadshotEvent", "Tag").Overlaps(events));
    Shot("tray_column_with_live_event");
}

TEST_F(CTrayIconsBarTest, TheRiflesOnOfferStandInAColumnClearOfTheTrayThePathsPointsTheHeaderAndTheDock)
{
    WinMissions(16);
    AddOffer({.Guid = "Gift", .Tray = ETrayIcon::ChristmasEvent});
    AddBankBundle();
    auto& bar = LoadMap();
    // Two levels up from the bar, past the column, named Tray in the paths below. The dock, the
    // header and the rifles' icons hang under this object.
    Platform::CObject& map = *bar.Object().Parent()->Parent();
    for (const char* name : {"DailyRewards", "ChestRoom"})
    {
        map.FindPath(std::string("Tray/") + name)->RequireComponent<Platform::CLayoutElement>().SetIgnoreLayout(false);
    }
    Platform::CObject& rifles = *map.FindPath("WeaponOfferIcons/Icons");
    for (std::size_t i = 0; i < rifles.ChildCount(); ++i)
    {
        // Switches on every rifle, whatever the chapter offers, so that the column is measured at
        // its fullest.
        rifles.Child(i).SetActive(true);
    }
    Frames(3);
    // With fewer than two rifles there would be no column to speak of, and the checks below would
    // prove little.
    ASSERT_GE(rifles.ChildCount(), 2u);
    const Platform::SRect column = Extent(rifles);

    for (const auto& icon : bar.TrayIcons())
    {
        EXPECT_FALSE(column.Overlaps(Extent(icon->GameObject()))) << icon->GetIconType().FullName();
    }
    for (const char* fixed : {"Tray/DailyRewards", "Tray/ChestRoom"})
    {
        EXPECT_FALSE(column.Overlaps(Extent(*map.FindPath(fixed)))) << fixed;
    }
    // The path's points stand wherever it is scrolled to, so the column keeps right of every one of them (their
    // discs, not the current one's soft glow).
    const auto points = map.GetComponentsInChildren<CCampaignPathItem>(false);
    // Without this, an empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(points.empty());
    for (auto* point : points)
    {
        EXPECT_GT(column.Min.x,
                  point->Object().FindPath("Root/Normal/Active/Disc")->RequireComponent<Platform::CRectTransform>().WorldRect().Max().x);
    }
    // Strictly between the dock's top and the header's bottom: touching either edge fails.
    EXPECT_GT(column.Min.y, map.FindPath("Dock")->RequireComponent<Platform::CRectTransform>().WorldRect().Max().y);
    EXPECT_LT(column.Max().y, map.FindPath("Header")->RequireComponent<Platform::CRectTransform>().WorldRect().Min.y);
}

TEST_F(CTrayIconsBarTest, TheSwitchesTheMissionsAndWhatThePlayerOwnsDecideTheNoAdsPictureAndTheBankBundle)
{
    // Takes the gold out of the bar, so the expected lists hold nothing but the two offers under
    // test.
    Player.Remote.Overrides[ERemoteConfigKey::TrayIconHcRewardAmount] = "0";
    AddOffer({.Guid = "AsksNoAds", .Tray = ETrayIcon::NoAds});
    AddBankBundle();
    // One win short of the bank bundle, which the first step then supplies.
    WinMissions(15);
    auto& bar = LoadMap();
    EXPECT_EQ(Shown(bar), (std::vector<std::string>{"AsksNoAds"})) << "15 missions";

    struct SStep
    {
        const char* Name;
        std::function<void()> Change;
        std::vector<std::string> Expected;
    };
    // Holding this entity hides the bundle even though the offer itself still has its three buys.
    const auto bundle = ServerData::CTagValueEntity::CreateNew(EValueEntity::BankBundle_Offer);
    // Changes add up from step to step, so each one first puts back the switch that the step
    // before it turned off. Holding the bundle is not undone, which is why it comes last.
    const std::vector<SStep> steps{
        {"16 missions", [this] { WinMissions(1); }, {"AsksNoAds", "Bank"}},
        {"no-ads switch off", [this] { Player.Remote.Overrides[ERemoteConfigKey::NoAdsVariant] = "0"; }, {"Bank"}},
        {"bank switch off",
         [this]
         {
             Player.Remote.Overrides[ERemoteConfigKey::NoAdsVariant] = "1";
             Player.Remote.Overrides[ERemoteConfigKey::BankBundleVariant] = "0";
         },
         {"AsksNoAds"}},
        {"bundle held",
         [&]
         {
             Player.Remote.Overrides[ERemoteConfigKey::BankBundleVariant] = "1";
             User->OwnedValueEntities().Add(bundle, ServerData::EEntityModificationSource::None, "");
         },
         {"AsksNoAds"}},
    };
    for (const auto& step : steps)
    {
        step.Change();
        // Changing an override or the holdings by hand sends nothing here, so the bar is asked to
        // look again.
        bar.Refresh();
        EXPECT_EQ(Shown(bar), step.Expected) << step.Name;
    }
}

TEST_F(CTrayIconsBarTest, TheNoAdsPacksIconWaitsForTheRunsFirstInterstitialAndGoesOnceNoAdsIsOwned)
{
    Player.Remote.Overrides[ERemoteConfigKey::TrayIconHcRewardAmount] = "0";
    AddNoAdsPack();
    auto& bar = LoadMap();
    // The offer is in the player's list and can be bought, yet stays out until an interstitial has
    // been shown.
    EXPECT_TRUE(Shown(bar).empty());

    // This build plays an interstitial only where a rewarded advert could not be shown; a rewarded one does not count.
    const auto watched = [this](Tessaro::EAdUnit unit)
    { Player.Bus.Send(Tessaro::CAdSucceededSignal(nullptr, nullptr, Tessaro::EAdSuccessType{}, unit)); };
    watched(Tessaro::EAdUnit::Rewarded);
    // Makes the bar choose its offers again, so the empty list below is a fresh decision and not a
    // leftover.
    Player.Bus.Send(CUserOffersRefreshedSignal());
    EXPECT_TRUE(Shown(bar).empty());
    watched(Tessaro::EAdUnit::Interstitial);
    // Two adverts were reported but one counted: the rewarded one is not an interstitial.
    EXPECT_EQ(Resolve<CInterstitialAdsHandler>().CountShownAds, 1);
    Player.Bus.Send(CUserOffersRefreshedSignal());
    ASSERT_EQ(Shown(bar), (std::vector<std::string>{"NoAdsPack"}));
    EXPECT_NE(dynamic_cast<CNoAdsDynamicOfferTrayIcon*>(bar.TrayIcons()[0].Get()), nullptr);
    // Its tap opens the pack's pop-up in place.
    std::vector<COpenPopUpOfferMenuSignal> popUps;
    Player.Bus.Subscribe<COpenPopUpOfferMenuSignal>([&](const COpenPopUpOfferMenuSignal& signal) { popUps.push_back(signal); });
    Tap(WindowCentre(bar.TrayIcons()[0]->GameObject()));
    Frame();
    ASSERT_EQ(popUps.size(), 1u);
    EXPECT_EQ(popUps[0].Offer->Guid(), "NoAdsPack");
    // The pack's pop-up is sent without the icon it came from, unlike a plain offer's, which names
    // its icon as the source.
    EXPECT_FALSE(popUps[0].TrayIconSource.IsSet());
    Errors.Forget("No menu reference");
    Errors.Forget("has no visual");

    // The pack still has its single buy, so it is the ownership of no-ads that removes the icon at
    // the next refresh.
    User->OwnedValueEntities().Add(ServerData::CTagValueEntity::NoAds(), ServerData::EEntityModificationSource::None, "");
    Player.Bus.Send(CUserOffersRefreshedSignal());
    EXPECT_TRUE(Shown(bar).empty());
}

TEST_F(CTrayIconsBarTest, OnlyTheFirstCandidatesGetCellsAndASteadyRefreshOrATabSwitchReusesTheSameIcons)
{
    WinMissions(16);
    AddBankBundle();
    std::vector<std::shared_ptr<CDynamicOffer>> gifts;
    for (const char* guid : {"A", "B", "C", "D"})
    {
        // With a single buy each, one OnBuy is enough to take a gift out of the bar.
        gifts.push_back(AddOffer({.Guid = guid, .Tray = ETrayIcon::ChristmasEvent, .MaxBuys = 1}));
    }
    auto& bar = LoadMap();
    // Four cells: the bank bundle and the advert's gold come after the main list and are left out first.
    EXPECT_EQ(bar.Candidates().size(), 6u);
    EXPECT_EQ(Shown(bar), (std::vector<std::string>{"A", "B", "C", "D"}));
    // A copy, not a reference: the bar's own list is emptied by the tab switch, and the icons have
    // to be compared with it afterwards.
    const auto first = bar.TrayIcons();
    const std::size_t made = IconsMade(bar);

    // Two ways to the same work, a direct call and the offers' signal; neither may build a new
    // icon or move one to another cell.
    bar.Refresh();
    Player.Bus.Send(CUserOffersRefreshedSignal());
    EXPECT_EQ(IconsMade(bar), made);
    ASSERT_EQ(bar.TrayIcons().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i)
    {
        EXPECT_EQ(bar.TrayIcons()[i].Get(), first[i].Get()) << i;
    }

    Player.Bus.Send(COpenMainMenuTabCommandSignal(EMainMenuHudTabId::Store));
    Seconds(0.5f);
    EXPECT_TRUE(bar.TrayIcons().empty());
    for (const auto& icon : first)
    {
        // Leaving the map parks the icons inactive instead of destroying them, which lets the same
        // objects return with the tab.
        EXPECT_FALSE(icon->GameObject().ActiveSelf());
    }
    Player.Bus.Send(COpenMainMenuTabCommandSignal(EMainMenuHudTabId::Map));
    Seconds(0.5f);
    EXPECT_EQ(Shown(bar), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(IconsMade(bar), made);
    for (std::size_t i = 0; i < first.size(); ++i)
    {
        EXPECT_EQ(bar.TrayIcons()[i].Get(), first[i].Get()) << i;
        EXPECT_TRUE(first[i]->GameObject().ActiveSelf());
    }

    // Two offers bought out: the icons left over wait in the pool, and the bar makes only the kinds it lacks.
    gifts[0]->OnBuy();
    gifts[1]->OnBuy();
    bar.Refresh();
    // A and B leave, C and D move up, and the two free cells go to the gold and the bundle that
    // had waited behind them.
    EXPECT_EQ(Shown(bar), (std::vector<std::string>{"C", "D", CAdTrayOffer::OfferGuid, "Bank"}));
    // Counted after the first refresh, because that one may build the gold and bundle icons that
    // were not needed before. The second has all it needs.
    const std::size_t withOthers = IconsMade(bar);
    bar.Refresh();
    EXPECT_EQ(IconsMade(bar), withOthers);
}

TEST_F(CTrayIconsBarTest, AnIconThatCannotBeMadeOrPaintedIsLoggedAndLeftOutAndTheRestOfTheBarStillFills)
{
    // A factory without the subscription's template and without the gift's and the gold's pictures, whose list also
    // names a template that is no icon and the plain offer's template twice.
    AddTemplate("layouts/test/not_an_icon.json", "name: Plate\ncomponents: [{type: CRectTransform}]");
    // Takes the whole shipped HUD and replaces the factory's two lists. That leaves pictures for
    // NoAds and BankBundle, and usable templates for the plain offer and the gold.
    AddTemplate("layouts/test/tray_short_hud.json", R"(
include: mainmenu/main_menu_hud
set:
  ".#CMainMenuHudInstaller":
    trayIconFactory:
      trayIconSprites: [{id: NoAds, sprite: tray/noads}, {id: BankBundle, sprite: tray/bank_bundle}]
      trayIcons: [{assetPath: layouts/tray/offer_icon.json}, {assetPath: layouts/test/not_an_icon.json},
                  {assetPath: layouts/tray/offer_icon.json}, {assetPath: layouts/tray/gold_for_ad_icon.json}]
)");
    // The three offers part here: the gift has a template but no picture, the premium a picture
    // but no template, and the plain one both. The failing two come first, so the bar has to carry
    // on past them.
    AddOffer({.Guid = "Gift", .Tray = ETrayIcon::ChristmasEvent});
    AddOffer({.Guid = "Premium", .Tray = ETrayIcon::NoAds, .Tags = {EOfferTag::SubscriptionOffer}});
    AddOffer({.Guid = "Plain", .Tray = ETrayIcon::NoAds});
    // The main menu's load, which refreshes the bar, goes through.
    auto& bar = LoadMap("layouts/test/tray_short_hud.json");

    EXPECT_EQ(Shown(bar), (std::vector<std::string>{"Plain"}));
    // An icon that fails uses up no cell: the plain offer is third among the candidates but stands
    // in the first cell.
    EXPECT_EQ(&bar.TrayIcons()[0]->GameObject().Parent()->RequireComponent<Platform::CRectTransform>(),
              &bar.Object().RequireComponent<CTrayIconTargetProvider>().GetTarget(0));
    const auto lines = Errors.Lines();
    // Two lines for the factory's list, the plate and the repeated template, then one for each of
    // the three icons that fail. Their order is checked too.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[0].find("Plate is not ITrayIcon"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("already been added. Key: Morvik::CPopUpDynamicOfferTrayIcon"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("Gift: Sprite for tray icon ChristmasEvent not found"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find("Premium: Tray icon of type Morvik::CSubscriptionTrayIcon not found"), std::string::npos) << lines[3];
    EXPECT_NE(lines[4].find("Sprite for tray icon HardCurrencyForAd not found"), std::string::npos) << lines[4];
    // A failed icon does not stay on screen: it waits hidden in the pool.
    std::size_t shownIcons = 0;
    // Looks at hidden icons as well, so that a failed one left visible outside the bar's list
    // would be counted.
    for (auto* icon : bar.Object().GetComponentsInChildren<IDynamicTrayIcon>(true))
    {
        shownIcons += icon->GameObject().ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shownIcons, 1u);

    // Back on the main menu, the loaded mode's signal refreshes the bar, which logs its failures again and lets the
    // game loader that sent it go on.
    Errors.Clear();
    EXPECT_NO_THROW(Player.Bus.Send(CGameModeLoadedSignal(std::make_shared<CMainMenuGameMode>())));
    EXPECT_EQ(Shown(bar), (std::vector<std::string>{"Plain"}));
    // Three lines and not five: the icons fail again, but the factory's list is not gone through a
    // second time.
    EXPECT_EQ(Errors.Lines().size(), 3u);
    Errors.Clear();
}

TEST_F(CTrayIconsBarTest, EachIconsTapOpensItsOffersPopUpAndTheBankBundleNamesItsRectsToTheTutorials)
{
    WinMissions(16);
    Player.Remote.Overrides[ERemoteConfigKey::TrayIconHcRewardAmount] = "0";
    AddOffer({.Guid = "Gift", .Tray = ETrayIcon::ChristmasEvent});
    AddOffer({.Guid = "Premium", .Tray = ETrayIcon::NoAds, .Tags = {EOfferTag::SubscriptionOffer}});
    AddBankBundle();
    std::vector<COpenPopUpOfferMenuSignal> popUps;
    std::vector<COpenBankBundlePopUpSignal> bundles;
    Player.Bus.Subscribe<COpenPopUpOfferMenuSignal>([&](const COpenPopUpOfferMenuSignal& signal) { popUps.push_back(signal); });
    Player.Bus.Subscribe<COpenBankBundlePopUpSignal>([&](const COpenBankBundlePopUpSignal& signal) { bundles.push_back(signal); });
    auto& bar = LoadMap();
    ASSERT_EQ(Shown(bar), (std::vector<std::string>{"Gift", "Premium", "Bank"}));
    const auto icons = bar.TrayIcons();

    for (const auto& icon : icons)
    {
        Tap(WindowCentre(icon->GameObject()));
        Frame();
    }
    // Three taps, two lists: the gift and the premium open the common pop-up, while the bundle has
    // a signal of its own.
    ASSERT_EQ(popUps.size(), 2u);
    EXPECT_EQ(popUps[0].Offer->Guid(), "Gift");
    // The gift names its icon as the source; the premium, tapped next, leaves the source unset.
    EXPECT_EQ(popUps[0].TrayIconSource.Get(), &icons[0]->RectTransform().Object());
    EXPECT_EQ(popUps[1].Offer->Guid(), "Premium");
    EXPECT_FALSE(popUps[1].TrayIconSource.IsSet());
    ASSERT_EQ(bundles.size(), 1u);
    EXPECT_EQ(bundles[0].Offer->Guid(), "Bank");
    CObject& bankIcon = icons[2]->GameObject();
    // Two different objects: the pop-up gets the Target child as the icon's place, and the whole
    // icon as what pulses. The tutorials' provider must give the same pair.
    EXPECT_EQ(bundles[0].TrayIconTransform.Get(), bankIcon.FindPath("Target"));
    EXPECT_EQ(bundles[0].OverridePulseTransform.Get(), &bankIcon);
    auto& rects = Resolve<ITutorialRectsProvider>();
    EXPECT_EQ(rects.GetRect(ETutorialRect::BankBundleTrayIcon), &bankIcon.FindPath("Target")->RequireComponent<Platform::CRectTransform>());
    EXPECT_EQ(rects.GetRect(ETutorialRect::BanBundlePulseTransform), &bankIcon.RequireComponent<Platform::CRectTransform>());

    // The countdown runs while the icon is shown and stops while it is parked.
    auto& timer = bankIcon.FindPath("Timer")->RequireComponent<COfferRemainingTimer>();
    EXPECT_TRUE(timer.IsShown());
    EXPECT_TRUE(timer.Countdown().IsEnabled());
    // Hiding parks the icon without destroying it, so the references to it and its timer stay
    // usable, and the refresh starts the same countdown again.
    bar.HideAllIcons();
    EXPECT_FALSE(timer.Countdown().IsEnabled());
    bar.Refresh();
    EXPECT_TRUE(timer.Countdown().IsEnabled());
    // The pop-up menus themselves are not part of this scene, and these offers carry no visual for them.
    Errors.Forget("No menu reference");
    Errors.Forget("has no visual");
}

TEST_F(CTrayIconsBarTest, TheGoldForAnAdvertPaysOnceADayOnlyForAWatchedAdvertAndNeverOffline)
{
    // Both subscriptions are made before the map loads, so gains or tooltips sent during the load
    // would show up as extra entries.
    std::vector<CEntitiesGainedSignal> gains;
    std::vector<std::string> tooltips;
    Player.Bus.Subscribe<CEntitiesGainedSignal>([&](const CEntitiesGainedSignal& signal) { gains.push_back(signal); });
    Player.Bus.Subscribe<OrvaneEngine::CSignalTooltip>([&](const OrvaneEngine::CSignalTooltip& signal)
                                                       { tooltips.push_back(signal.Content); });
    auto& bar = LoadMap();
    ASSERT_EQ(Shown(bar), (std::vector<std::string>{CAdTrayOffer::OfferGuid}));
    CObject& icon = bar.TrayIcons()[0]->GameObject();

    // Offline, the tap ends at a tooltip: no advert is asked for and the icon stays.
    Connection->SetStatus(EConnectionStatus::Offline);
    Tap(WindowCentre(icon));
    Frame();
    EXPECT_EQ(tooltips, (std::vector<std::string>{"Tooltip.NotInternetConnection"}));
    EXPECT_TRUE(Adverts.empty());

    Connection->SetStatus(EConnectionStatus::ServerConnected);
    // The advert is asked for but fails, so nothing is paid and the day's reward is not used up:
    // the icon can be tapped again.
    AdvertSucceeds = false;
    Tap(WindowCentre(icon));
    Frames(3);
    EXPECT_EQ(Adverts.size(), 1u);
    EXPECT_TRUE(gains.empty());
    EXPECT_EQ(Shown(bar), (std::vector<std::string>{CAdTrayOffer::OfferGuid}));

    AdvertSucceeds = true;
    // Tapped twice in a row to try for a double reward. Adverts then holds two entries, the failed
    // one from before and a single new one, so the second tap of this pair asked for nothing and
    // one gain was paid.
    Tap(WindowCentre(icon));
    Tap(WindowCentre(icon));
    Frames(3);
    EXPECT_EQ(Adverts,
              (std::vector<ServerData::EAdPlacement>{ServerData::EAdPlacement::TrayHcForAd, ServerData::EAdPlacement::TrayHcForAd}));
    ASSERT_EQ(gains.size(), 1u);
    ASSERT_EQ(gains[0].EntityParticles.size(), 1u);
    EXPECT_EQ(gains[0].EntityParticles[0].Entity->Id(), EValueEntity::HardCurrency);
    // The gain names the tapped icon as the place its particles come from.
    EXPECT_EQ(gains[0].EntityParticles[0].Source.Get(), &icon);
    // The paid offer is not ready again today, so the bar leaves the icon out.
    EXPECT_TRUE(Shown(bar).empty());
}

} // namespace TrayIconsBarTests
