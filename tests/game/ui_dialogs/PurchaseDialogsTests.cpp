/*
 * Tests the dialog that grants a paid offer still waiting to be claimed and the one that asks
 * before a purchase is confirmed. The fixture gives the player two offers and writes down what is
 * gained as lines of text. A claim runs from the pending claims through the dialog to the grant
 * and then to the save file, and it is dropped only after a save holding the grant has been
 * written. The tests therefore wait for the write, and let time pass, before they expect the claim
 * to be gone.
 */
#include "game/player/purchases/Purchase.h"

#include "engine/services/PlayerPrefs.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/records/offers/OffersDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/offers/StandardOfferVisual.h"
#include "game/input/InputLock.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/purchases/PendingOfferClaims.h"
#include "game/player/purchases/UserPurchases.h"
#include "game/save/SaveGameHandler.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/purchasing/ConfirmPurchaseDialogContent.h"
#include "game/ui/purchasing/UnclaimedPurchaseDialogContent.h"
#include "DialogsTestSupport.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace DialogsTests
{

namespace
{

using namespace ServerData;

/// The player's offers hold one that was paid for and whose one buy the server has already counted.
class CPurchaseDialogsTest : public CDialogsTest
{
protected:
    CPurchaseDialogsTest()
    {
        const auto visual = std::make_shared<CStandardOfferVisualDto>(nullptr, "#000000", nullptr, std::nullopt, EOfferRibbonType::None);
        const std::vector<std::shared_ptr<IValueEntityDto>> rewards{
            std::make_shared<CConsumableValueEntityDto>(EValueEntity::HardCurrency, 50),
            std::make_shared<CConsumableValueEntityDto>(EValueEntity::SoftCurrency, 900)};
        // Both offers have the same price, and the claims in the tests name the same product for
        // both, so the offer id is what tells them apart.
        std::vector<std::shared_ptr<IClientOfferDto>> offers{
            std::make_shared<CDynamicOfferDto>("bundle", std::make_shared<CRealMoneyValueEntityDto>(EInAppPrice::Usd5), nullptr, rewards,
                                               "Bundle", "Ends in", EOfferPlacement::All, ETrayIcon::None, 0, std::nullopt, 0, std::nullopt,
                                               false, std::nullopt, visual, std::vector<EOfferTag>{}, std::nullopt),
            std::make_shared<CDynamicOfferDto>(
                "noads", std::make_shared<CRealMoneyValueEntityDto>(EInAppPrice::Usd5), nullptr,
                std::vector<std::shared_ptr<IValueEntityDto>>{std::make_shared<CTagValueEntityDto>(EValueEntity::NoAds)}, "NoAds",
                "Ends in", EOfferPlacement::All, ETrayIcon::None, 1, std::nullopt, 0, std::nullopt, false, std::nullopt, visual,
                std::vector<EOfferTag>{EOfferTag::NoAdsPack}, std::nullopt)};
        Player.Get<CUserOffers>().ServerSetup(COffersDto(std::move(offers), {}, std::nullopt), true);
        Player.Bus.Subscribe<CEntitiesGainedSignal>(
            [this](const CEntitiesGainedSignal& signal)
            {
                for (std::size_t i = 0; i < signal.Entities.size(); ++i)
                {
                    // Gains are taken to be consumables, as both rewards of "bundle" are. The
                    // "noads" offer gives a tag instead, and its test only shows the dialog
                    // without claiming.
                    const auto* counted = dynamic_cast<const CConsumableValueEntity*>(signal.Entities[i].get());
                    // There may be fewer particles than entities, so the index is checked first,
                    // then that a source is set, and last whether that source is the Claim
                    // button's own object.
                    const bool fromClaim =
                        i < signal.EntityParticles.size() && signal.EntityParticles[i].Source &&
                        signal.EntityParticles[i].Source.Get() == &Content<CUnclaimedPurchaseDialogContent>().ClaimButton().Object();
                    Gained.push_back(Platform::EnumName(signal.Source) + " " + Platform::EnumName(counted->Id()) + " " +
                                     ToText(counted->Count()) + (fromClaim ? " from Claim" : ""));
                }
            });
        // Comes last, so that the offers and the subscription are in place before the mode becomes
        // active.
        EnterMainMenu();
    }

    CPendingOfferClaims& Claims() { return Resolve<CPendingOfferClaims>(); }

    // One line for each entity gained, in order of arrival. Claiming "bundle" once adds two, the
    // first being "PurchaseRecovery HardCurrency 50 from Claim".
    std::vector<std::string> Gained;
};

} // namespace

TEST_F(CPurchaseDialogsTest, AnUnclaimedPurchaseCanOnlyBeClaimedAndGrantsOnceHoweverOftenClaimIsPressed)
{
    // A pop-up of the start-up queue opened just before it, with its lock above the dialogs'.
    CInputLock popUp("PopUp", EInputLockLayer::MenuOverMenu, true);
    Find<CEventSystem>().AddInputLocker(popUp);
    SPurchasesRecord bought;
    bought.Purchases = std::vector<SPurchaseRecord>{{EInAppPrice::Usd5, "Bundle", 0, "bundle", "purchase-7", "t-7", {}, EStoreId::Android}};
    // The claim added next carries the same purchase id, which lets the test check at the end that
    // this record was marked as claimed.
    Player.Get<CUserPurchases>().Setup(&bought);
    Claims().Add({"purchase-7", "com.morvik.usd5", "bundle"});
    Player.Bus.Send(CUnclaimedPurchaseDialogSignal("purchase-7", Player.Get<CUserOffers>().GetOffer("bundle")));
    Settle();
    ASSERT_EQ(Shown(), EVisualDialogType::UnclaimedPurchase);
    auto& dialog = Content<CUnclaimedPurchaseDialogContent>();
    EXPECT_EQ(dialog.CloseButton(), nullptr);
    Back();
    TapBeside();
    EXPECT_EQ(Shown(), EVisualDialogType::UnclaimedPurchase) << "neither the back key nor a tap beside it closes it";

    // A double tap: the second press lands while the dialog closes, and a late one after it has gone.
    const auto claim = WindowCentre(dialog.ClaimButton().Object());
    // The position was read before the first tap, and no time is given between the two, so both
    // land on the same spot even if the dialog has started to close.
    Tap(claim);
    Tap(claim);
    Settle();
    // Two and not four: the bundle holds two rewards, and the second tap grants nothing.
    EXPECT_EQ(Gained.size(), 2u) << "the pop-up's lock does not keep the player from claiming";
    dialog.ClaimPurchase();
    EXPECT_FALSE(HasLock("UnclaimedPurchaseDialog"));
    // The claim is dropped after the write has finished, so the write is waited for first and the
    // settle then lets the game act on its result.
    Player.Get<CSaveGameHandler>().WaitForWrite();
    Settle();
    EXPECT_EQ(Shown(), EVisualDialogType::None);
    EXPECT_EQ(Gained,
              (std::vector<std::string>{"PurchaseRecovery HardCurrency 50 from Claim", "PurchaseRecovery SoftCurrency 900 from Claim"}));
    EXPECT_FALSE(Claims().ContainsPurchase("purchase-7"));
    EXPECT_TRUE(Player.Get<CUserPurchases>().GetPurchaseOrDefault("purchase-7")->Claimed())
        << "the purchase is marked claimed in the player the grant's save holds";
    EXPECT_EQ(Player.Get<CUserOffers>().GetOffer("bundle")->RemainingBuyCount(), 0) << "the server counted the buy: nothing more is booked";
    // Taken out while popUp still exists, since it is a local of this test.
    Find<CEventSystem>().RemoveInputLocker(popUp);
}

TEST_F(CPurchaseDialogsTest, AClaimWhoseSaveFailedIsKeptUntilASaveHoldingTheGrantLands)
{
    // A folder stands where the save goes, as a full disk would refuse it: the grant cannot reach the disk.
    const auto saveFile = CSaveGameHandler::GetSavePath(Player.SaveFolder.Path);
    std::filesystem::remove_all(saveFile);
    // The entry inside keeps the folder from being empty, so a plain remove of that path would
    // fail as well.
    std::filesystem::create_directories(saveFile / "taken");
    Claims().Add({"purchase-7", "com.morvik.usd5", "bundle"});
    Player.Bus.Send(CUnclaimedPurchaseDialogSignal("purchase-7", Player.Get<CUserOffers>().GetOffer("bundle")));
    Settle();
    Content<CUnclaimedPurchaseDialogContent>().ClaimPurchase();
    Player.Get<CSaveGameHandler>().WaitForWrite();
    Settle();
    // The grant reaches the player at once, whatever becomes of the save; only the dropping of the
    // claim waits for the disk.
    EXPECT_EQ(Gained.size(), 2u);
    EXPECT_TRUE(Claims().ContainsPurchase("purchase-7")) << "a stop now must bring the dialog back";
    // Two retry periods, so that at least one further attempt falls within the wait.
    Seconds(static_cast<float>(CUnclaimedPurchaseDialogContent::SaveRetrySeconds) * 2);
    Player.Get<CSaveGameHandler>().WaitForWrite();
    EXPECT_TRUE(Claims().ContainsPurchase("purchase-7")) << "the save was tried again and failed again";
    EXPECT_TRUE(Errors.Contains("Saving the game failed"));
    // These failures were brought about on purpose, so they are cleared before the part where the
    // save must succeed.
    Errors.Clear();

    // Once the disk takes the save again, the write that lands holds the grant and the claim goes.
    std::filesystem::remove_all(saveFile);
    // One second beyond the retry period gives the next attempt time to start, now that the path
    // is free.
    Seconds(static_cast<float>(CUnclaimedPurchaseDialogContent::SaveRetrySeconds) + 1);
    Player.Get<CSaveGameHandler>().WaitForWrite();
    Settle();
    EXPECT_TRUE(std::filesystem::is_regular_file(saveFile));
    EXPECT_FALSE(Claims().ContainsPurchase("purchase-7"));
    // Still the two lines from the first claim: the retries repeat the save and not the grant.
    EXPECT_EQ(Gained.size(), 2u);
}

TEST_F(CPurchaseDialogsTest, TheConfirmDialogShowsThePriceAndItsButtonsAnswerTheSenderOnceAndClose)
{
    std::vector<std::string> answers;
    // Raises the dialog anew with callbacks that write to the same list, so the answers of all
    // three rounds can be compared in order at the end.
    const auto ask = [&]
    {
        Player.Bus.Send(CConfirmPurchaseDialogSignal(
            std::make_shared<CConsumableValueEntity>(EValueEntity::HardCurrency, 120), [&answers] { answers.push_back("confirm"); },
            [&answers] { answers.push_back("cancel"); }));
        Settle();
        ASSERT_EQ(Shown(), EVisualDialogType::ConfirmPurchase);
    };
    const int hardBefore = Player.Count(EValueEntity::HardCurrency);
    ask();
    // Taken once and used again in the second round: the content stays in the menu after its
    // dialog has closed.
    auto& dialog = Content<CConfirmPurchaseDialogContent>();
    Press(*dialog.ConfirmButton().Object().GetComponent<OrvaneEngine::CUiButton>());
    // A second confirm, called directly after the press has already closed the dialog. It must not
    // reach the sender again.
    dialog.Confirm();
    EXPECT_EQ(Shown(), EVisualDialogType::None);
    EXPECT_EQ(Player.Count(EValueEntity::HardCurrency), hardBefore) << "the dialog spends nothing itself";

    ask();
    Press(dialog.CancelButton());
    ask();
    // The back key counts as a refusal here, so the sender hears "cancel" just as from the button.
    Back();
    // Three rounds give three answers; the extra Confirm would show up as a fourth entry.
    EXPECT_EQ(answers, (std::vector<std::string>{"confirm", "cancel", "cancel"}));
}

} // namespace DialogsTests

