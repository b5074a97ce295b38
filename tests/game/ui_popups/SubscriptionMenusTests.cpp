/*
 * Drives the try-gun popup and the subscription offer popup as a player would, by bus signals and
 * taps on a loaded menu scene, then reads back their texts, visibility, state and the missions
 * they asked to load. The fixture's helpers share one pattern: send a signal or tap, let a second
 * of game time pass, then hand back the menu found in the scene. Remote switches and bus handlers
 * are set up before the step they should affect. The price layout is tested apart from this, by a
 * static function with a stand-alone translation and no scene.
 */
#include "platform/core/text/Format.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "data/campaign/CampaignConfig.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EAdPlacement.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/SubscriptionValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/values/offers/EOfferTag.h"
#include "data/values/store/ESubscription.h"
#include "data/weapons/WeaponsConfig.h"
#include "services/purchasing/Purchasing.h"
#include "game/composition/GameResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/purchases/SubscriptionPrices.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "game/ui/popups/SubscriptionOfferMenu.h"
#include "game/ui/popups/SubscriptionTryGunMenu.h"
#include "game/ui/subscription/SubscriptionWeaponPreview.h"
#include "game/ui/widgets/rewards/EntityCurrencyReward.h"
#include "support/game/GameUiTest.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace SubscriptionMenusTests
{

using namespace GameUiTests;
using OrvaneEngine::EMenuState;
using ServerData::EChapterId;

// Holds the scene and the player shared by one test's steps. The opening helpers return a menu
// without checking that it opened, so the tests check its state themselves.
class CSubscriptionMenusTest : public CGameUiTest
{
protected:
    CSubscriptionMenusTest()
    {
        // The rifles' names and pictures, which the menus show.
        FillWeaponResourceConfigs(Player.Resources);
        LoadMenuScene({{EMenuId::SubscriptionTryGunMenu, "popups/subscription_try_gun_menu"},
                       {EMenuId::SubscriptionOfferMenu, "popups/subscription_offer_menu"}});
        auto mode = std::make_shared<CMainMenuGameMode>();
        // The mode is made current before the signal announces it, so a listener that looks up the
        // current mode finds the same object the signal carries. The frame after it lets the scene
        // react before a test opens a menu.
        Modes.Current = mode;
        Player.Bus.Send(CGameModeActivatedSignal(mode));
        Frame();
    }
    static const ServerData::CCampaignConfig& Campaign()
    {
        // One config serves all calls. The tests compare chapter and mission by address, so two
        // calls of SixthMission must lead to the same objects; a config built anew on each call
        // would break those comparisons.
        static const ServerData::CCampaignConfig campaign;
        return campaign;
    }
    /// The first chapter's sixth mission, where the try-gun menu first stands before the start.
    SMissionPlayData SixthMission() const
    {
        const auto* chapter = Campaign().GetChapter(EChapterId::Chapter1);
        for (const auto* mission : chapter->GetCampaignMissions(0))
        {
            // The index counts from zero, so 5 is the sixth mission.
            if (mission->Index() == 5)
            {
                return {chapter, mission};
            }
        }
        // Stops the test with a clear reason if the campaign data no longer has such a mission,
        // rather than opening the menu with a null one.
        throw std::out_of_range("the first chapter has no sixth mission");
    }
    CSubscriptionTryGunMenu& OpenTryGunMenu()
    {
        Player.Bus.Send(COpenSubscriptionTryGunMenuSignal(SixthMission()));
        Settle();
        return Find<CSubscriptionTryGunMenu>();
    }
    // Makes an offer that sells the Premium subscription with 100 hard currency as its reward, and
    // adds it to the user's offers before returning it. The tests below count on that 100, both on
    // the bonus card and in the balance after a purchase. The two empty values after the 0 are
    // where the sold-once test passes 1 and 1, so this offer has no such limit.
    std::shared_ptr<CDynamicOffer> PremiumOffer(std::vector<ServerData::EOfferTag> tags = {ServerData::EOfferTag::SubscriptionOffer})
    {
        auto offer = std::make_shared<CDynamicOffer>(
            "Premium", ServerData::CSubscriptionValueEntity::CreateNew(ServerData::ESubscription::Premium), nullptr,
            IOffer::CRewards{ServerData::CConsumableValueEntity::HardCurrency(100)}, "Premium", "", std::nullopt, 0, std::nullopt,
            std::nullopt, false, nullptr, nullptr, ETrayIcon::None, EOfferPlacement::Popup, std::move(tags), std::nullopt);
        User->Offers().AddOffer(offer);
        return offer;
    }
    CSubscriptionOfferMenu& OpenOfferMenu(std::shared_ptr<IOffer> offer, bool pulseNoAds = false)
    {
        Player.Bus.Send(COpenPopUpOfferMenuSignal(std::move(offer), {}, pulseNoAds));
        Settle();
        return Find<CSubscriptionOfferMenu>();
    }
    // The path must lead to an object that carries a text component, as both results are
    // dereferenced directly.
    static std::string TextAt(CObject& root, const std::string& path)
    {
        return root.FindPath(path)->GetComponent<OrvaneEngine::CUiComponentText>()->Text();
    }
    // Gives a menu time to finish opening or closing before its state is read. A test that needs a
    // moment in between must call Seconds itself.
    void Settle() { Seconds(1.0f); }
    // The flag comes in by value, so the coroutine keeps its own copy. The handler that calls this
    // stays a plain lambda, and its captures need not outlive a suspended task.
    static CTask<CPlayAdResponse> Answer(bool watched) { co_return CPlayAdResponse(watched); }
    void Back()
    {
        Player.Bus.Send(CEscapePressedSignal{});
        Settle();
    }
    // Taps the middle of the object on screen instead of calling its handler, so the test also
    // covers whether the button can be reached there.
    void Press(CObject& root, const std::string& path)
    {
        Tap(WindowCentre(*root.FindPath(path)));
        Settle();
    }
    // Refers to the entry in the player's weapon table, which lets a test compare addresses as
    // well as ids.
    const ServerData::CWeaponConfig& PremiumOfFirstTier() const { return *Player.Tables.Weapons.GetPremiumTierWeapon(1); }
    // Goes from the weapon's id to the user's model of it and then translates the display name, so
    // the expected text follows the data and is not written out here. A missing translation gives
    // an empty string.
    std::string PremiumName() const
    {
        const auto* shown = User->Weapons().GetWeaponConfigModel(PremiumOfFirstTier().Id());
        return CTranslation::Instance()->GetText(shown->DisplayName).value_or("");
    }
};

TEST_F(CSubscriptionMenusTest, TheTryGunMenuShowsThePremiumRifleAndOnlyItsTwoChoicesCloseIt)
{
    auto& menu = OpenTryGunMenu();
    ASSERT_EQ(menu.State(), EMenuState::Opened);
    auto& root = menu.Object();
    // Compares addresses: the menu must point at the table's own entry, not at an equal copy.
    EXPECT_EQ(menu.TargetWeapon(), &PremiumOfFirstTier());
    EXPECT_EQ(TextAt(root, "Table/Showcase/Name"), PremiumName());
    EXPECT_EQ(TextAt(root, "Table/Showcase/Tier/Text"), "Tier 1");
    // The rifles' pictures are drawn from their models in the bake, so this atlas lacks them: the preview falls back
    // to the premium crown rather than showing nothing.
    const auto* picture = root.FindPath("Table/Showcase/Weapon")->GetComponent<OrvaneEngine::CUiComponentImage>()->Sprite().get();
    // Guards the fallback check below. Should the atlas ever gain this rifle's icon, the test
    // stops here, since the crown would no longer be the right picture.
    ASSERT_FALSE(CUiSystem::Current().Sprites().Find(User->Weapons().GetWeaponConfigModel(PremiumOfFirstTier().Id())->Icon));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture, CUiSystem::Current().Sprites().Find("icons/premium").get());
    // Without the advert switch the plain try button is the one on show; the test of that switch
    // expects the reverse.
    EXPECT_TRUE(root.FindPath("Table/TryPulse/TryGun")->ActiveInHierarchy());
    EXPECT_FALSE(root.FindPath("Table/AdPulse/TryGunForAd")->ActiveInHierarchy());
    ExpectTextsFit(root);
    Shot("subscription_try_gun");
    // Its entry energy is spent: the back key and a tap beside the card would lose the mission.
    Back();
    Tap(vec2(10, 10));
    // Back waits by itself but a bare tap does not, so the menu needs this time to react before
    // its state is read.
    Settle();
    EXPECT_EQ(menu.State(), EMenuState::Opened);
    EXPECT_TRUE(Player.LoadedMissions.empty());
}

