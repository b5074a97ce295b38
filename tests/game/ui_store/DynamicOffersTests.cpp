/*
 * Checks the cards that the store makes for the player's special offers: which offers get a card,
 * when a card shows or hides, what it prints and what flies from it after a purchase. Offers are
 * added to the player first, then the store section builds cards from them, and most later
 * changes, such as a switch or a used-up buy, reach a card through a refresh of the section.
 * Remote switches, owned entities and the clock are the inputs that tests alter between refreshes.
 * Purchases go through the card's own button, and their effects are read from the player's
 * holdings and from signals on the bus.
 */
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/events/ChildEventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/SubscriptionValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/values/store/ESubscription.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/tutorial/ITutorialRectsProvider.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/purchases/PremiumSubscription.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/mainmenu/MainMenuHudTabId.h"
#include "game/ui/particles/WeaponParticleElement.h"
#include "game/ui/store/OfferRemainingTimer.h"
#include "game/ui/store/StoreBankBundleOffer.h"
#include "game/ui/store/StoreDynamicOfferNoAds.h"
#include "game/ui/store/StoreDynamicOfferSubscription.h"
#include "game/ui/store/WeaponStoreOffer.h"
#include "game/ui/widgets/MorvikCountdown.h"
#include "StoreOffersFixture.h"

