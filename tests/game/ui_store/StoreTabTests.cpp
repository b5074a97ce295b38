/*
 * Drives the store tab of a loaded main menu with offers as the server would send them, and reads
 * the result back from the scene. Tests describe packs as SPackTerms; Pack turns these into offer
 * records and Serve hands the whole set to CUserOffers, after which the sections' cards are
 * compared by guid, picture and text. Most tests serve first and open the tab second. Nothing
 * moves on its own: Frames and Seconds advance the game, so a check made right after a signal sees
 * the state before any animation. The last two suites check the scroll and height arithmetic
 * without a scene.
 */
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Sprite.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/time/UnixTime.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/records/offers/ClientOfferDto.h"
#include "data/records/offers/OffersDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/offers/StandardOfferVisual.h"
#include "services/purchasing/Purchasing.h"
#include "game/clock/ServerTime.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/IOffer.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/offers/FreeOffer.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/perks/UserShopPerks.h"
#include "game/player/progress/UserProgress.h"
#include "game/sync/connection/ConnectionStatus.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "game/ui/markers/badges/UiMarker.h"
#include "game/ui/store/GoldPackOffer.h"
#include "game/ui/store/StaticPackOffers.h"
#include "game/ui/store/StoreContent.h"
#include "game/ui/store/StoreNoWifiContent.h"
#include "game/ui/store/UiRibbon.h"
#include "support/game/GameUiTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

using namespace Morvik;
using namespace Platform;
using ServerData::EInAppPrice;
using ServerData::EOfferPlacement;
using ServerData::EOfferRibbonType;
using ServerData::EOfferTag;
using ServerData::EValueEntity;
using PEntityDto = std::shared_ptr<ServerData::IValueEntityDto>;

// The defaults describe an offer that the gold section accepts: one reward of 100 hard currency,
// in a group, placed in the shop, without a purchase limit. A test therefore names just the terms
// it is about, and {.Guid = "Small"} alone is already a valid pack.
struct SPackTerms
{
    std::string Guid;
    EValueEntity Entity = EValueEntity::HardCurrency;
    int Count = 100;
    EOfferRibbonType Ribbon = EOfferRibbonType::None;
    bool Grouped = true;
    EOfferPlacement Placement = EOfferPlacement::Shop;
    // Left empty for no limit. Setting it, even to 1, keeps the offer out of the pack sections.
    std::optional<int> MaxBuyCount;
    // Rewards on top of the main one, 10 soft currency apiece: 1 here makes an offer of two
    // rewards.
    int ExtraRewards = 0;
    std::vector<EOfferTag> Tags;
};

// Price and group are the same for whatever pack is made, Usd5 and "Packs", so two packs differ
// only by what their terms say.
std::shared_ptr<ServerData::IClientOfferDto> Pack(const SPackTerms& terms)
{
    const auto visual = std::make_shared<ServerData::CStandardOfferVisualDto>(nullptr, "#000000", nullptr, std::nullopt, terms.Ribbon);
    std::vector<PEntityDto> rewards{std::make_shared<ServerData::CConsumableValueEntityDto>(terms.Entity, terms.Count)};
    for (int i = 0; i < terms.ExtraRewards; ++i)
    {
        rewards.push_back(std::make_shared<ServerData::CConsumableValueEntityDto>(EValueEntity::SoftCurrency, 10));
    }
    // Stays empty for an ungrouped offer, which is how the filter test gets one that must not
    // become a pack.
    std::optional<ServerData::COfferGroupDto> group;
    if (terms.Grouped)
    {
        group = ServerData::COfferGroupDto("Packs", 0);
    }
    return std::make_shared<ServerData::CDynamicOfferDto>(
        terms.Guid, std::make_shared<ServerData::CRealMoneyValueEntityDto>(EInAppPrice::Usd5), nullptr, rewards, "Analytics-" + terms.Guid,
        "", terms.Placement, ServerData::ETrayIcon::None, 0, std::nullopt, std::nullopt, terms.MaxBuyCount, false, group, visual,
        terms.Tags, std::nullopt);
}