TEST_F(CSubscriptionMenusTest, EitherChoiceStartsTheMissionTheMissOutWithTheRifleInHandTheTryWithThePremiumOne)
{
    // Read before any mission starts, as the miss-out must load the rifle the player already
    // holds, with that rifle's own tier and no preview mark.
    const auto& equipped = *User->Weapons().EquippedWeapon();
    struct SCase
    {
        const char* Button;
        ServerData::EWeaponId Weapon;
        int Tier;
        bool Preview;
    };
    const std::vector<SCase> cases = {{"Table/MissOut", equipped.Id(), equipped.Tier(), false},
                                      {"Table/TryPulse/TryGun", PremiumOfFirstTier().Id(), *PremiumOfFirstTier().Tier(), true}};
    for (const auto& [button, weapon, tier, preview] : cases)
    {
        // Each round starts from an empty list, so the count of 1 and the entry at index 0 belong
        // to this round's press.
        Player.LoadedMissions.clear();
        auto& menu = OpenTryGunMenu();
        Press(menu.Object(), button);
        EXPECT_EQ(menu.State(), EMenuState::Closed) << button;
        // An assertion rather than an expectation, because the next line reads the first entry and
        // must not run on an empty list.
        ASSERT_EQ(Player.LoadedMissions.size(), 1u) << button;
        const auto& task = Player.LoadedMissions[0];
        EXPECT_EQ(task.ChapterConfig, SixthMission().first);
        EXPECT_EQ(task.MissionConfig.get(), SixthMission().second);
        EXPECT_EQ(task.WeaponId, weapon) << button;
        EXPECT_EQ(task.WeaponTier, tier) << button;
        EXPECT_EQ(task.IsWeaponPreview, preview) << button;
    }
}

