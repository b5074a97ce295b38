/*
 * Drives the two pop-ups that offer skip-its packs before an advert, from the opening signal
 * through the purchase or exit to the advert's outcome. The fixture serves offers to the player,
 * opens a pop-up with a success and a failure callback, and answers the advert request itself.
 * What happened is read back from shared records: the offers announced, the adverts requested and
 * the callbacks run. These records grow over a whole test, so a test that opens a pop-up more than
 * once either clears them or counts on the running total. Offers have to be served before a pop-up
 * is opened, and the main menu has to be entered first wherever store packs are expected.
 */
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/records/offers/ClientOfferDto.h"
#include "data/records/offers/OffersDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/values/EAdPlacement.h"
#include "data/values/offers/StandardOfferVisual.h"
#include "services/ads/AdTypes.h"
#include "services/purchasing/Purchasing.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/IOffer.h"
#include "game/player/offers/FreeOffer.h"
#include "game/player/offers/UserOffers.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/skipits/SkipItsPopUpMenu.h"
#include "game/ui/skipits/SkipItsTiredPopUpMenu.h"
#include "game/ui/store/GoldPackOffer.h"
#include "game/ui/store/UiRibbon.h"
#include "support/SpriteFiles.h"
#include "support/game/GameUiTest.h"

namespace SkipItsPopUpsTests
{

using namespace GameUiTests;
using ServerData::EOfferPlacement;
using ServerData::EOfferTag;
using ServerData::EValueEntity;

namespace
{

/// A skip-its offer as the server sends it; by default a store pack: one reward, grouped, unlimited, in the shop.
struct SPack
{
    std::string Guid;
    int Count = 5;
    // Order matters when there are several tags, since a big pack carries its price variant in
    // front of this one.
    std::vector<EOfferTag> Tags{EOfferTag::SkipItsPack};
    EOfferPlacement Placement = EOfferPlacement::Shop;
    // Empty means no limit, which a pack needs in order to count as a store pack for the tired
    // pop-up.
    std::optional<int> MaxBuyCount;
    bool Grouped = true;
    EValueEntity Entity = EValueEntity::SkipIts;
    // Each one adds a hard currency reward of 10 behind the main reward, which turns the pack into
    // a bundle.
    int ExtraRewards = 0;
};

// Builds the full offer record from the few properties the tests vary. The price, the visual and
// the ribbon are the same for each pack, so differences between two offers come from SPack alone.
std::shared_ptr<ServerData::IClientOfferDto> Dto(const SPack& pack)
{
    const auto visual = std::make_shared<ServerData::CStandardOfferVisualDto>(nullptr, "#23395B", nullptr, std::nullopt,
                                                                              ServerData::EOfferRibbonType::BestValue);
    std::vector<std::shared_ptr<ServerData::IValueEntityDto>> rewards{
        std::make_shared<ServerData::CConsumableValueEntityDto>(pack.Entity, pack.Count)};
    for (int i = 0; i < pack.ExtraRewards; ++i)
    {
        rewards.push_back(std::make_shared<ServerData::CConsumableValueEntityDto>(EValueEntity::HardCurrency, 10));
    }
    // Stays empty for a loose pack. The tired pop-up tells store packs from loose ones by the
    // presence of a group, so an empty group is not the same as a group with a default name.
    std::optional<ServerData::COfferGroupDto> group;
    if (pack.Grouped)
    {
        group = ServerData::COfferGroupDto("SkipItsPacks", 0);
    }
    return std::make_shared<ServerData::CDynamicOfferDto>(
        pack.Guid, std::make_shared<ServerData::CRealMoneyValueEntityDto>(ServerData::EInAppPrice::Usd5), nullptr, rewards,
        "Analytics-" + pack.Guid, "", pack.Placement, ServerData::ETrayIcon::None, 0, std::nullopt, pack.MaxBuyCount, pack.MaxBuyCount,
        false, group, visual, pack.Tags, std::nullopt);
}

/// The big packs of the pop-up: sold by it alone, their first tag naming their price variant.
SPack BigPack(const std::string& guid, EOfferTag variant, int count)
{
    // The limit of 5, the missing group and the placement None keep such a pack out of the tired
    // pop-up, so tests can serve it together with store packs without gaining a card.
    return SPack{.Guid = guid,
                 .Count = count,
                 .Tags = {variant, EOfferTag::SkipItsPack},
                 .Placement = EOfferPlacement::None,
                 .MaxBuyCount = 5,
                 .Grouped = false};
}

// Takes the answer by value, so the coroutine keeps its own copy and a later change of
// AdvertSucceeds cannot alter a request already answered.
Platform::CTask<CPlayAdResponse> AnswerAd(bool success)
{
    co_return CPlayAdResponse(success);
}

// The order is part of the expectations: the special pop-up shows Few in its small slot, and the
// tired one lists its cards in this order.
std::vector<SPack> StorePacks()
{
    return {SPack{.Guid = "Few", .Count = 5}, SPack{.Guid = "Pile", .Count = 15}, SPack{.Guid = "Crate", .Count = 40}};
}

// Holds the scene, the offers and the records for both pop-ups. The constructor stops short of the
// main menu, because some tests need the state of a mission played before that menu, and its
// store, ever existed.
class CSkipItsPopUpsTest : public CGameUiTest
{
protected:
    CSkipItsPopUpsTest()
    {
        const std::string sprites = ContentPath("layouts");
        TestSupport::AddSpriteFile(Ui.Sprites(), "offers/card", sprites + "/store/sprites/offer_card.svg", Platform::vec4(32));
        TestSupport::AddSpriteFile(Ui.Sprites(), "offers/glow", sprites + "/store/sprites/offer_glow.svg", Platform::vec4(0));
        for (const char* sprite : {"badge", "special_pack"})
        {
            TestSupport::AddSpriteFile(Ui.Sprites(), std::string("skipits/") + sprite, sprites + "/skipits/sprites/" + sprite + ".svg",
                                       Platform::vec4(0));
        }
        AddMenuLayout(EMenuId::SkipItsPopUpMenu, "skipits/skip_its_pop_up_menu");
        AddMenuLayout(EMenuId::SkipItsTiredPopUpMenu, "skipits/skip_its_tired_pop_up_menu");
        LoadMainMenuScene();
        Resolve<Tessaro::IPurchasing>().Initialize();
        // Keeps the guids in the order in which the pop-up announces its offers. Entries are
        // appended, so a second opening adds to the first unless the test clears the list.
        Player.Bus.Subscribe<CShowPopUpOffersSignal>(
            [this](const CShowPopUpOffersSignal& signal)
            {
                for (const auto& offer : signal.Offers)
                {
                    Shown.push_back(offer->Guid());
                }
            });
        // Takes the place of the advert service. The placement is noted before the answer is
        // given, so failed adverts are counted as well, and AdvertSucceeds is read at the moment
        // of the request.
        Player.Bus.AddAsyncTaskHandler<CPlayAdRequest, CPlayAdResponse>(
            [this](const CPlayAdRequest& request, Platform::CCancellationToken)
            {
                Adverts.push_back(request.Placement);
                return AnswerAd(AdvertSucceeds);
            });
        Seconds(0.5f);
    }
    // Completes the tutorial mission before loading the mode. Until a test calls this there is no
    // main menu HUD, and therefore no store for the pop-ups to take packs from.
    void EnterMainMenu()
    {
        CompleteTutorialMission();
        LoadMode(std::make_shared<CMainMenuGameMode>());
        Seconds(0.5f);
    }
    // Replaces what was served before rather than adding to it: serving only a big pack after the
    // store packs leaves the small slot without an offer.
    void Serve(const std::vector<SPack>& packs)
    {
        std::vector<std::shared_ptr<ServerData::IClientOfferDto>> offers;
        for (const auto& pack : packs)
        {
            offers.push_back(Dto(pack));
        }
        Player.Get<CUserOffers>().ServerSetup(ServerData::COffersDto(std::move(offers), {}, std::nullopt), true);
        Frames(2);
    }
    // Opens the pop-up by the signal that carries the advert to play afterwards and its two
    // callbacks. The two seconds cover the opening animation, and also the advert when the pop-up
    // has nothing to sell and steps aside.
    void OpenSpecial()
    {
        Player.Bus.Send(COpenSkipItsSpecialPackMenuSignal(
            ServerData::EAdPlacement::MissionResultMultiplier, Tessaro::EAdUnit::Rewarded, [this] { ++Successes; },
            [this] { ++Failures; }));
        Seconds(2);
    }
    void OpenTired()
    {
        Player.Bus.Send(COpenSkipItsTiredPackMenuSignal(
            ServerData::EAdPlacement::MissionResultMultiplier, Tessaro::EAdUnit::Rewarded, [this] { ++Successes; },
            [this] { ++Failures; }));
        Seconds(2);
    }
    bool IsOpen(EMenuId id) { return Find<Morvik::CMenuManager>().IsMenuActive(id); }
    CSkipItsPopUpMenu& Special() { return Find<CSkipItsPopUpMenu>(); }
    CSkipItsTiredPopUpMenu& Tired() { return Find<CSkipItsTiredPopUpMenu>(); }
    // Looks at the whole chain of parents, so a slot inside a hidden parent counts as hidden too.
    static bool SlotShown(const SSkipItsOfferContent& slot) { return slot.Visual.RectTransform().Object().ActiveInHierarchy(); }
    static std::string Amount(const SSkipItsOfferContent& slot) { return slot.AmountText->Text(); }
    // Joins guid and label, as in "Few 5", so one comparison covers which offer a card holds, what
    // it prints and the order of the cards. The label here is the bare number, unlike the "x5" of
    // the special pop-up.
    std::vector<std::string> CardTexts()
    {
        std::vector<std::string> texts;
        for (auto* card : Tired().GetActivePacks())
        {
            texts.push_back(card->Offer()->Guid() + " " + card->ValueText().Text());
        }
        return texts;
    }