/// The main menu with its store page and the player's offers from the server.
class CStoreTabTest : public GameUiTests::CGameUiTest
{
protected:
    // Leaves the main menu running with purchasing initialised but without opening the store, so
    // that a test can serve its offers first and then see the page open on them.
    CStoreTabTest()
    {
        LoadMainMenuScene();
        CompleteTutorialMission();
        LoadMode(std::make_shared<CMainMenuGameMode>());
        Resolve<Tessaro::IPurchasing>().Initialize();
        Seconds(0.5f);
    }

    CMainMenuHud& Hud() { return *Resolve<CGameModeHudManager>().GetHud<CMainMenuHud>(EGameMode::MainMenu); }
    CStoreContent& Store() { return *Hud().GetTabContent<CStoreContent>(EMainMenuHudTabId::Store); }
    // The path starts at the store page's own object and must exist, as the result is dereferenced
    // at once. The page is looked up anew on each call, so no reference to it is kept in the
    // fixture.
    CObject& Part(const std::string& path) { return *Store().Object().FindPath(path); }
    CStaticPackOffers& Section(const std::string& path) { return Part(path).RequireComponent<CStaticPackOffers>(); }
    // Replaces the earlier set instead of adding to it: serving "Other" after "Small" and "Large"
    // leaves only "Other". The two frames let an open page rebuild its cards before they are read.
    void Serve(const std::vector<SPackTerms>& packs)
    {
        std::vector<std::shared_ptr<ServerData::IClientOfferDto>> offers;
        for (const auto& terms : packs)
        {
            offers.push_back(Pack(terms));
        }
        Player.Get<CUserOffers>().ServerSetup(ServerData::COffersDto(std::move(offers), {}, std::nullopt), true);
        Frames(2);
    }
    void OpenStore() { OpenTab(EMainMenuHudTabId::Store); }
    void OpenTab(EMainMenuHudTabId tab)
    {
        Player.Bus.Send(COpenMainMenuTabCommandSignal(tab));
        Seconds(1.0f);
    }
    // Runs a single frame and no more, so that a test can still catch the owned count before it
    // starts to move.
    void Gain(EValueEntity entity, int count)
    {
        Player.Bus.Send(CEntitiesGainedSignal(ServerData::EEntityModificationSource{}, "",
                                              ServerData::CConsumableValueEntity::CreateNew(entity, count)));
        Frames(1);
    }
    // Keeps the order of the section's cards, so comparing with a list checks their order as well
    // as which packs are there.
    static std::vector<std::string> Guids(const CStaticPackOffers& section)
    {
        std::vector<std::string> guids;
        for (const auto& card : section.Cards())
        {
            guids.push_back(card->Offer()->Guid());
        }
        return guids;
    }
    // A picture without a sprite gives an empty name, so the comparison in the test fails with a
    // readable message instead of a crash on null.
    static std::string PictureOf(const CGoldPackOffer& card)
    {
        const auto& sprite = card.Object().FindPath("Card/Picture")->RequireComponent<OrvaneEngine::CUiComponentImage>().Sprite();
        return sprite ? sprite->Name() : std::string();
    }
};