TEST_F(CSubscriptionMenusTest, OpenedWithoutAMissionItOffersNoTryAndItsMissOutOnlyClosesIt)
{
    // Only a tool opens it by its id alone: with nothing to start, the one way out must still close it.
    Player.Bus.Send(COpenMenuSignal(EMenuId::SubscriptionTryGunMenu, false));
    Settle();
    auto& menu = Find<CSubscriptionTryGunMenu>();
    ASSERT_EQ(menu.State(), EMenuState::Opened);
    // This opening signal carries a menu id and no mission, so the menu has no rifle to propose
    // and its try button stays hidden.
    EXPECT_EQ(menu.TargetWeapon(), nullptr);
    EXPECT_FALSE(menu.Object().FindPath("Table/TryPulse/TryGun")->ActiveInHierarchy());
    Press(menu.Object(), "Table/MissOut");
    EXPECT_EQ(menu.State(), EMenuState::Closed);
    EXPECT_TRUE(Player.LoadedMissions.empty());
}

TEST_F(CSubscriptionMenusTest, TheButtonLayoutTestHidesTheMissOutsFaceAndInOneLayoutHoldsItBackUntilItsLabelFadedIn)
{
    struct SCase
    {
        const char* Layout;
        float ImageAlpha;
        bool UsableAtOnce;
    };
    // Layout 0 keeps the button's face and lets it be pressed at once. Layout 1 hides the face and
    // holds the button back. Layout 2 hides the face too, but leaves the button usable from the
    // start.
    for (const auto& [layout, imageAlpha, usableAtOnce] : {SCase{"0", 1, true}, SCase{"1", 0, false}, SCase{"2", 0, true}})
    {
        // Set before the opening signal, so that this round's opening takes this round's layout.
        Player.Remote.Overrides[ERemoteConfigKey::UxButtonLayoutVariant] = layout;
        Player.Bus.Send(COpenSubscriptionTryGunMenuSignal(SixthMission()));
        // Open, and half of the label's delay gone.
        Seconds(0.7f);
        auto& menu = Find<CSubscriptionTryGunMenu>();
        ASSERT_EQ(menu.State(), EMenuState::Opened) << layout;
        auto& missOut = *menu.Object().FindPath("Table/MissOut");
        // An exact comparison of floats is sound here, since 0 and 1 have exact values and no
        // halfway alpha is expected.
        EXPECT_EQ(missOut.GetComponent<CUiImage>()->Color().a, imageAlpha) << layout;
        EXPECT_EQ(missOut.GetComponent<OrvaneEngine::CUiButton>()->IsInteractable(), usableAtOnce) << layout;
        // Brings the time since the signal to 0.7 + 1.5 = 2.2 seconds, by when the button must be
        // usable in all three layouts.
        Seconds(1.5f);
        EXPECT_TRUE(missOut.GetComponent<OrvaneEngine::CUiButton>()->IsInteractable()) << layout;
        Press(menu.Object(), "Table/MissOut");
        EXPECT_EQ(menu.State(), EMenuState::Closed) << layout;
    }
    // The list is not cleared between rounds: three layouts with one miss-out press each give
    // three missions.
    EXPECT_EQ(Player.LoadedMissions.size(), 3u);
}