    std::vector<std::string> Shown;
    std::vector<ServerData::EAdPlacement> Adverts;
    bool AdvertSucceeds = true;
    int Successes = 0;
    int Failures = 0;
};

} // namespace

TEST_F(CSkipItsPopUpsTest, TheSpecialPackShowsTheStoresSmallPackBesideTheBigPackOfThePriceVariant)
{
    EnterMainMenu();
    auto packs = StorePacks();
    // Served ahead of BigZero on purpose of order: a menu that took the first big pack it met
    // would show BigTwo for variant 0 and fail the first round.
    packs.push_back(BigPack("BigTwo", EOfferTag::AbTestVariant2, 80));
    packs.push_back(BigPack("BigZero", EOfferTag::AbTestVariant0, 30));
    Serve(packs);
    // As over a mission's result, which stops the game's clock: the pop-up comes in all the same.
    Player.Scheduler.SetTimeScale(0);

    for (const auto& [variant, guid, amount] : {std::tuple{"0", "BigZero", "x30"}, std::tuple{"2", "BigTwo", "x80"}})
    {
        // The variant is changed between two openings of the same menu, so the big pack has to be
        // chosen anew at each opening and not remembered from the first.
        Player.Remote.Overrides[ERemoteConfigKey::SkipItsPrice] = variant;
        Shown.clear();
        OpenSpecial();
        ASSERT_TRUE(IsOpen(EMenuId::SkipItsPopUpMenu));
        const auto& menu = Special();
        EXPECT_TRUE(SlotShown(menu.SmallOffer()) && SlotShown(menu.BigOffer()));
        EXPECT_EQ(Amount(menu.SmallOffer()), "x5");
        EXPECT_EQ(Amount(menu.BigOffer()), amount);
        // Both offers are announced, the small one first, and the big pack of the other variant is
        // not.
        EXPECT_EQ(Shown, (std::vector<std::string>{"Few", guid}));
        EXPECT_TRUE(Special().Object().FindPath("Table/Packs/Big")->RequireComponent<CUiRibbon>().IsShown());
        // Shown in full once the animation ran, on one line.
        EXPECT_FLOAT_EQ(menu.BigOffer().Visual.CanvasGroup().Alpha(), 1);
        EXPECT_FLOAT_EQ(menu.SmallOffer().Visual.RectTransform().AnchoredPosition().y, CSkipItsPopUpMenu::SmallSlotShownY);
        EXPECT_FLOAT_EQ(menu.BigOffer().Visual.RectTransform().AnchoredPosition().y, CSkipItsPopUpMenu::BigSlotShownY);
        // Anchored positions are relative to each slot's own anchors and cannot show that the two
        // stand level, so the centres are compared in window coordinates, within 1.
        EXPECT_NEAR(WindowCentre(menu.SmallOffer().Visual.RectTransform().Object()).y,
                    WindowCentre(menu.BigOffer().Visual.RectTransform().Object()).y, 1);
        ExpectTextsFit(Special().Object());
        Shot(std::string("skipits_special_") + variant);
        Special().CloseThisMenu();
        Seconds(1);
    }
    // Puts the clock back, since it stood still through both rounds.
    Player.Scheduler.SetTimeScale(1);
}

TEST_F(CSkipItsPopUpsTest, WithoutAStorePackTheSmallSlotIsLeftOutAndTheBigPackAndTheAdvertStay)
{
    // A mission before the main menu was ever shown, which has no store, then the store without skip-its packs.
    for (const bool mainMenu : {false, true})
    {
        SCOPED_TRACE(mainMenu);
        if (mainMenu)
        {
            EnterMainMenu();
        }
        Serve({BigPack("BigZero", EOfferTag::AbTestVariant0, 30)});
        // Cleared for each round, so the single advert and the single success below belong to this
        // opening alone.
        Adverts.clear();
        Successes = 0;
        OpenSpecial();
        ASSERT_TRUE(IsOpen(EMenuId::SkipItsPopUpMenu));
        EXPECT_FALSE(SlotShown(Special().SmallOffer()));
        EXPECT_TRUE(SlotShown(Special().BigOffer()));
        EXPECT_EQ(Amount(Special().BigOffer()), "x30");
        // Alone, it stands in the middle of the pop-up rather than in the right half of an empty row.
        EXPECT_NEAR(WindowCentre(Special().BigOffer().Visual.RectTransform().Object()).x, WindowWidth / 2.0f, 1);
        Special().CloseThisMenu();
        Seconds(1);
        // Closing the menu directly, without a button, also counts as leaving it, so the advert
        // still plays.
        EXPECT_EQ(Adverts.size(), 1u);
        EXPECT_EQ(Successes, 1);
        if (!mainMenu)
        {
            // Looking for store packs must not create the main menu HUD as a side effect. The
            // lookup used here reads the cache only, so the check does not create it either.
            EXPECT_EQ(Resolve<CGameModeHudManager>().TryGetCachedHud(EGameMode::MainMenu), nullptr);
        }
    }
    // With a store pack again, the two share the row once more.
    auto packs = StorePacks();
    packs.push_back(BigPack("BigZero", EOfferTag::AbTestVariant0, 30));
    Serve(packs);
    OpenSpecial();
    // The margin of 50 on both sides proves that the slots moved apart again, since a slot still
    // centred from the previous opening would miss it.
    EXPECT_LT(WindowCentre(Special().SmallOffer().Visual.RectTransform().Object()).x, WindowWidth / 2.0f - 50);
    EXPECT_GT(WindowCentre(Special().BigOffer().Visual.RectTransform().Object()).x, WindowWidth / 2.0f + 50);
}

TEST_F(CSkipItsPopUpsTest, ABigPackMissingForTheVariantIsLoggedAndTheAdvertStillFollows)
{
    EnterMainMenu();
    auto packs = StorePacks();
    packs.push_back(BigPack("BigZero", EOfferTag::AbTestVariant0, 30));
    Serve(packs);
    // No pack was served with this variant, so the search for the big pack comes up empty while
    // the small one is still found.
    Player.Remote.Overrides[ERemoteConfigKey::SkipItsPrice] = "3";
    OpenSpecial();
    EXPECT_EQ(Errors.Count("Offer with tag SkipItsPack and variant 3 not found!"), 1);
    // The error is expected, so it is taken out of the log once it has been counted.
    Errors.Forget("Offer with tag SkipItsPack and variant 3 not found!");
    // The small pack still sells; a slot that never held a pack is not shown empty.
    EXPECT_TRUE(SlotShown(Special().SmallOffer()));
    EXPECT_FALSE(SlotShown(Special().BigOffer()));
    EXPECT_EQ(Shown, std::vector<std::string>{"Few"});
    Special().CloseThisMenu();
    Seconds(1);
    EXPECT_EQ(Adverts.size(), 1u);

    // Without the small pack too there is nothing to sell: the pop-up steps aside and the advert plays at once.
    Serve({BigPack("BigZero", EOfferTag::AbTestVariant0, 30)});
    OpenSpecial();
    // The second opening searches for the same variant again and logs the same error anew.
    Errors.Forget("Offer with tag SkipItsPack and variant 3 not found!");
    EXPECT_FALSE(IsOpen(EMenuId::SkipItsPopUpMenu));
    EXPECT_EQ(Adverts.size(), 2u);
    // One success comes from closing the first pop-up and one from the second, which never stayed
    // open.
    EXPECT_EQ(Successes, 2);
}

TEST_F(CSkipItsPopUpsTest, LeavingEitherPopUpPlaysTheAdvertOnceAndRunsTheOutcomeOfTheClickedButton)
{
    EnterMainMenu();
    auto packs = StorePacks();
    packs.push_back(BigPack("BigZero", EOfferTag::AbTestVariant0, 30));
    Serve(packs);
    // Runs four combinations, two outcomes for each of two pop-ups, in one scene. The records are
    // reset in each, so a callback left over from the previous pop-up would show up as a wrong
    // count.
    for (const bool succeeds : {true, false})
    {
        for (const EMenuId menu : {EMenuId::SkipItsPopUpMenu, EMenuId::SkipItsTiredPopUpMenu})
        {
            SCOPED_TRACE(testing::Message() << succeeds << " " << static_cast<int>(menu));
            AdvertSucceeds = succeeds;
            Adverts.clear();
            Successes = Failures = 0;
            menu == EMenuId::SkipItsPopUpMenu ? OpenSpecial() : OpenTired();
            ASSERT_TRUE(IsOpen(menu));
            EXPECT_TRUE(Adverts.empty()) << "no advert while the pop-up stands";
            // Out by the button the layout wires: the special pack's miss-out, the tired pack's skip.
            auto& root = menu == EMenuId::SkipItsPopUpMenu ? Special().Object() : Tired().Object();
            Tap(WindowCentre(*root.FindPath(menu == EMenuId::SkipItsPopUpMenu ? "Table/MissOut/SkipItsMissOut" : "Table/SkipItsSkip")));
            Seconds(1);
            EXPECT_FALSE(IsOpen(menu));
            // Compares the whole list, so it checks the placement passed in at opening and also
            // that the advert was requested just once.
            EXPECT_EQ(Adverts, std::vector<ServerData::EAdPlacement>{ServerData::EAdPlacement::MissionResultMultiplier});
            EXPECT_EQ(Successes, succeeds ? 1 : 0);
            EXPECT_EQ(Failures, succeeds ? 0 : 1);

            // Opened again by its id alone, with no advert of its own: the last one is not played or paid again.
            Player.Bus.Send(COpenMenuSignal(menu));
            Seconds(1);
            Player.Bus.Send(CCloseMenuSignal(menu));
            Seconds(1);
            EXPECT_EQ(Adverts.size(), 1u);
            // The sum works for both outcomes: whichever callback ran for the tapped button,
            // neither has run a second time.
            EXPECT_EQ(Successes + Failures, 1);
        }
    }
}

TEST_F(CSkipItsPopUpsTest, BuyingAPackClosesThePopUpAndTheAdvertFollows)
{
    EnterMainMenu();
    Player.Bus.AddTaskHandler<CSetProcessingVisibleTask>([](const CSetProcessingVisibleTask&) {});
    Connection->NotifyServerReached();
    Connection->SetServerConnected();
    auto packs = StorePacks();
    packs.push_back(BigPack("BigZero", EOfferTag::AbTestVariant0, 30));
    Serve(packs);

    OpenSpecial();
    Tap(WindowCentre(Special().BigOffer().BuyButton->Object()));
    Seconds(2);
    EXPECT_FALSE(IsOpen(EMenuId::SkipItsPopUpMenu));
    // The 30 come from BigZero, the big pack shown while the price variant is not overridden.
    EXPECT_EQ(Player.Count(EValueEntity::SkipIts), 30);
    EXPECT_EQ(Adverts.size(), 1u);
    EXPECT_EQ(Successes, 1);

    OpenTired();
    // Guards the index used in the next line, where card 1 is Pile with its 15.
    ASSERT_EQ(CardTexts().size(), 3u);
    Tap(WindowCentre(Tired().GetActivePacks()[1]->BuyButton().Object()));
    Seconds(2);
    EXPECT_FALSE(IsOpen(EMenuId::SkipItsTiredPopUpMenu));
    // Adds up both purchases: 30 from the big pack and 15 from Pile.
    EXPECT_EQ(Player.Count(EValueEntity::SkipIts), 45);
    EXPECT_EQ(Adverts.size(), 2u);
    EXPECT_EQ(Successes, 2);
}

TEST_F(CSkipItsPopUpsTest, TheTiredPackShowsTheStoresPacksOnAsManyCardsAsItHas)
{
    EnterMainMenu();
    auto packs = StorePacks();
    // A fourth pack that passes as a store pack. The pop-up has three cards, so Heap is left out
    // without an error and is not announced either.
    packs.push_back(SPack{.Guid = "Heap", .Count = 90});
    packs.push_back(BigPack("BigZero", EOfferTag::AbTestVariant0, 30));
    Serve(packs);
    // The clock is stopped just for the opening. The full alpha checked below shows that the
    // animation does not depend on the game's time scale.
    Player.Scheduler.SetTimeScale(0);
    OpenTired();
    Player.Scheduler.SetTimeScale(1);
    ASSERT_TRUE(IsOpen(EMenuId::SkipItsTiredPopUpMenu));
    EXPECT_EQ(CardTexts(), (std::vector<std::string>{"Few 5", "Pile 15", "Crate 40"}));
    EXPECT_EQ(Shown, (std::vector<std::string>{"Few", "Pile", "Crate"}));
    EXPECT_FLOAT_EQ(Tired().Object().FindPath("Table")->RequireComponent<Platform::CCanvasGroup>().Alpha(), 1);
    EXPECT_TRUE(Tired().Object().FindPath("Table/Title")->ActiveSelf());
    ExpectTextsFit(Tired().Object());
    Shot("skipits_tired");
}

TEST_F(CSkipItsPopUpsTest, TheTiredPackTakesOnlyPaidGroupedUnlimitedShopPacksOfSkipItsAlone)
{
    // Each refused pack differs from the accepted one in a single property, so a failing row names
    // the rule that broke. Placement All is refused as well: the shop has to be the exact
    // placement, not just one of several.
    const std::vector<std::pair<SPack, bool>> cases = {
        {SPack{.Guid = "Pack"}, true},
        {SPack{.Guid = "Limited", .MaxBuyCount = 3}, false},
        {SPack{.Guid = "Bundle", .ExtraRewards = 1}, false},
        {SPack{.Guid = "Loose", .Grouped = false}, false},
        {SPack{.Guid = "Everywhere", .Placement = EOfferPlacement::All}, false},
        {SPack{.Guid = "PopUp", .Placement = EOfferPlacement::Popup}, false},
        {SPack{.Guid = "Gold", .Entity = EValueEntity::HardCurrency}, false},
    };
    std::vector<SPack> packs;
    for (const auto& [pack, taken] : cases)
    {
        packs.push_back(pack);
    }
    Serve(packs);
    for (const auto& [pack, taken] : cases)
    {
        EXPECT_EQ(CSkipItsTiredPopUpMenu::IsTiredPackOffer(Player.Get<CUserOffers>().GetOffer(pack.Guid)), taken) << pack.Guid;
    }
    // A free offer has no price to pay, so it is refused whatever else it holds.
    EXPECT_FALSE(CSkipItsTiredPopUpMenu::IsTiredPackOffer(Player.Get<CUserOffers>().GetFreeOffers().front()));
}

TEST_F(CSkipItsPopUpsTest, WithNoPackToShowTheTiredPackStepsAsideForTheAdvertAndMakesNoMainMenuHud)
{
    // A mission before the main menu was ever shown: there is no store to take packs from.
    Serve(StorePacks());
    OpenTired();
    EXPECT_FALSE(IsOpen(EMenuId::SkipItsTiredPopUpMenu));
    EXPECT_EQ(Adverts.size(), 1u);
    // Stepping aside runs the same success callback as leaving by a button, so the caller need not
    // know that no pop-up appeared.
    EXPECT_EQ(Successes, 1);
    EXPECT_EQ(Resolve<CGameModeHudManager>().TryGetCachedHud(EGameMode::MainMenu), nullptr);

    // The main menu's store, once made and holding packs, fills the cards at the next opening.
    EnterMainMenu();
    // Now the store exists but is empty, which has to end the same way as having no store at all.
    Serve({});
    Adverts.clear();
    OpenTired();
    EXPECT_FALSE(IsOpen(EMenuId::SkipItsTiredPopUpMenu));
    EXPECT_EQ(Adverts.size(), 1u);
    Serve(StorePacks());
    OpenTired();
    EXPECT_TRUE(IsOpen(EMenuId::SkipItsTiredPopUpMenu));
    EXPECT_EQ(CardTexts().size(), 3u);
}

} // namespace SkipItsPopUpsTests