TEST_F(CStoreTabTest, OnlyShopOffersOfOneRewardOfTheSectionsCurrencyInAGroupWithoutLimitBecomePacks)
{
    // The four offers to be refused each break one condition and keep the other defaults, so a
    // guid that turns up wrongly in the gold section points to the condition that failed.
    Serve({
        {.Guid = "Small", .Count = 100},
        {.Guid = "TwoRewards", .ExtraRewards = 1},
        {.Guid = "Limited", .MaxBuyCount = 1},
        {.Guid = "Ungrouped", .Grouped = false},
        {.Guid = "Everywhere", .Placement = EOfferPlacement::All},
        {.Guid = "Medium", .Count = 550, .Ribbon = EOfferRibbonType::MostPopular},
        {.Guid = "Cash", .Entity = EValueEntity::SoftCurrency, .Count = 8000},
        {.Guid = "Large", .Count = 1200, .Ribbon = EOfferRibbonType::BestValue},
    });
    OpenStore();

    auto& gold = Section("Scroll/Content/Gold");
    EXPECT_EQ(Guids(gold), (std::vector<std::string>{"Small", "Medium", "Large"}));
    EXPECT_EQ(Guids(Section("Scroll/Content/Cash")), std::vector<std::string>{"Cash"});
    EXPECT_TRUE(Guids(Section("Scroll/Content/SkipIts/Packs")).empty());

    // Each size has its own picture, the first paid pack the first one; the ribbons say what the server set.
    const auto& cards = gold.Cards();
    // The number follows the card's place in the row, not its amount: 100, 550 and 1200 take
    // pictures 1, 2 and 3.
    EXPECT_EQ(PictureOf(*cards[0]), "store/pack_gold_1");
    EXPECT_EQ(PictureOf(*cards[1]), "store/pack_gold_2");
    EXPECT_EQ(PictureOf(*cards[2]), "store/pack_gold_3");
    // Thousands are set apart by a space, so 1200 reads "1 200".
    EXPECT_EQ(cards[2]->ValueText().Text(), "1 200");
    EXPECT_FALSE(cards[0]->Object().RequireComponent<CUiRibbon>().IsShown());
    EXPECT_TRUE(cards[2]->Object().RequireComponent<CUiRibbon>().IsShown());
    EXPECT_EQ(cards[2]->Object().FindPath("Card/Ribbon/Text")->RequireComponent<OrvaneEngine::CUiComponentText>().Text(), "Best value");

    // The page keeps its own view of the offers by category, which must agree with the cards of
    // the sections.
    EXPECT_EQ(Store().GetGoldOffers().size(), 3u);
    EXPECT_TRUE(Store().HasGoldOffers());
    EXPECT_TRUE(Store().GetSkipItsOffers().empty());
    ExpectTextsFit(Store().Object());
}

TEST_F(CStoreTabTest, APacksPurchaseIsNamedForThePaymentSheetAsItsCardShowsIt)
{
    // Two packs of the same price share the store's product: only the card tells them apart.
    Serve({{.Guid = "Large", .Count = 1200}, {.Guid = "Cash", .Entity = EValueEntity::SoftCurrency, .Count = 8000}});
    OpenStore();
    // A purchase needs the server's clock and a connection. The clock is left alone if it already
    // runs.
    if (!Player.Get<CServerTime>().IsInitialized())
    {
        Player.Get<CServerTime>().Init(OrvaneEngine::CUnixTime::TimestampInMs());
    }
    Connection->NotifyServerReached();
    Connection->SetServerConnected();
    Frames(2);
    // The purchase asks for the processing screen, which this scene lacks; the empty handler
    // answers that task.
    Player.Bus.AddTaskHandler<CSetProcessingVisibleTask>([](const CSetProcessingVisibleTask&) {});
    // The list is shared with the subscription, which holds its own pointer to it, so the list
    // lives for as long as either of them does.
    auto named = std::make_shared<std::vector<std::string>>();
    Player.Bus.Subscribe<CPurchaseShownNameSignal>([named](const CPurchaseShownNameSignal& signal) { named->push_back(signal.Name); });
    for (const auto& [section, button] :
         {std::pair{"Scroll/Content/Gold", "Card/BuyGold"}, std::pair{"Scroll/Content/Cash", "Card/BuyCash"}})
    {
        // Taps the window at the button's centre instead of calling the button, so the card has to
        // be in view and uncovered. The half second lets one purchase run before the next tap.
        Tap(WindowCentre(*Section(section).Cards().front()->Object().FindPath(button)));
        Seconds(0.5f);
    }
    // Compares the whole list, so a name sent twice or in the wrong order fails too.
    EXPECT_EQ(*named, (std::vector<std::string>{"1 200 Gold", "8 000 Cash"}));
}