TEST_F(CSubscriptionMenusTest, WithTheTryForAnAdSwitchOnlyTheAdvertButtonOffersTheTry)
{
    Player.Remote.Overrides[ERemoteConfigKey::TryGunForAd] = "true";
    auto& root = OpenTryGunMenu().Object();
    EXPECT_FALSE(root.FindPath("Table/TryPulse/TryGun")->ActiveInHierarchy());
    EXPECT_TRUE(root.FindPath("Table/AdPulse/TryGunForAd")->ActiveInHierarchy());
    // The line above the advert's try says what the press asks, not the try's words again.
    const std::string tryIt = CTranslation::Instance()->GetText("Button.TryGun").value_or("");
    // The try's words are put in capitals before comparing. Against the mixed-case text, a label
    // in capitals would differ even if it said the same words, and the check would prove nothing.
    EXPECT_NE(TextAt(root, "Table/AdPulse/TryGunForAd/Action"), Platform::ToUpper(tryIt));
    ExpectTextsFit(root);
    // A watched advert starts the mission with the premium rifle; one not watched leaves the menu as it was.
    bool watched = false;
    int adverts = 0;
    // Stands in for the advert service. Both locals are captured by reference, so changing the
    // flag below changes the next answer without a new handler, and the counter shows that each
    // press asked for one advert.
    Player.Bus.AddAsyncTaskHandler<CPlayAdRequest, CPlayAdResponse>(
        [&watched, &adverts](const CPlayAdRequest& request, CCancellationToken)
        {
            EXPECT_EQ(request.Placement, ServerData::EAdPlacement::TryGunForAd);
            ++adverts;
            return Answer(watched);
        });
    Press(root, "Table/AdPulse/TryGunForAd");
    EXPECT_EQ(adverts, 1);
    // A refused reward must leave the menu open, because the second press below uses the same
    // button again.
    EXPECT_EQ(Find<CSubscriptionTryGunMenu>().State(), EMenuState::Opened);
    EXPECT_TRUE(Player.LoadedMissions.empty());
    watched = true;
    Press(root, "Table/AdPulse/TryGunForAd");
    EXPECT_EQ(adverts, 2);
    ASSERT_EQ(Player.LoadedMissions.size(), 1u);
    EXPECT_EQ(Player.LoadedMissions[0].WeaponId, PremiumOfFirstTier().Id());
    EXPECT_TRUE(Player.LoadedMissions[0].IsWeaponPreview);
}