namespace DialogsTests
{

TEST_F(CPurchaseDialogsTest, TheUnclaimedNoAdsPackShowsItsRewardsIconAndName)
{
    Claims().Add({"purchase-9", "com.morvik.usd5", "noads"});
    Player.Bus.Send(CUnclaimedPurchaseDialogSignal("purchase-9", Player.Get<CUserOffers>().GetOffer("noads")));
    // Longer than Settle, as in the other picture tests, because this dialog is shot at the end.
    Seconds(1.2f);
    ASSERT_EQ(Shown(), EVisualDialogType::UnclaimedPurchase);
    auto& rewards = *Dialog().Object().FindPath("UnclaimedPurchaseDialog/Panel/Rewards");
    // The slot that must be seen is checked with its parents, since a hidden parent would hide it
    // too. For the two that must not be seen, their own flag being off is enough.
    EXPECT_TRUE(rewards.FindPath("Slots/NoAds")->ActiveInHierarchy()) << "a pack of nothing but the no-ads tag still shows what it gives";
    EXPECT_FALSE(rewards.FindPath("Slots/Currency1")->ActiveSelf());
    EXPECT_FALSE(rewards.FindPath("NoConnection")->ActiveSelf());
    EXPECT_EQ(rewards.FindPath("Slots/NoAds/Plate/Name")->RequireComponent<OrvaneEngine::CUiComponentText>().Text(), "NO ADS");
    ExpectTextsFit(Dialog().Object());
    Shot("dialog_unclaimed_no_ads_" + ToText(WindowWidth) + "x" + ToText(WindowHeight));
}

} // namespace DialogsTests