TEST_F(CStoreTabTest, AnABTestShowsOnlyThePacksOfItsVariantBesidesThoseOutsideTheTest)
{
    // A gold section of its own that runs the test on a remote key, beside the page's.
    auto& original = AddTemplate("store/ab_section", R"(name: AbSection
components:
  - {type: CRectTransform, fields: {sizeDelta: [1000, 584]}}
  - type: CStaticPackOffers
    fields: {targetEntityOffers: HardCurrency, category: Gold, template: "Template#CGoldPackOffer", offersHolder: "Cards#CRectTransform",
             hasAbTestVariants: true, abTestConfigKey: MissionRewardMultiplierVariant}
children:
  - name: Cards
    components: [{type: CRectTransform}]
  - name: Template
    active: false
    components:
      - {type: CRectTransform, fields: {sizeDelta: [320, 460]}}
      - type: CGoldPackOffer
        fields: {buyButton: "Template/Card/Buy#CUiBuyButton", valueText: "Template/Card/Amount/Value#CUiComponentText",
                 particleSource: "Template/Card/Picture#CRectTransform"}
    children:
      - {include: store/pack_card, name: Card}
)");
    auto& section = Resolve<OrvaneEngine::OrvaneFramework::COrvaneInstantiator>()
                        .Instantiate(original, &Part("Scroll/Content"))
                        .RequireComponent<CStaticPackOffers>();
    // Set after the section has been created, so the refresh below is what must pick up the
    // variant. With variant 2, "Plain" stays because it has no test tag, "Second" because its tag
    // matches, and "Other" goes because it belongs to variant 1.
    Player.Remote.Overrides[ERemoteConfigKey::MissionRewardMultiplierVariant] = "2";
    Serve({{.Guid = "Plain"},
           {.Guid = "Second", .Tags = {EOfferTag::AbTestVariant2}},
           {.Guid = "Other", .Tags = {EOfferTag::AbTestVariant1}},
           {.Guid = "TaggedLater", .Tags = {EOfferTag::StaticOffer, EOfferTag::AbTestVariant2}}});
    section.Refresh();
    // A pack in the test is judged by its first tag: one that puts its variant behind another tag is in no variant.
    EXPECT_EQ(Guids(section), (std::vector<std::string>{"Plain", "Second"}));
    EXPECT_EQ(Guids(Section("Scroll/Content/Gold")), (std::vector<std::string>{"Plain", "Second", "Other", "TaggedLater"}))
        << "the page's own sections run no test";
}

TEST_F(CStoreTabTest, ANewSetOfOffersRebuildsTheCardsAndAnEmptyOneLeavesNone)
{
    Serve({{.Guid = "Small"}, {.Guid = "Large", .Count = 1200}});
    OpenStore();
    EXPECT_EQ(Guids(Section("Scroll/Content/Gold")), (std::vector<std::string>{"Small", "Large"}));
    // Served with the page open and not reopened: the section has to follow the new set by itself
    // within the two frames of Serve.
    Serve({{.Guid = "Other", .Count = 300}});
    EXPECT_EQ(Guids(Section("Scroll/Content/Gold")), std::vector<std::string>{"Other"});
    Serve({});
    EXPECT_FALSE(Store().HasGoldOffers());
}

TEST_F(CStoreTabTest, TheTabsNewsBadgeIsNotDrawnAsItsImportantOne)
{
    // The store's button carries two badges, one for what waits to be taken (the free cash) and one for news (the
    // journey, new shop perks); seen together they must read as two kinds of call, not one shown twice.
    auto badgeAt = [this](const char* point) -> CUiMarker&
    {
        auto& holder = *Hud().Object().FindPath(std::string("TabBar/Buttons/Store/") + point);
        EXPECT_EQ(holder.ChildCount(), 1u) << point;
        return holder.Child(0).RequireComponent<CUiMarker>();
    };
    // Compares badges by the sprite of their disc, so tinting the same sprite in another colour
    // would not count as a difference.
    auto disc = [](const CUiMarker& marker) { return marker.Object().FindPath("Disc")->RequireComponent<CUiImage>().SpriteName(); };
    // Pinning the important badge to a known sprite first gives the comparison after it a fixed
    // side.
    EXPECT_EQ(disc(badgeAt("MarkerPoint")), "ui/button_red");
    EXPECT_NE(disc(badgeAt("NoticePoint")), disc(badgeAt("MarkerPoint")));
}