TEST_F(CSubscriptionMenusTest, TheOfferMenuShowsTheBenefitsTheBonusAndThePriceAndItsCancelClosesIt)
{
    std::vector<std::shared_ptr<IOffer>> closed;
    // Subscribed before the menu opens, so the list would also catch a closing signal sent too
    // early or sent twice; the end of the test expects exactly one.
    Player.Bus.Subscribe<CPopUpOfferMenuClosedSignal>([&closed](const CPopUpOfferMenuClosedSignal& signal)
                                                      { closed.push_back(signal.Offer); });
    const auto offer = PremiumOffer();
    auto& menu = OpenOfferMenu(offer);
    ASSERT_EQ(menu.State(), EMenuState::Opened);
    EXPECT_EQ(menu.Offer(), offer);
    auto& root = menu.Object();
    const auto& bonus = *root.FindPath("Table/Bonus/Pulse/Card")->GetComponent<CEntityCurrencyReward>();
    // Checked first because the next line dereferences the entity. The count of 100 comes from the
    // reward in PremiumOffer.
    ASSERT_TRUE(bonus.Entity());
    EXPECT_EQ(bonus.Entity()->Count(), 100);
    // The three benefits a subscriber gets, and no line for the energy cap, which every player holds.
    const std::string description = TextAt(root, "Table/Description");
    EXPECT_NE(description.find(PremiumName()), std::string::npos);
    EXPECT_NE(description.find(
                  CTranslation::Instance()->GetText("SubscriptionOfferMenu.BonusCash.Title", std::vector{std::string("20")}).value()),
              std::string::npos);
    // Counting line breaks is how the missing energy line is tested: a further benefit on a line
    // of its own would raise the count above 3.
    EXPECT_EQ(std::ranges::count(description, '\n'), 3) << description;
    EXPECT_EQ(TextAt(root, "Table/Showcase/Name"), PremiumName());
    // The expected price comes from the price service, so the test holds whatever the price is. It
    // must not be empty, or the text comparison below would say little.
    const std::string fullPrice = Resolve<CSubscriptionPrices>().GetSubscriptionPrice(*offer).FullPrice;
    ASSERT_FALSE(fullPrice.empty());
    // The right side is an optional string. An empty optional equals no string, so a missing
    // translation fails here instead of passing unnoticed.
    EXPECT_EQ(TextAt(root, "Table/Price/Centered"), CTranslation::Instance()->GetText("Subscription.OnlyPrice", std::vector{fullPrice}));
    EXPECT_EQ(TextAt(root, "Table/Cancel/Label"), "NO, THANKS");
    EXPECT_FALSE(root.FindPath("Table/Terms")->ActiveInHierarchy());
    ExpectTextsFit(root);
    Shot("subscription_offer");
    // The menu gives its cancel button no click: the layout closes it.
    Press(root, "Table/Cancel");
    EXPECT_EQ(menu.State(), EMenuState::Closed);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0], offer);
}

TEST_F(CSubscriptionMenusTest, ThePlayWithAdsTestLabelsTheCancelButtonSoForAPlayerWhoStillSeesAdverts)
{
    Player.Remote.Overrides[ERemoteConfigKey::DoYouWantAdsVariant] = "1";
    const auto offer = PremiumOffer();
    auto& menu = OpenOfferMenu(offer);
    EXPECT_EQ(TextAt(menu.Object(), "Table/Cancel/Label"), "PLAY WITH ADS");
    ExpectTextsFit(menu.Object());
    // Closes the menu by signal, as the cancel button's label is what is tested here. The menu
    // must be fully closed before the same offer is opened again.
    Player.Bus.Send(CCloseMenuSignal(EMenuId::SubscriptionOfferMenu));
    Settle();
    ASSERT_EQ(menu.State(), EMenuState::Closed);
    // Once the no-ads pack is bought there are no adverts to play with.
    User->OwnedValueEntities().Add(ServerData::CTagValueEntity::NoAds(), ServerData::EEntityModificationSource::Shop, "");
    // The remote variant is still "1" at this point, so the changed label comes from owning the
    // no-ads tag and not from the switch.
    auto& again = OpenOfferMenu(offer);
    EXPECT_EQ(TextAt(again.Object(), "Table/Cancel/Label"), "NO, THANKS");
}