namespace StoreOffersTests
{

TEST_F(CStoreOffersTest, EachListableOfferGetsOneCardAfterTheAnchorInTheOrderOfThePlayersOffers)
{
    // Seven offers go in and four cards come out. This one names no tag, PopUpOnly is placed
    // outside the store and SoldOut has no buys left, so these three are passed over without
    // leaving a gap.
    AddOffer({.Guid = "Plain", .Rewards = {Amount(EValueEntity::HardCurrency, 10)}});
    AddWeaponOffer("RifleA");
    AddNoAds();
    AddOffer({.Guid = "PopUpOnly", .Tags = {EOfferTag::NoAdsPack}, .Placement = EOfferPlacement::Popup});
    AddOffer({.Guid = "SoldOut", .Tags = {EOfferTag::WeaponOffer}, .Remaining = 0});
    AddBankBundle({Amount(EValueEntity::HardCurrency, 600)});
    AddWeaponOffer("RifleB");
    auto& section = LoadStore();

    std::vector<std::string> guids;
    for (IStoreOffer* card : section.GetOffers())
    {
        guids.push_back(card->Offer()->Guid());
    }
    EXPECT_EQ(guids, (std::vector<std::string>{"RifleA", "NoAds", "Bank", "RifleB"}));
    const auto& cards = section.Cards();
    // The anchor marks where the cards begin among its siblings: the first card sits at anchor + 1
    // and the fourth at anchor + 4, so layout order follows offer order.
    const std::size_t anchor = section.Object().FindPath("Anchor")->SiblingIndex();
    for (std::size_t i = 0; i < cards.size(); ++i)
    {
        EXPECT_EQ(cards[i]->Object().SiblingIndex(), anchor + 1 + i) << guids[i];
    }
    // The last card belongs to RifleB, so the kind of card has to follow its own offer and not the
    // bank bundle before it.
    EXPECT_NE(dynamic_cast<CWeaponStoreOffer*>(cards[3].Get()), nullptr);

    // A refresh keeps the cards it has and adds one for a new offer, in its place.
    AddOffer({.Guid = "Late", .Tags = {EOfferTag::NoAdsPack}});
    section.Refresh();
    ASSERT_EQ(section.Cards().size(), 5u);
    EXPECT_EQ(section.Cards()[4]->Offer()->Guid(), "Late");
    EXPECT_EQ(section.Cards()[0].Get(), cards[0].Get());

    EXPECT_EQ(section.TryGetOfferByEntity(RifleEntity(OfferedRifle)), section.GetOffers()[0]);
    EXPECT_EQ(section.TryGetOfferByEntity(EValueEntity::SkipIts), nullptr);
    // Taken before clearing, because afterwards the list is empty and there is no other way to ask
    // whether the object was destroyed.
    CObject& first = section.Cards()[0]->Object();
    section.ClearAll();
    EXPECT_TRUE(section.Cards().empty());
    EXPECT_FALSE(first.IsAlive());
    // The cards' parts let go of what they listened to with them: a rebuild leaves as many listeners as before.
    Frames(2);
    auto& bus = dynamic_cast<OrvaneEngine::CEventBusBase&>(Resolve<OrvaneEngine::IEventBus>());
    // Counted with no cards left and after two frames, so the number is the baseline that a full
    // build and clear has to return to.
    const std::size_t listeners = bus.SubscriberCount(typeid(CEntityChangedSignal));
    section.Refresh();
    // Without this the test could pass for the wrong reason: if no cards were built, the count of
    // listeners would not change either.
    ASSERT_EQ(section.Cards().size(), 5u);
    section.ClearAll();
    Frames(2);
    EXPECT_EQ(bus.SubscriberCount(typeid(CEntityChangedSignal)), listeners);
}

TEST_F(CStoreOffersTest, NoCardIsMadeBeforeTheStoreIsReadyToSell)
{
    // The offer is there before the store loads, so the empty section below is due to purchasing
    // not being ready and not to a lack of offers.
    AddNoAds();
    auto& section = LoadStore(false);
    EXPECT_TRUE(section.Cards().empty());
    ReadyPurchasing();
    // The section is refreshed by hand once purchasing is ready, and the card held back earlier is
    // made then.
    section.Refresh();
    EXPECT_EQ(section.Cards().size(), 1u);
}

TEST_F(CStoreOffersTest, TheNoAdsCardShowsWhileTheSwitchOffersItAndThePlayerSeesAdvertsAndGoesOnceBought)
{
    AddNoAds();
    std::vector<CRewardWithVisualSource> flown;
    // Collects the rewards that are to fly, from all gains of the test, so an empty list later
    // proves that nothing flew at all.
    Player.Bus.Subscribe<CEntitiesGainedSignal>(
        [&flown](const CEntitiesGainedSignal& signal)
        { flown.insert(flown.end(), signal.EntityParticles.begin(), signal.EntityParticles.end()); });
    auto& section = LoadStore();
    auto& card = Card<CStoreDynamicOfferNoAds>(section);
    ASSERT_TRUE(card.IsActive());
    // The pack's currency shows beside it, but flies only under its own switch.
    EXPECT_TRUE(card.BonusVisual().IsActive());
    EXPECT_EQ(card.BonusVisual().Entity()->Id(), EValueEntity::SoftCurrency);
    ExpectTextsFit(card.Object());
    Shot("store_no_ads_card");

    // The switch takes effect at the refresh. The card object stays the same and is only hidden,
    // which is why the reference remains usable when the switch goes back on.
    Player.Remote.Overrides[ERemoteConfigKey::NoAdsVariant] = "0";
    section.Refresh();
    EXPECT_FALSE(card.IsActive());
    Player.Remote.Overrides[ERemoteConfigKey::NoAdsVariant] = "1";
    section.Refresh();
    ASSERT_TRUE(card.IsActive());

    Press(card.BuyButton());
    Seconds(1);
    // Owning this tag is the lasting mark of the purchase, and the card must stay away for as long
    // as the player has it.
    EXPECT_TRUE(User->OwnedValueEntities().HaveEntity(*ServerData::CTagValueEntity::NoAds()));
    // Checked before any refresh by the test, so the purchase itself has to hide the card. The
    // refresh further down then must not bring it back.
    EXPECT_FALSE(card.IsActive());
    // The cash beside it flies only under its own switch, which is off.
    EXPECT_TRUE(flown.empty());
    section.Refresh();
    EXPECT_FALSE(card.IsActive());
}

TEST_F(CStoreOffersTest, UnderItsSwitchTheNoAdsPacksCashFliesFromItsView)
{
    // Set before the purchase, the one difference in setup from the test above, where the same
    // pack flew nothing.
    Player.Remote.Overrides[ERemoteConfigKey::OfferNoAdsWithScIsOn] = "true";
    AddNoAds();
    std::vector<CRewardWithVisualSource> flown;
    Player.Bus.Subscribe<CEntitiesGainedSignal>(
        [&flown](const CEntitiesGainedSignal& signal)
        { flown.insert(flown.end(), signal.EntityParticles.begin(), signal.EntityParticles.end()); });
    auto& card = Card<CStoreDynamicOfferNoAds>(LoadStore());
    Press(card.BuyButton());
    Seconds(1);
    // Exactly one reward flies: the no-ads tag in the same pack has no flight of its own.
    ASSERT_EQ(flown.size(), 1u);
    EXPECT_EQ(flown[0].Entity->Id(), EValueEntity::SoftCurrency);
    // Compares the object itself, so the flight has to start from the view that shows the currency
    // and not from the card as a whole.
    EXPECT_EQ(flown[0].Source.Get(), &card.BonusVisual().Object());
}

TEST_F(CStoreOffersTest, TheBankBundleCardHidesWithTheSwitchOffItsBuysUsedOrTheBundleHeld)
{
    struct SCase
    {
        const char* Name;
        const char* Variant;
        // Buys left before the purchases of the row, with empty for no limit.
        std::optional<int> Remaining;
        int Bought;
        bool Held;
        bool Shown;
    };
    auto& section = LoadStore();
    // The remaining buys and those made work together: "offered" starts with 2, uses 1 and still
    // shows, while "used up" starts with 1, uses 1 and hides. "held" has buys left and the switch
    // on, so the owned bundle alone hides it.
    for (const SCase& test :
         {SCase{"offered", "1", 2, 1, false, true}, SCase{"no limit", "1", std::nullopt, 1, false, true},
          SCase{"switch off", "0", 2, 0, false, false}, SCase{"used up", "1", 1, 1, false, false}, SCase{"held", "1", 2, 0, true, false}})
    {
        Player.Remote.Overrides[ERemoteConfigKey::BankBundleVariant] = test.Variant;
        if (test.Held)
        {
            User->OwnedValueEntities().Add(ServerData::CTagValueEntity::CreateNew(EValueEntity::BankBundle_Offer), {}, "");
        }
        // The returned offer is the one the card refers to, so buys booked on it below are seen by
        // the card at the next refresh.
        auto offer = AddBankBundle({Amount(EValueEntity::HardCurrency, 600)}, test.Remaining);
        section.Refresh();
        ASSERT_EQ(section.Cards().size(), 1u) << test.Name;
        auto& card = Card<CStoreBankBundleOffer>(section);
        // A purchase books the buy in the offer the card holds; the store's refresh after the claim then decides.
        for (int i = 0; i < test.Bought; ++i)
        {
            offer->OnBuy();
        }
        section.Refresh();
        EXPECT_EQ(card.IsActive(), test.Shown) << test.Name;
        // The countdown must stop with the card. Both conditions are needed for a shown card,
        // since a visible timer could still stand still.
        EXPECT_EQ(card.Timer().IsShown() && card.Timer().Countdown().IsEnabled(), test.Shown) << test.Name;
        // Undoes the row in full: cards, offers and then the held bundle. All rows share one
        // section, and an offer left behind would break the count of one card in the next row.
        section.ClearAll();
        User->Offers().ServerSetup({}, true);
        if (test.Held)
        {
            User->OwnedValueEntities().Remove(ServerData::CTagValueEntity::CreateNew(EValueEntity::BankBundle_Offer), {}, "");
        }
    }
}

} // namespace StoreOffersTests