TEST_F(CStoreTabTest, TheFreeDailyCashComesFirstAndTheFirstPaidCashPackStillTakesTheFirstPicture)
{
    Player.Get<CUserProgress>().Tutorial().SetCompleted(ServerData::ETutorialType::WeaponUpgrade);
    Serve({{.Guid = "Roll", .Entity = EValueEntity::SoftCurrency, .Count = 8000},
           {.Guid = "Case", .Entity = EValueEntity::SoftCurrency, .Count = 45000}});
    OpenStore();
    auto& cash = Section("Scroll/Content/Cash");
    // Two packs are served and three offers counted: the third is the free one, which the game
    // adds itself. The assertion stops the test here, since the lines below rely on that card.
    ASSERT_EQ(cash.CountOffers(), 3);
    // Read from the holder's children and not from Cards(), because the place among the children
    // is what shows on the page.
    const auto* free = Part("Scroll/Content/Cash/Cards").Child(0).GetComponent<CSoftCurrencyPackOffer>();
    ASSERT_NE(free, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<CFreeOffer>(free->Offer()), nullptr) << "the free card stands first";
    EXPECT_EQ(PictureOf(*free), "store/free_cash");
    // Looked up by guid, so the free card's position in the list does not matter. "Roll" stands
    // second in the row yet takes picture 1, as the numbering counts paid packs only.
    for (const auto& card : cash.Cards())
    {
        if (card->Offer()->Guid() == "Roll")
        {
            EXPECT_EQ(PictureOf(*card), "store/pack_cash_1");
        }
        if (card->Offer()->Guid() == "Case")
        {
            EXPECT_EQ(PictureOf(*card), "store/pack_cash_2");
        }
    }

    // The free cash waits on the tab's badge, only while the HUD shows.
    EXPECT_EQ(Store().CountMarkers(), 1);
    DeactivateMode();
    EXPECT_EQ(Store().CountMarkers(), 0);
}

TEST_F(CStoreTabTest, TheSkipItsBlockCountsUpTheOwnedSkipItsAndFoldsAwayWithoutPacks)
{
    // Gained before the page opens; by the end of the second that OpenStore runs, the label has to
    // read 10.
    Gain(EValueEntity::SkipIts, 10);
    Serve({{.Guid = "Few", .Entity = EValueEntity::SkipIts, .Count = 5}, {.Guid = "Many", .Entity = EValueEntity::SkipIts, .Count = 40}});
    OpenStore();
    auto& block = Part("Scroll/Content/SkipIts");
    auto& count = Part("Scroll/Content/SkipIts/Owned/Count").RequireComponent<OrvaneEngine::CUiComponentText>();
    EXPECT_GT(block.RequireComponent<CRectTransform>().Rect().Size.y, 0);
    EXPECT_EQ(block.RequireComponent<CCanvasGroup>().Alpha(), 1);
    EXPECT_EQ(count.Text(), "10");

    // A gain counts up through the numbers between, after a moment.
    Gain(EValueEntity::SkipIts, 15);
    Seconds(0.05f);
    EXPECT_EQ(count.Text(), "10");
    // About 0.4 seconds after the gain the label must be on its way, strictly between 10 and 25;
    // by about 0.8 seconds it must have reached 10 + 15 = 25. Changing the count's delay or length
    // means moving these times along.
    Seconds(0.35f);
    const int between = std::stoi(count.Text());
    EXPECT_GT(between, 10);
    EXPECT_LT(between, 25);
    Seconds(0.4f);
    EXPECT_EQ(count.Text(), "25");

    // No skip-its pack on sale: the block takes no room and shows nothing.
    Serve({{.Guid = "Gold"}});
    // The fold is checked after the page has been left and opened again, not straight after
    // serving. The player still owns 25 skip-its here, so it is the lack of packs that folds the
    // block.
    OpenTab(EMainMenuHudTabId::Map);
    OpenStore();
    EXPECT_EQ(block.RequireComponent<CRectTransform>().Rect().Size.y, 0);
    EXPECT_EQ(block.RequireComponent<CCanvasGroup>().Alpha(), 0);
}

// Quitting the game while the count runs tears the page down, its label before the block that counts.
TEST_F(CStoreTabTest, QuittingWhileTheSkipItsCountRunsLeavesQuietly)
{
    Gain(EValueEntity::SkipIts, 10);
    Serve({{.Guid = "Few", .Entity = EValueEntity::SkipIts, .Count = 5}});
    OpenStore();
    Gain(EValueEntity::SkipIts, 15);
    // The same moment at which the test above finds the count halfway, so the unload falls in the
    // middle of it.
    Seconds(0.35f);
    Scenes.Unload(*Scene);
    // Nothing is compared: running on for a second gives a leftover step of the count the chance
    // to touch destroyed objects, and the test passes if none does.
    Seconds(1);
}