TEST_F(CSubscriptionMenusTest, TheStoreCardsOwnOfferWhichNoSubscriptionPricesOpensWithoutAPrice)
{
    // Unlike PremiumOffer, this offer has null in place of the subscription and an empty reward
    // list. That leaves the menu neither a price to show nor a bonus for its card.
    auto card = std::make_shared<CDynamicOffer>("PremiumCard", nullptr, nullptr, IOffer::CRewards{}, "PremiumCard", "", std::nullopt, 0,
                                                std::nullopt, std::nullopt, false, nullptr, nullptr, ETrayIcon::None, EOfferPlacement::Shop,
                                                std::vector<ServerData::EOfferTag>{ServerData::EOfferTag::SubscriptionOffer}, std::nullopt);
    User->Offers().AddOffer(card);
    auto& menu = OpenOfferMenu(card);
    ASSERT_EQ(menu.State(), EMenuState::Opened);
    auto& root = menu.Object();
    EXPECT_FALSE(root.FindPath("Table/Price/TwoPrices")->ActiveInHierarchy());
    // The centred price is hidden by a fully transparent colour rather than by switching its
    // object off, so the alpha is checked here and not the active state.
    EXPECT_EQ(root.FindPath("Table/Price/Centered")->GetComponent<OrvaneEngine::CUiComponentText>()->Color().a, 0.0f);
    EXPECT_FALSE(root.FindPath("Table/Bonus/Pulse/Card")->GetComponent<CEntityCurrencyReward>()->IsActive());
    EXPECT_FALSE(root.FindPath("Table/Buy")->ActiveInHierarchy());
    // Its cancel still closes it.
    Press(root, "Table/Cancel");
    EXPECT_EQ(menu.State(), EMenuState::Closed);
}

TEST_F(CSubscriptionMenusTest, ASubscribersOfferWithNoBuysLeftOpensWithNothingToBuy)
{
    // Sold once, and bought.
    auto offer =
        std::make_shared<CDynamicOffer>("Premium", ServerData::CSubscriptionValueEntity::CreateNew(ServerData::ESubscription::Premium),
                                        nullptr, IOffer::CRewards{ServerData::CConsumableValueEntity::HardCurrency(100)}, "Premium", "",
                                        std::nullopt, 0, 1, 1, false, nullptr, nullptr, ETrayIcon::None, EOfferPlacement::Popup,
                                        std::vector<ServerData::EOfferTag>{ServerData::EOfferTag::SubscriptionOffer}, std::nullopt);
    User->Offers().AddOffer(offer);
    // Uses up the single purchase directly on the offer, without going through the store. The menu
    // must still open for it, but with the buy button hidden.
    offer->OnBuy();
    auto& menu = OpenOfferMenu(offer);
    ASSERT_EQ(menu.State(), EMenuState::Opened);
    EXPECT_FALSE(menu.Object().FindPath("Table/Buy")->ActiveInHierarchy());
    Press(menu.Object(), "Table/Cancel");
    EXPECT_EQ(menu.State(), EMenuState::Closed);
}

TEST_F(CSubscriptionMenusTest, ABoughtSubscriptionClosesTheMenuWithTheActiveNote)
{
    std::vector<std::string> tooltips;
    Player.Bus.Subscribe<OrvaneEngine::CSignalTooltip>([&tooltips](const OrvaneEngine::CSignalTooltip& signal)
                                                       { tooltips.push_back(signal.Content); });
    // The connection is reported and purchasing initialised before the menu opens, so the store is
    // ready by the time the buy button is pressed.
    Connection->NotifyServerReached();
    Connection->SetServerConnected();
    Resolve<Tessaro::IPurchasing>().Initialize();
    // The processing overlay's screen is not in this scene.
    Player.Bus.AddTaskHandler<CSetProcessingVisibleTask>([](const CSetProcessingVisibleTask&) {});
    // Taken before the purchase, so the final check measures the gain of 100 and does not depend
    // on the player's starting balance.
    const int hard = Player.Count(ServerData::EValueEntity::HardCurrency);
    const auto offer = PremiumOffer();
    auto& menu = OpenOfferMenu(offer);
    Press(menu.Object(), "Table/Buy");
    // Together with the wait inside Press, this gives the purchase three seconds to finish, grant
    // its reward and close the menu.
    Seconds(2);
    EXPECT_EQ(menu.State(), EMenuState::Closed);
    // The signal carries the text's key, not its translation. Comparing whole vectors also proves
    // that no other tooltip was shown.
    EXPECT_EQ(tooltips, std::vector<std::string>{"Tooltip.SubscriptionActive"});
    EXPECT_EQ(Player.Count(ServerData::EValueEntity::HardCurrency), hard + 100);
}