namespace StoreOffersTests
{

// Adds to the store fixture what the rifle's card needs: loading it, visiting the Store tab and
// reaching the tab its picture flies to.
class CWeaponOfferTest : public CStoreOffersTest
{
protected:
    // The offer has to be added before the store loads, so that the card exists when the section
    // is first built.
    CWeaponStoreOffer& LoadWeaponCard()
    {
        AddWeaponOffer();
        auto& section = LoadStore();
        return Card<CWeaponStoreOffer>(section);
    }
    void OpenStoreTab() { Player.Bus.Send(CMainMenuHudTabSwitchedSignal(EMainMenuHudTabId::Store, EMainMenuHudTabId::Map)); }
    // Finds the tab through the same registry of rectangles that one of the tests empties, so it
    // can be used only while the tab is registered there.
    CTransform& ArmoryTab() const
    {
        return Resolve<ITutorialRectsProvider>().GetRect(ETutorialRect::ArmoryTabButton)->Object().Transform();
    }
};

TEST_F(CWeaponOfferTest, TheCardShowsTheRifleItsTiersItsCurrenciesAndTheLoopingCountdown)
{
    auto& card = LoadWeaponCard();
    ASSERT_TRUE(card.IsActive());
    EXPECT_EQ(card.EntityId(), RifleEntity(OfferedRifle));
    // Read from the weapon tables, so the expected text follows the data when the tiers of the
    // rifle change.
    const int next = Player.Tables.Weapons.GetNextTiers(OfferedRifle);
    EXPECT_EQ(card.TierText().Text(), Platform::Format("Tier 1-{0}", next));
    // One view per currency: the second stays empty, and each Store visit rebuilds the one flying reward.
    OpenStoreTab();
    OpenStoreTab();
    ASSERT_EQ(card.FlyingRewards().size(), 1u);
    EXPECT_EQ(card.FlyingRewards()[0].Entity->Id(), EValueEntity::HardCurrency);
    ASSERT_NE(card.RemainingTimer(), nullptr);
    EXPECT_TRUE(card.RemainingTimer()->IsShown());
    Frame();
    // Six hours are 21600 seconds, and the single frame before must not take a whole second off.
    EXPECT_EQ(card.RemainingTimer()->Countdown().SecondsLeft(), 6 * 3600);
    ExpectTextsFit(card.Object());
    Shot("store_weapon_offer_card");
}

TEST_F(CWeaponOfferTest, ABoughtRifleFliesItsPictureIntoTheArmoryTabWhichBounces)
{
    auto& card = LoadWeaponCard();
    // Noted before the purchase as the size to which the tab has to return once the bounce is
    // over.
    const vec3 tabScale = ArmoryTab().LocalScale();
    Press(card.BuyButton());
    // Checked right after the press, while the picture is still on its way: the rifle belongs to
    // the player from the purchase on, not from the landing.
    EXPECT_FALSE(User->Weapons().CanOfferWeapon(OfferedRifle));
    auto& flight = card.WeaponParticle();
    ASSERT_TRUE(flight.IsFlying());
    // The waits add up along the flight: at 0.6 seconds the picture is in the air, at 1.1 it has
    // landed and the tab is swollen, at 2.1 all is at rest again.
    Seconds(0.6f);
    EXPECT_GT(flight.CanvasGroup().Alpha(), 0);
    EXPECT_EQ(flight.WeaponImage().Sprite(), card.Object().FindPath("Weapon")->GetComponent<OrvaneEngine::CUiComponentImage>()->Sprite());
    Shot("store_weapon_flight");
    Seconds(0.5f);
    // Landed: the tab takes it with a bounce.
    EXPECT_GT(ArmoryTab().LocalScale().x, tabScale.x);
    Seconds(1);
    EXPECT_FALSE(flight.IsFlying());
    EXPECT_EQ(flight.CanvasGroup().Alpha(), 0);
    // An exact comparison, so repeated purchases cannot leave the tab a little larger each time.
    EXPECT_EQ(ArmoryTab().LocalScale(), tabScale);
    // The card goes with the offer it sold.
    Find<CDynamicOffers>().Refresh();
    EXPECT_FALSE(card.IsActive());
}

TEST_F(CWeaponOfferTest, ACardMadeWhileTheStoreIsOpenCountsDownWithoutAnotherVisit)
{
    // The player's offers come in while the store is already on show, as they do when it is opened at the start.
    auto& section = LoadStore();
    AddWeaponOffer();
    section.Refresh();
    auto& card = Card<CWeaponStoreOffer>(section);
    // One frame is enough for the countdown to start, with no signal of a switch to the Store tab
    // in between.
    Frame();
    ASSERT_NE(card.RemainingTimer(), nullptr);
    EXPECT_EQ(card.RemainingTimer()->Countdown().SecondsLeft(), 6 * 3600);
    const auto& time = card.Object().FindPath("Timer/Time")->RequireComponent<OrvaneEngine::CUiComponentText>();
    // The same 21600 seconds as text, with the minutes written in two digits.
    EXPECT_EQ(time.Text(), "6h 00m");
}

TEST_F(CWeaponOfferTest, WithoutTheArmoryTabNothingFliesAndTheRifleIsStillThePlayers)
{
    auto& card = LoadWeaponCard();
    // Replaces the registered tab with nothing before the purchase, so the card finds no target
    // when it wants to start the flight.
    Resolve<ITutorialRectsProvider>().AddRect(ETutorialRect::ArmoryTabButton, nullptr);
    Press(card.BuyButton());
    // Longer than a normal flight takes to land, so a flight that started late would also have
    // left its mark.
    Seconds(2);
    EXPECT_FALSE(User->Weapons().CanOfferWeapon(OfferedRifle));
    EXPECT_FALSE(card.WeaponParticle().IsFlying());
    EXPECT_EQ(card.WeaponParticle().CanvasGroup().Alpha(), 0);
}

TEST_F(CStoreOffersTest, TheBankBundleShowsOnlyConsumableRewardsEachInItsOwnViewAndFliesThoseAlone)
{
    // A row from the server with a tag where a currency should be, and one currency fewer than the card has views.
    AddBankBundle({Amount(EValueEntity::HardCurrency, 600), ServerData::CTagValueEntity::NoAds()});
    auto& card = Card<CStoreBankBundleOffer>(LoadStore());
    // The number of views is fixed by the card and does not shrink with the offer, so views
    // without a currency have to be hidden one by one.
    ASSERT_EQ(card.Rewards().size(), 3u);
    EXPECT_TRUE(card.Rewards()[0]->IsActive());
    // Hidden because its reward is a tag, while the third view is hidden for having no reward at
    // all.
    EXPECT_FALSE(card.Rewards()[1]->IsActive());
    EXPECT_FALSE(card.Rewards()[2]->IsActive());
    ASSERT_EQ(card.FlyingRewards().size(), 1u);
    EXPECT_EQ(card.FlyingRewards()[0].Entity->Id(), EValueEntity::HardCurrency);
    // Ties the reward to the view of the same index, so the 600 take off from where they are
    // printed.
    EXPECT_EQ(card.FlyingRewards()[0].Source.Get(), &card.Rewards()[0]->Object());
}

TEST_F(CStoreOffersTest, TheBankBundleCardShowsItsThreeCurrenciesAndCountdown)
{
    // Fills all three views, the full case next to the partly filled one above.
    AddBankBundle({Amount(EValueEntity::HardCurrency, 600), Amount(EValueEntity::SoftCurrency, 60000), Amount(EValueEntity::SkipIts, 20)});
    auto& card = Card<CStoreBankBundleOffer>(LoadStore());
    ASSERT_TRUE(card.IsActive());
    EXPECT_EQ(card.FlyingRewards().size(), 3u);
    EXPECT_TRUE(card.Timer().IsShown());
    ExpectTextsFit(card.Object());
    Shot("store_bank_bundle_card");
}

TEST_F(CStoreOffersTest, ACountdownThatRanOutStartsOverFromItsFullLengthAndAnOfferWithoutOneHidesIt)
{
    auto offer = AddBankBundle({Amount(EValueEntity::HardCurrency, 600)});
    // An offer that can be listed but is given no countdown, to test the hidden timer next to the
    // running one.
    AddOffer({.Guid = "Plain",
              .Tags = {EOfferTag::WeaponOffer},
              .Rewards = {ServerData::CTagValueEntity::CreateNew(RifleEntity(OfferedRifle))},
              .Remaining = 1});
    auto& section = LoadStore();
    auto& timer = Card<CStoreBankBundleOffer>(section).Timer();
    Frame();
    EXPECT_NEAR(timer.Countdown().SecondsLeft(), 24 * 3600, 1);
    // Goes past the end by 5000 and not just up to it. The tolerance of 1 then shows that the new
    // round starts from the full 86400 seconds, with the overrun not taken off.
    Player.Advance(24 * MorvikTest::Hour + 5000);
    Frames(3);
    EXPECT_NEAR(timer.Countdown().SecondsLeft(), 24 * 3600, 1);
    // And again on the next round.
    Player.Advance(24 * MorvikTest::Hour + 5000);
    Frames(3);
    EXPECT_NEAR(timer.Countdown().SecondsLeft(), 24 * 3600, 1);
    auto* plain = Card<CWeaponStoreOffer>(section).RemainingTimer();
    ASSERT_NE(plain, nullptr);
    // Started explicitly, to show that even a direct start leaves the timer hidden when the offer
    // has nothing to count.
    plain->StartCountdown();
    EXPECT_FALSE(plain->IsShown());
}

TEST_F(CStoreOffersTest, TheSubscriptionCardShowsItsBonusesAndItsButtonOpensThePremiumOfferUntilItIsBought)
{
    AddOffer({.Guid = "SubscriptionCard", .Tags = {EOfferTag::SubscriptionOffer}, .Rewards = {Amount(EValueEntity::HardCurrency, 100)}});
    // Built by hand because its price is the subscription itself. It carries the same tag as the
    // card's offer, so the tag alone cannot decide what is listed. It has a single buy, which is
    // used up further down.
    auto premium = std::make_shared<CDynamicOffer>(
        "Premium", std::make_shared<ServerData::CSubscriptionValueEntity>(ServerData::ESubscription::Premium), nullptr,
        IOffer::CRewards{Amount(EValueEntity::HardCurrency, 100)}, "Premium", "", std::nullopt, 0, 1, 1, false, nullptr, nullptr,
        ETrayIcon::Subscription, EOfferPlacement::All, std::vector<EOfferTag>{EOfferTag::SubscriptionOffer}, std::nullopt);
    User->Offers().AddOffer(premium);
    std::vector<std::string> opened;
    Player.Bus.Subscribe<COpenPopUpOfferMenuSignal>([&opened](const COpenPopUpOfferMenuSignal& signal)
                                                    { opened.push_back(signal.Offer->Guid()); });
    auto& section = LoadStore();
    // The premium-priced offer is never listed: the card stands for it.
    ASSERT_EQ(section.Cards().size(), 1u);
    auto& card = Card<CStoreDynamicOfferSubscription>(section);
    ASSERT_TRUE(card.IsActive());
    // The count comes from the rewards and is kept apart from the mission bonus, which is printed
    // on a line of its own.
    EXPECT_EQ(card.BonusReward().Entity()->Count(), 100);
    // The share more that a subscriber's missions pay, not the energy cap that every player has.
    EXPECT_EQ(card.Object().FindPath("BonusLine")->GetComponent<OrvaneEngine::CUiComponentText>()->Text(),
              Platform::Format("+{0}% mission cash", CPremiumSubscription::BonusCash(100, true)));
    ExpectTextsFit(card.Object());
    Shot("store_subscription_card");
    Press(card.PremiumButton());
    EXPECT_EQ(opened, std::vector<std::string>{"Premium"});
    // Bought: the card has no sale left to open, and says that the subscription is on.
    std::vector<std::string> tooltips;
    Player.Bus.Subscribe<OrvaneEngine::CSignalTooltip>([&tooltips](const OrvaneEngine::CSignalTooltip& signal)
                                                       { tooltips.push_back(signal.Content); });
    // Two steps stand for the purchase: the offer's one buy is used, then the player receives the
    // subscription tag.
    premium->OnBuy();
    User->OwnedValueEntities().Add(ServerData::CTagValueEntity::PremiumSubscription(), ServerData::EEntityModificationSource::Subscription,
                                   "");
    Press(card.PremiumButton());
    // Still the one entry from the first press, so the second press opened no offer and led to the
    // tooltip instead.
    EXPECT_EQ(opened, std::vector<std::string>{"Premium"});
    EXPECT_EQ(tooltips, std::vector<std::string>{"Tooltip.SubscriptionActive"});
    // The subscription's own menu is not part of this scene.
    Errors.Forget("No menu reference with id 17");
}

} // namespace StoreOffersTests