TEST_F(CStoreTabTest, TheGoToScrollsOnlyToThePackSectionsAndNeverPastTheEnd)
{
    Serve({{.Guid = "Gold"}, {.Guid = "Cash", .Entity = EValueEntity::SoftCurrency}, {.Guid = "Skip", .Entity = EValueEntity::SkipIts}});
    OpenStore();
    // Opened a second time the page has settled to its cards' heights.
    OpenTab(EMainMenuHudTabId::Map);
    OpenStore();
    CRectTransform& container = Store().ContainerOffers();
    // Starts the scroll without waiting on its task, lets half a second pass and returns where the
    // content came to rest. The value grows as the page moves down.
    auto scrollTo = [&](EStoreCategory category)
    {
        Store().ScrollToCategory(category).Forget();
        Seconds(0.5f);
        return container.AnchoredPosition().y;
    };
    const float gold = scrollTo(EStoreCategory::Gold);
    EXPECT_GT(gold, 0) << "the gold sits below the treasure steps and the special offers";
    const float cash = scrollTo(EStoreCategory::SoftCurrency);
    EXPECT_GT(cash, gold);
    // The view's top meets the section's top, as far as the page reaches.
    auto& cashRect = Part("Scroll/Content/Cash").RequireComponent<CRectTransform>();
    // The furthest the page can scroll: its height less the view's, or 0 when the page is shorter
    // than the view.
    const float end = std::max(container.Rect().Size.y - Store().RectTransform().Rect().Size.y, 0.0f);
    // The section's position is its lower edge, negative below the content's top, so adding the
    // height gives the upper edge: at -900 with height 600 that is -300, a scroll of 300.
    EXPECT_NEAR(cash, std::min(-(cashRect.Object().Transform().LocalPosition().y + cashRect.Rect().Size.y), end), 0.5f);
    EXPECT_NEAR(scrollTo(EStoreCategory::SkipIts), end, 0.5f);
    const float before = container.AnchoredPosition().y;
    // Compared exactly, because a category without a pack section must leave the content where it
    // was, not bring it close.
    EXPECT_EQ(scrollTo(EStoreCategory::ShopPerks), before);
    EXPECT_EQ(scrollTo(EStoreCategory::DynamicOffers), before);

    // A pulse of a section punches its buy buttons and leaves them at their size.
    Store().PulseButtonsCategory(EStoreCategory::Gold);
    // Reads the scale twice, while the pulse runs and once it is over. An exact return to 1
    // matters, as a remainder would add up over repeated pulses.
    auto& button = Section("Scroll/Content/Gold").Cards().front()->BuyButton().Object().Transform();
    Seconds(0.1f);
    EXPECT_NE(button.LocalScale(), vec3(1));
    Seconds(0.5f);
    EXPECT_EQ(button.LocalScale(), vec3(1));
}