/// Says each text with its arguments, so a layout shows which text it took.
class CEchoTranslation final : public OrvaneEngine::ITranslation
{
public:
    OrvaneEngine::ELanguageCode SystemLanguage() const override { return OrvaneEngine::ELanguageCode::En; }
    OrvaneEngine::ELanguageCode CurrentLanguage() const override { return OrvaneEngine::ELanguageCode::En; }
    OrvaneEngine::CEvent<OrvaneEngine::ITranslation>& OnLanguageChanged() override { return _changed; }
    // Never empty, so a layout that asks for an unknown key still yields a readable text.
    std::optional<std::string> GetText(std::string_view key) const override { return std::string(key); }
    // Joins the key and its arguments with spaces: "Subscription.InitialPrice" with "0.99$" and
    // "4.99$" gives "Subscription.InitialPrice 0.99$ 4.99$". Wrong, missing or swapped arguments
    // therefore show up in the result.
    std::optional<std::string> GetText(std::string_view key, std::span<const std::string> args) const override
    {
        std::string text(key);
        for (const auto& arg : args)
        {
            text += " " + arg;
        }
        return text;
    }
    void SetLanguage(OrvaneEngine::ELanguageCode) override {}

private:
    // Kept as a member because OnLanguageChanged must return a reference that outlives the call.
    OrvaneEngine::CEvent<OrvaneEngine::ITranslation> _changed{"translation"};
};

TEST(SubscriptionPriceLayoutTest, ThePriceAreaFollowsTheRemoteLayoutAndTheFirstWeeksTerms)
{
    const CEchoTranslation translation;
    // Three kinds of price with the same full price: no first-week price at all, a free first
    // week, and a cheaper first week.
    const CSubscriptionPrice plain(false, false, std::nullopt, "4.99$");
    const CSubscriptionPrice freeWeek(true, true, "0$", "4.99$");
    const CSubscriptionPrice cheapWeek(true, false, "0.99$", "4.99$");
    struct SCase
    {
        // A reference to one of the prices above, which live until the test ends and so outlast
        // the table.
        const CSubscriptionPrice& Price;
        int Layout;
        bool Describe;
        SSubscriptionPriceLayout Expected;
    };
    // Layout 1 puts everything in one centred text. Layouts 0 and 2 split it in two when there is
    // a first-week price, so the plain price stays centred even in layout 2. With the description
    // asked for, the cheap week in layout 2 gains a star, "0.99$/Generic.Week*", and the
    // description's alpha becomes 1. The plain price gets neither, though its rows ask for the
    // description too.
    const std::vector<SCase> cases = {
        {plain, 1, true, {false, "Subscription.OnlyPrice 4.99$", 1, "", "", 0}},
        {freeWeek, 1, false, {false, "Subscription.FreePrice 4.99$", 1, "", "", 0}},
        {cheapWeek, 1, false, {false, "Subscription.InitialPrice 0.99$ 4.99$", 1, "", "", 0}},
        {plain, 2, true, {false, "4.99$/Generic.Week", 1, "", "", 0}},
        {freeWeek, 2, false, {true, "", 0, "Generic.Free/Generic.Week", "4.99$", 0}},
        {cheapWeek, 2, true, {true, "", 0, "0.99$/Generic.Week*", "4.99$", 1}},
        {cheapWeek, 0, false, {true, "", 0, "0.99$/Generic.Week", "4.99$", 0}},
    };
    for (const auto& [price, layout, describe, expected] : cases)
    {
        // A static call that takes all its input as arguments, so it needs no menu, scene or
        // player.
        const auto shown = CSubscriptionOfferMenu::LayOutPrice(price, layout, describe, translation);
        // Names the failing row in the output: the cheap week in layout 2 with a description reads
        // "2 0.99$ *", and the first row reads "1 none *".
        const std::string label = std::to_string(layout) + " " + price.InitialPrice.value_or("none") + (describe ? " *" : "");
        EXPECT_EQ(shown.TwoPrices, expected.TwoPrices) << label;
        EXPECT_EQ(shown.Centered, expected.Centered) << label;
        EXPECT_EQ(shown.CenteredAlpha, expected.CenteredAlpha) << label;
        EXPECT_EQ(shown.Initial, expected.Initial) << label;
        EXPECT_EQ(shown.Full, expected.Full) << label;
        EXPECT_EQ(shown.DescriptionAlpha, expected.DescriptionAlpha) << label;
    }
}

} // namespace SubscriptionMenusTests