TEST_F(CStoreTabTest, TheShopPerksShowOnceUnlockedAndTheirCardsOnlyWhileConnected)
{
    std::vector<std::string> tooltips;
    Player.Bus.Subscribe<OrvaneEngine::CSignalTooltip>([&tooltips](const OrvaneEngine::CSignalTooltip& signal)
                                                       { tooltips.push_back(signal.Content); });
    auto& section = Part("Scroll/Content/ShopPerks");
    EXPECT_FALSE(section.ActiveSelf()) << "the shipped unlock level keeps them out";

    Player.Remote.Overrides[ERemoteConfigKey::ShopPerksUnlockLevel] = "1";
    auto& campaign = Player.Get<CUserPlayModes>().GetCampaign();
    const auto& first = campaign.GetCurrentChapter()->GetCampaignMissions().front();
    campaign.CompleteMission(ServerData::EChapterId::Chapter1, first->Type(), first->Index());
    // Lowering the level and completing the first mission set the conditions; this signal makes
    // the section look at them. No frame runs before the check, so it has to react during the
    // send.
    Player.Bus.Send(CRemoteConfigFetchedSignal());
    EXPECT_TRUE(section.ActiveSelf());
    auto& shopPerks = Player.Get<CUserShopPerks>();
    // Checked before the page opens, so that the false at the end of the test shows that seeing
    // the section cleared the marker.
    EXPECT_TRUE(shopPerks.CanShowStoreTabMarker());
    OpenStore();

    // Offline: the panel in the cards' place, and a retry that finds no connection says so.
    auto& rect = section.RequireComponent<CRectTransform>();
    auto& panel = Part("Scroll/Content/ShopPerks/NoWifi").RequireComponent<CStoreNoWifiContent>();
    EXPECT_FALSE(Part("Scroll/Content/ShopPerks/Perks").ActiveSelf());
    EXPECT_TRUE(panel.IsVisible());
    // The section's height depends on what it shows: about 692.8 with the offline panel and 352
    // with the cards, so the content below it shifts when the connection changes.
    EXPECT_NEAR(rect.Rect().Size.y, 692.8f, 0.01f);
    panel.Retry();
    EXPECT_EQ(tooltips, std::vector<std::string>{"Dialog.NoInternetConnection"});

    // Connected: the two cards at once, each naming its bonus.
    if (!Player.Get<CServerTime>().IsInitialized())
    {
        Player.Get<CServerTime>().Init(OrvaneEngine::CUnixTime::TimestampInMs());
    }
    Connection->NotifyServerReached();
    Connection->SetServerConnected();
    // The page stays open: two frames after the connection is up, the cards must have taken the
    // panel's place without a new visit to the tab.
    Frames(2);
    EXPECT_TRUE(Part("Scroll/Content/ShopPerks/Perks").ActiveSelf());
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_EQ(rect.Rect().Size.y, 352);
    for (const char* card : {"Cash", "Gold"})
    {
        const auto& name =
            Part(std::string("Scroll/Content/ShopPerks/Perks/") + card + "/Card/Name").RequireComponent<OrvaneEngine::CUiComponentText>();
        EXPECT_TRUE(name.Text().starts_with("+")) << name.Text();
    }

    // Once the section has come into sight it is no longer news on the tab's button.
    EXPECT_FALSE(shopPerks.CanShowStoreTabMarker());
}

TEST(CStoreScrollTargetTest, ASectionComesToTheTopUnlessThatWouldScrollPastTheEnd)
{
    struct SCase
    {
        float Y, Height, Container, Viewport, Expected;
    };
    // The target is -(Y + Height), kept between 0 and Container - Viewport. The cases give 300 as
    // it is; 3200 cut to 4000 - 1500 = 2500; 400 cut to 0 because the page is shorter than the
    // view; and 0 for a section already at the top.
    for (const SCase& c : {SCase{-900, 600, 4000, 1500, 300}, SCase{-3800, 600, 4000, 1500, 2500}, SCase{-1000, 600, 1200, 1500, 0},
                           SCase{-600, 600, 4000, 1500, 0}})
    {
        EXPECT_EQ(CStoreContent::CategoryScrollTarget(c.Y, c.Height, c.Container, c.Viewport), c.Expected) << c.Y << " in " << c.Container;
    }
    // A special offer's card comes to the view's middle, as far as the page reaches.
    EXPECT_EQ(CStoreContent::SpecialEntityScrollTarget(1000, 4000, 1500), 250);
    EXPECT_EQ(CStoreContent::SpecialEntityScrollTarget(300, 4000, 1500), 0);
    EXPECT_EQ(CStoreContent::SpecialEntityScrollTarget(3900, 4000, 1500), 2500);
}

TEST(CStaticPackOffersTest, TheSectionIsAsTallAsTheRowsItsCardsFill)
{
    // Five cards three to a row: two rows, with the padding and one spacing between them.
    EXPECT_EQ(CStaticPackOffers::GridHeight(5, 1000, 0, 104, vec2(320, 460), vec2(20, 24)), 2 * 460 + 104 + 24);
    // A single full row has no spacing to add: 460 + 104 = 564. A rounding slip that opened a
    // second row for exactly three cards would show here.
    EXPECT_EQ(CStaticPackOffers::GridHeight(3, 1000, 0, 104, vec2(320, 460), vec2(20, 24)), 460 + 104);
    // Too narrow for one column still lays them one to a row.
    EXPECT_EQ(CStaticPackOffers::GridHeight(2, 100, 0, 0, vec2(320, 460), vec2(20, 24)), 2 * 460 + 24);
}

} // namespace
