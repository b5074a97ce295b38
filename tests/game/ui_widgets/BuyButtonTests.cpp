/*
 * Drives the buy button and its handlers through store purchases, in-game currency, adverts, timed
 * and free prices, and the rules for the skip-its packs. Handlers come from the factory directly,
 * or through a real button laid out by the fixture. Results are read from signals recorded on the
 * player's bus, from the fake store and audio, and from the player's balances. Flows are
 * asynchronous: a click starts one, and a bus signal, an advert answer or a cancelled token ends
 * it, so the number of frames run before a check matters.
 */
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/input/EventSystem.h"
#include "engine/time/UnixTime.h"
#include "engine/widgets/UiButton.h"
#include "data/records/offers/OffersDto.h"
#include "data/values/AdvertisementValueEntity.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/FreeValueEntity.h"
#include "data/values/RealMoneyValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/values/TimedValueEntity.h"
#include "data/values/store/BaseInAppPrices.h"
#include "services/purchasing/PurchasingSignals.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/ParticleSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/IOffer.h"
#include "game/player/ads/UserAdsWatcher.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/CampaignMission.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/offers/FreeOffer.h"
#include "game/player/offers/SimpleOffer.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/purchases/SkipItsManager.h"
#include "game/shell/RewardedAdOpportunityAggregator.h"
#include "game/ui/buttons/BuyButtonHandlerFactory.h"
#include "game/ui/buttons/IBuyButtonHandler.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/buttons/UiBuyButtonVisual.h"
#include "game/ui/buttons/UiChargeablePriceVisual.h"
#include "game/ui/goto/GoToShopSignal.h"
#include "game/ui/widgets/rewards/EntityParticleData.h"
#include "WidgetsTestSupport.h"

namespace WidgetsTests
{
namespace
{

using ServerData::CConsumableValueEntity;
using ServerData::EValueEntity;

// Builds an offer with no rewards, no limit on buys and no tags, so that price and guid are all
// that tell two offers apart. The cast is needed because the offer takes a pointer to a mutable
// price while the price arrives as const.
std::shared_ptr<IOffer> TestOffer(std::string guid, std::shared_ptr<const ServerData::IValueEntity> price)
{
    return std::make_shared<CSimpleOffer>(std::move(guid), std::const_pointer_cast<ServerData::IValueEntity>(std::move(price)), nullptr,
                                          IOffer::CRewards{}, std::nullopt, std::nullopt, false, "TestOffer", "", nullptr,
                                          std::vector<ServerData::EOfferTag>{});
}

// Has nothing to wait for, so a flow answered this way can finish within the frame that a click is
// given.
CTask<CPlayAdResponse> AnswerAd(bool success)
{
    co_return CPlayAdResponse(success);
}

// Holds the advert open until the test sets a result. The pointer is taken by value, so the
// coroutine keeps its own source alive even when the test puts a new one in its variable.
CTask<CPlayAdResponse> AnswerAdLater(std::shared_ptr<CCompletionSource<CPlayAdResponse>> response)
{
    co_return co_await response->Wait();
}

class CBuyButtonTest : public CWidgetTest
{
protected:
    CUiBuyButton& MakeButton() { return MakeLayout("common/buy_button").RequireComponent<CUiBuyButton>(); }
    CUiChargeablePriceVisual& MakeChargeable()
    {
        return Make("name: Price\ncomponents:\n  - {type: CUiChargeablePriceVisual, fields: {modificationSource: ReplayLevel}}\n")
            .RequireComponent<CUiChargeablePriceVisual>();
    }
    // Clicks and then runs a frame, so that flows which need no outside answer are over when it
    // returns. Those waiting for an advert or the store are still open.
    void Press(CUiBuyButton& button)
    {
        button.OnClick();
        Frames(1);
    }
    CBuyButtonHandlerFactory& Factory() { return Container.Resolve<CBuyButtonHandlerFactory>(); }
    // Index 0 is the click, 1 the refusal and 2 the purchase sound. The index is not checked, so
    // it must stay within 0 to 2.
    static std::string Sound(int index)
    {
        static const char* sounds[] = {"sounds/ui_click_1.wav", "sounds/ui_refuse_1.wav", "sounds/ui_purchase.wav"};
        return sounds[index];
    }
};

TEST_F(CBuyButtonTest, AStorePurchaseIsClaimedOnlyWhenItsOwnProductIsDelivered)
{
    SetServerConnected();
    auto offer = TestOffer("offer-gold", ServerData::CRealMoneyValueEntity::CreateNew(ServerData::EInAppPrice::Usd2));
    auto claims = Recorder<CClaimOfferSignal>();
    int successes = 0;
    auto handler =
        Factory().CreateOfferHandler(offer, {}, MakeChargeable(), ServerData::EEntityModificationSource::None, EGotoDataSource::None);
    auto click = handler->OnClick([&successes] { ++successes; }, {}, Cts.Token());
    // Checked without running a frame: the store request, the input lock and the processing screen
    // all have to be in place when OnClick returns.
    ASSERT_EQ(Store.Purchases.size(), 1u);
    // The fake store records the product id first and the offer's guid second. The completion
    // signals below have to fit both.
    const std::string product = Store.Purchases[0].first;
    EXPECT_EQ(product, Player.Tables.InAppPrices.GetStoreId(ServerData::EInAppPrice::Usd2));
    EXPECT_EQ(Store.Purchases[0].second, "offer-gold");
    EXPECT_TRUE(Events->IsInputLocked());
    EXPECT_TRUE(Events->IsBackButtonBlocked());
    EXPECT_EQ(ProcessingShown, 1);

    // An earlier purchase of another product, delivered meanwhile, pays for nothing here.
    Player.Bus.Send(Tessaro::CPurchaseCompletedSignal("com.morvik.other_product"));
    // Gives a wrong claim time to show up; without frames the checks below would pass even if the
    // claim were merely late.
    Frames(3);
    EXPECT_TRUE(claims->empty());
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(Events->IsInputLocked());

    // So is one of this product for another offer purchase, delivered again after an earlier run.
    Player.Bus.Send(Tessaro::CPurchaseCompletedSignal(product, Tessaro::CPurchaseMetadata("offer-gold", "an-older-purchase")));
    // Product and guid are both right here, and only the purchase id differs, so the id alone must
    // turn this delivery away.
    Frames(3);
    EXPECT_TRUE(claims->empty());
    EXPECT_TRUE(Events->IsInputLocked());

    // Product, guid and the id of this very purchase all agree now, which leads to one claim, one
    // success call and the release of the input.
    Player.Bus.Send(Tessaro::CPurchaseCompletedSignal(product, Tessaro::CPurchaseMetadata("offer-gold", Store.PurchaseIds[0])));
    Frames(3);
    ASSERT_EQ(claims->size(), 1u);
    EXPECT_EQ(claims->front().Offer, offer);
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(Events->IsInputLocked());
    EXPECT_EQ(ProcessingHidden, 1);

    // The delivery is heard no more once the purchase is over.
    Player.Bus.Send(Tessaro::CPurchaseCompletedSignal(product));
    Frames(2);
    // This signal carries no metadata, and the count stays at one, so the finished purchase does
    // not claim a second time.
    EXPECT_EQ(claims->size(), 1u);
}

TEST_F(CBuyButtonTest, AFailedOrCancelledStorePurchaseClaimsNothingAndReleasesTheScreen)
{
    SetServerConnected();
    auto offer = TestOffer("offer-gold", ServerData::CRealMoneyValueEntity::CreateNew(ServerData::EInAppPrice::Usd2));
    auto claims = Recorder<CClaimOfferSignal>();
    auto handler =
        Factory().CreateOfferHandler(offer, {}, MakeChargeable(), ServerData::EEntityModificationSource::None, EGotoDataSource::None);
    auto first = handler->OnClick({}, {}, Cts.Token());
    // Another product failing leaves this purchase waiting at the store.
    Player.Bus.Send(Tessaro::CPurchaseFailedSignal("com.morvik.other_product", Tessaro::EPurchaseFailureReason::InternalError));
    // The failure names another product, so even after several frames the lock must still be held.
    Frames(3);
    EXPECT_TRUE(Events->IsInputLocked());
    // The release comes a frame late: the input is still locked after one frame and free by the
    // third.
    Player.Bus.Send(Tessaro::CPurchaseFailedSignal(Store.Purchases[0].first, Tessaro::EPurchaseFailureReason::Cancelled));
    Frames(1);
    EXPECT_TRUE(Events->IsInputLocked()); // released one frame after the failure
    Frames(2);
    EXPECT_FALSE(Events->IsInputLocked());
    EXPECT_EQ(ProcessingHidden, 1);

    auto second = handler->OnClick({}, {}, Cts.Token());
    // This second purchase is still waiting at the store, so it holds the lock and the processing
    // screen when the token is cancelled.
    Cts.Cancel();
    // The game's end cancels the token and runs no frame after it: the screen is released at once, while the bus
    // and the input still stand.
    EXPECT_FALSE(Events->IsInputLocked());
    // One hide for the failed purchase and one for the cancelled one, the latter counted before
    // any frame has run.
    EXPECT_EQ(ProcessingHidden, 2);
    // Later frames must not release a second time, so the hide count stays at 2, nor may they
    // claim the cancelled offer.
    Frames(3);
    EXPECT_TRUE(claims->empty());
    EXPECT_FALSE(Events->IsInputLocked());
    EXPECT_EQ(ProcessingHidden, 2);

    // A store that is busy or not ready turns the click away without a lock.
    Store.Running = true;
    // Uses a fresh token because Cts is already cancelled; with the old one, the click could end
    // for that reason and not because the store is busy. The purchase count stays at the two made
    // above.
    auto third = handler->OnClick({}, {}, CCancellationToken());
    EXPECT_EQ(Store.Purchases.size(), 2u);
    EXPECT_FALSE(Events->IsInputLocked());
}

TEST_F(CBuyButtonTest, OfferClicksByPrice)
{
    auto tooltips = Recorder<OrvaneEngine::CSignalTooltip>();
    auto claims = Recorder<CClaimOfferSignal>();
    auto spends = Recorder<CEntitiesSpendSignal>();
    auto shop = Recorder<CGoToShopSignal>();
    auto& chargeable = MakeChargeable();
    // Puts the offer's price into the shared price visual before the handler is made, since the
    // handler gets both and they must agree. Returns whether the task faulted after one frame. The
    // free offer below is passed through a shared pointer that owns nothing, because the player
    // owns that object and it must not be deleted here.
    const auto click = [&](std::shared_ptr<IOffer> offer)
    {
        chargeable.Set(offer->Price());
        auto handler =
            Factory().CreateOfferHandler(offer, {}, chargeable, ServerData::EEntityModificationSource::None, EGotoDataSource::None);
        auto task = handler->OnClick({}, {}, Cts.Token());
        Frames(1);
        return task.IsFaulted();
    };

    // Offline: a tooltip, even for the free offer.
    click(std::shared_ptr<IOffer>(std::shared_ptr<void>(), &Player.Get<CFreeOffer>()));
    click(TestOffer("cash", CConsumableValueEntity::SoftCurrency(10)));
    ASSERT_EQ(tooltips->size(), 2u);
    EXPECT_EQ((*tooltips)[0].Content, "Tooltip.ConnectToClaim");
    EXPECT_EQ((*tooltips)[1].Content, "Tooltip.NotInternetConnection");
    EXPECT_TRUE(claims->empty());

    SetServerConnected();
    // A price of nothing is claimed without spending.
    click(TestOffer("zero", CConsumableValueEntity::SoftCurrency(0)));
    // Zero cost skips the spend signal altogether; it is not sent with an amount of 0.
    EXPECT_EQ(claims->size(), 1u);
    EXPECT_TRUE(spends->empty());
    // An owned price is spent, then claimed.
    Own(EValueEntity::SoftCurrency, 50);
    // 50 owned less the price of 30 leaves the 20 checked below, and exactly one spend signal goes
    // out.
    click(TestOffer("cash", CConsumableValueEntity::SoftCurrency(30)));
    EXPECT_EQ(claims->size(), 2u);
    ASSERT_EQ(spends->size(), 1u);
    EXPECT_EQ(Player.Count(EValueEntity::SoftCurrency), 20);
    // Missing gold leads to the store from the main menu only; missing cash is not an offer's flow.
    click(TestOffer("gold", CConsumableValueEntity::HardCurrency(500)));
    EXPECT_EQ(shop->size(), 1u);
    // The null mode stays for the rest of the test, so the timed and advert cases below also run
    // outside the main menu.
    Modes.Current = std::make_shared<CNullGameMode>();
    click(TestOffer("gold", CConsumableValueEntity::HardCurrency(500)));
    EXPECT_EQ(shop->size(), 1u);
    // Only 20 is left against a price of 500. The shortage shows as a faulted task, and the claim
    // count does not move.
    EXPECT_TRUE(click(TestOffer("cash", CConsumableValueEntity::SoftCurrency(500))));
    EXPECT_EQ(claims->size(), 2u);

    // A timed price answers when it comes back, also once that time has passed.
    tooltips->clear();
    click(TestOffer("timed", std::make_shared<ServerData::CTimedValueEntity>(0)));
    // The price's time is long past, yet the click still ends in a tooltip and not in a claim.
    ASSERT_EQ(tooltips->size(), 1u);
    EXPECT_EQ(tooltips->front().Content, "Tooltip.AvailableAgainInTime"); // translated here, with the time in it
    EXPECT_FALSE(tooltips->front().UseLocalizations);
    EXPECT_EQ(claims->size(), 2u);

    // An advert is played first: a refused one claims nothing.
    bool adSucceeds = false;
    // The flag is captured by reference, so flipping it below changes the answer without
    // registering the handler again.
    Player.Bus.AddAsyncTaskHandler<CPlayAdRequest, CPlayAdResponse>([&adSucceeds](const CPlayAdRequest&, CCancellationToken)
                                                                    { return AnswerAd(adSucceeds); });
    const auto adOffer = TestOffer("ad", ServerData::CAdvertisementValueEntity::CreateNew(ServerData::EAdPlacement{}, 1));
    click(adOffer);
    EXPECT_EQ(claims->size(), 2u);
    adSucceeds = true;
    click(adOffer);
    EXPECT_EQ(claims->size(), 3u);
}

TEST_F(CBuyButtonTest, AShortageLeadsToItsCurrencysFlowAndFails)
{
    auto menus = Recorder<COpenMenuSignal>();
    auto shortages = Recorder<CNotEnoughCurrencySignal>();
    auto goldPacks = Recorder<CTryOpenGoldenPackMenuSignal>();
    auto tooltips = Recorder<OrvaneEngine::CSignalTooltip>();
    auto particles = Recorder<CRunSpendCurrencyParticlesSignal>();
    auto& chargeable = MakeChargeable();
    int successes = 0;
    int failures = 0;
    // Returns whether the task faulted without running a frame, so for these prices the spend or
    // the shortage must be settled inside OnClick itself.
    const auto click = [&](std::shared_ptr<const ServerData::IValueEntity> price)
    {
        chargeable.Set(std::move(price));
        auto handler = Factory().CreateEntityHandler(chargeable);
        return handler->OnClick([&successes] { ++successes; }, [&failures] { ++failures; }, Cts.Token()).IsFaulted();
    };

    Own(EValueEntity::Energy, 5);
    // Owning exactly the price is enough: 5 less 5 leaves 0, and that empty balance sets up the
    // shortage in the next energy click.
    click(CConsumableValueEntity::Energy(5));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Player.Count(EValueEntity::Energy), 0);
    ASSERT_EQ(particles->size(), 1u); // the spent energy floats off its field
    const auto* spent = dynamic_cast<const CEntityParticleData*>(particles->front().ParticleData.get());
    ASSERT_NE(spent, nullptr);
    EXPECT_EQ(spent->UseType, EParticleDataUseType::Spending);
    EXPECT_EQ(spent->Reward.Entity->Id(), EValueEntity::Energy);
    click(CConsumableValueEntity::Energy(5));
    ASSERT_EQ(menus->size(), 1u);
    EXPECT_EQ(menus->front().MenuId, EMenuId::NotEnoughEnergy);
    // The menu opens on top of the current one, which stays open.
    EXPECT_FALSE(menus->front().CloseCurrent);
    click(CConsumableValueEntity::SoftCurrency(100));
    EXPECT_EQ(shortages->size(), 1u);
    click(CConsumableValueEntity::HardCurrency(100));
    ASSERT_EQ(goldPacks->size(), 1u);
    // The signal carries its own fallback. Running it by hand leaves exactly one tooltip, the one
    // for missing gold.
    goldPacks->front().FallbackAction();
    ASSERT_EQ(tooltips->size(), 1u);
    EXPECT_EQ(tooltips->front().Content, "Tooltip.NotEnoughGold");
    // Energy, cash and gold have each run the failure callback once.
    EXPECT_EQ(failures, 3);
    // Stars have no shortage flow: the click fails and nothing is sent.
    EXPECT_TRUE(click(CConsumableValueEntity::Stars(3)));
    // The stars click faults without calling the failure callback, so callers cannot count on that
    // callback for every failure.
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(menus->size() + shortages->size() + goldPacks->size(), 3u);
    // Free prices are always owned, and nothing is spent for them.
    click(ServerData::CFreeValueEntity::CreateNew());
    // The second success after the energy purchase at the top; the particle count stays at 1
    // because nothing was spent.
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(particles->size(), 1u);
}

TEST_F(CBuyButtonTest, AClickRunsTheActionTheConditionAClickSoundAndThePurchase)
{
    auto& button = MakeButton();
    std::vector<std::string> calls;
    bool allowed = false;
    button.SetClickAction([&calls] { calls.push_back("click"); });
    button.SetSuccessAction([&calls] { calls.push_back("success"); });
    // The second callback runs only when the condition says no. The click action comes before the
    // condition is asked, so it runs for refused presses too.
    button.SetCondition([&allowed] { return allowed; }, [&calls] { calls.push_back("refused"); });
    Own(EValueEntity::SoftCurrency, 100);
    button.SetPrice(CConsumableValueEntity::SoftCurrency(40));

    Press(button);
    EXPECT_EQ(calls, (std::vector<std::string>{"click", "refused"}));
    // A refused press plays the refusal sound in place of the click sound, and the balance stays
    // at 100.
    EXPECT_EQ(Audio.Played, std::vector<std::string>{Sound(1)});
    EXPECT_EQ(Player.Count(EValueEntity::SoftCurrency), 100);

    allowed = true;
    Press(button);
    EXPECT_EQ(calls, (std::vector<std::string>{"click", "refused", "click", "success"}));
    // The list grows over both presses: the refusal from the first, then click and purchase from
    // the second, which takes 40 and leaves 60.
    EXPECT_EQ(Audio.Played, (std::vector<std::string>{Sound(1), Sound(0), Sound(2)}));
    EXPECT_EQ(Player.Count(EValueEntity::SoftCurrency), 60);

    // From code, the condition can be skipped.
    allowed = false;
    // Passing true gets past the condition, which says no again: 60 less 40 leaves 20.
    button.InvokeClickAction(true);
    Frames(1);
    EXPECT_EQ(Player.Count(EValueEntity::SoftCurrency), 20);
}

TEST_F(CBuyButtonTest, OnlyAChargedPriceRingsAsAPurchase)
{
    auto& button = MakeButton();
    // Clears the earlier sounds and then looks for the purchase sound anywhere in the list,
    // because other sounds may play on the same press.
    const auto rings = [&](std::shared_ptr<const ServerData::IValueEntity> price)
    {
        Audio.Played.clear();
        button.SetPrice(std::move(price));
        Press(button);
        return std::find(Audio.Played.begin(), Audio.Played.end(), Sound(2)) != Audio.Played.end();
    };
    // The advert succeeds, so the missing purchase sound below comes from the kind of price and
    // not from a failed flow.
    Player.Bus.AddAsyncTaskHandler<CPlayAdRequest, CPlayAdResponse>([](const CPlayAdRequest&, CCancellationToken)
                                                                    { return AnswerAd(true); });
    EXPECT_FALSE(rings(ServerData::CFreeValueEntity::CreateNew()));
    EXPECT_FALSE(rings(ServerData::CAdvertisementValueEntity::CreateNew(ServerData::EAdPlacement{}, 1)));
    Own(EValueEntity::Energy, 10);
    EXPECT_TRUE(rings(CConsumableValueEntity::Energy(1)));
    // A button without a price still rings as a purchase; null is not treated like a free price.
    EXPECT_TRUE(rings(nullptr));
}

TEST_F(CBuyButtonTest, ARewardedAdvertPriceCountsAsAnOpportunityWhileShown)
{
    auto& button = MakeButton();
    auto& aggregator = Container.Resolve<CRewardedAdOpportunityAggregator>();
    auto opportunities = Recorder<CRewardedAdOpportunitySignal>();
    // Ticks the button before the aggregator, so that the count reflects the button's state in the
    // same frame.
    const auto frame = [&]
    {
        button.Tick();
        aggregator.Tick();
    };
    // An advert price made with 2 raises no opportunity, while the one made with 1 below does.
    button.SetPrice(ServerData::CAdvertisementValueEntity::CreateNew(ServerData::EAdPlacement{}, 2));
    frame();
    EXPECT_TRUE(opportunities->empty());
    button.SetPrice(ServerData::CAdvertisementValueEntity::CreateNew(ServerData::EAdPlacement{}, 1));
    EXPECT_EQ(CUiBuyButton::GetRewardedAdPlacementOrDefault(ServerData::CAdvertisementValueEntity::CreateNew({}, 1).get()),
              ServerData::EAdPlacement{});
    frame();
    frame();
    // Two frames with the same advert on screen give one signal: it marks a new opportunity and is
    // not repeated each frame.
    EXPECT_EQ(opportunities->size(), 1u); // one more offer on screen, once
    EXPECT_EQ(aggregator.LastOfferedCount(), 1);
    // The test still ticks the inactive button by hand, so being hidden must be enough to drop it
    // from the count.
    button.Object().SetActive(false);
    frame();
    EXPECT_EQ(aggregator.LastOfferedCount(), 0);
    button.Object().SetActive(true);
    // Visible again, but priced in cash: the count follows the price as well as visibility.
    button.SetPrice(CConsumableValueEntity::SoftCurrency(1));
    frame();
    EXPECT_EQ(aggregator.LastOfferedCount(), 0);
}

TEST_F(CBuyButtonTest, AFlowUnderWayKeepsItsHandlerWhenThePriceChanges)
{
    auto& button = MakeButton();
    auto response = std::make_shared<CCompletionSource<CPlayAdResponse>>();
    Player.Bus.AddAsyncTaskHandler<CPlayAdRequest, CPlayAdResponse>([response](const CPlayAdRequest&, CCancellationToken)
                                                                    { return AnswerAdLater(response); });
    int successes = 0;
    button.SetSuccessAction([&successes] { ++successes; });
    button.SetPrice(ServerData::CAdvertisementValueEntity::CreateNew(ServerData::EAdPlacement{}, 1));
    Press(button);
    // The advert of the first price is still waiting here. Replacing the price must not cut that
    // flow off, or its success action would never run once the answer comes.
    button.SetPrice(CConsumableValueEntity::SoftCurrency(5));
    response->SetResult(CPlayAdResponse(true));
    Frames(2);
    EXPECT_EQ(successes, 1);
}

TEST_F(CBuyButtonTest, APressWhileItsAdvertPlaysIsIgnoredAndTheNextOneAfterItPlaysAgain)
{
    auto& button = MakeButton();
    auto response = std::make_shared<CCompletionSource<CPlayAdResponse>>();
    int adverts = 0;
    // The response variable is captured by reference, so each advert waits on whichever source the
    // variable holds when the request arrives. A copy would tie every advert to the first, already
    // answered source.
    Player.Bus.AddAsyncTaskHandler<CPlayAdRequest, CPlayAdResponse>(
        [&adverts, &response](const CPlayAdRequest&, CCancellationToken)
        {
            ++adverts;
            return AnswerAdLater(response);
        });
    int successes = 0;
    button.SetSuccessAction([&successes] { ++successes; });
    button.SetPrice(ServerData::CAdvertisementValueEntity::CreateNew(ServerData::EAdPlacement{}, 1));
    Press(button);
    Press(button);
    // The second press came while the first advert was still open, so it sent no request of its
    // own.
    EXPECT_EQ(adverts, 1);
    response->SetResult(CPlayAdResponse(true));
    Frames(2);
    EXPECT_EQ(successes, 1);
    // The old source already has its result, so the next advert needs a new one, and it must be in
    // place before the press that asks for it.
    response = std::make_shared<CCompletionSource<CPlayAdResponse>>();
    Press(button);
    response->SetResult(CPlayAdResponse(true));
    Frames(2);
    EXPECT_EQ(adverts, 2);
    EXPECT_EQ(successes, 2);
}

TEST_F(CBuyButtonTest, AStorePurchaseUnderWayClaimsItsOwnOfferAfterTheButtonIsGivenAnother)
{
    SetServerConnected();
    auto& button = MakeButton();
    auto small = TestOffer("offer-small", ServerData::CRealMoneyValueEntity::CreateNew(ServerData::EInAppPrice::Usd2));
    auto medium = TestOffer("offer-medium", ServerData::CRealMoneyValueEntity::CreateNew(ServerData::EInAppPrice::Usd10));
    User->Offers().AddOffer(small);
    User->Offers().AddOffer(medium);
    auto claims = Recorder<CClaimOfferSignal>();
    button.SetOffer(small, {}, ServerData::EEntityModificationSource::None, EGotoDataSource::None);
    Press(button);
    ASSERT_EQ(Store.Purchases.size(), 1u);
    // The store page refreshes its cards while the store handles the purchase: the button's first handler goes.
    button.SetOffer(medium, {}, ServerData::EEntityModificationSource::None, EGotoDataSource::None);
    // Frames pass with the new offer set, so a handler that was torn down together with the old
    // offer would have released the lock by now.
    Frames(2);
    // The purchase's handler lives on, still holding the screen while the store works.
    EXPECT_TRUE(Events->IsInputLocked());
    Player.Bus.Send(
        Tessaro::CPurchaseCompletedSignal(Store.Purchases[0].first, Tessaro::CPurchaseMetadata("offer-small", Store.PurchaseIds[0])));
    Frames(3);
    ASSERT_EQ(claims->size(), 1u);
    // The claim follows the offer that was bought, not the one the button shows by now.
    EXPECT_EQ(claims->front().Offer, small);
    EXPECT_FALSE(Events->IsInputLocked());
}

TEST_F(CBuyButtonTest, ASkipItsPackWithNoPopUpToShowItLeavesTheAdvertToPlay)
{
    // The third advert of the day, for a player far enough in the campaign with no skip-its: the moment for the
    // tired pack. With no pop-up to offer it in, the click must still play the advert.
    SetServerConnected();
    Player.Connect(OrvaneEngine::CUnixTime::TimestampInMs());
    Own(EValueEntity::SkipIts, 0);
    // The counter holds adverts already watched, so 2 makes the coming one the third.
    User->AdsWatcher().SetCountAdsWatchedToday(2);
    auto& campaign = Player.Get<CUserPlayModes>().GetCampaign();
    // Finishes every mission of the chapter, to get the player past the progress the pack asks
    // for.
    for (const auto& mission : campaign.GetCurrentChapter()->GetCampaignMissions())
    {
        campaign.CompleteMission(ServerData::EChapterId::Chapter1, mission->Type(), mission->Index());
    }
    // Stops the test if the pack is not due. Otherwise the advert would play for the plain reason
    // that there was no pack to offer, and the checks below would prove nothing.
    ASSERT_TRUE(Container.Resolve<CSkipItsManager>().CanShowTiredPack());
    auto tiredPacks = Recorder<COpenSkipItsTiredPackMenuSignal>();
    int adverts = 0;
    Player.Bus.AddAsyncTaskHandler<CPlayAdRequest, CPlayAdResponse>(
        [&adverts](const CPlayAdRequest&, CCancellationToken)
        {
            ++adverts;
            return AnswerAd(true);
        });
    int successes = 0;
    // The handler is made on its own, without a button or a pop-up around it. No pack may be
    // opened, and the advert must play exactly once.
    auto handler = Factory().CreateAdHandler(ServerData::EAdPlacement{}, EAdUnit::Rewarded);
    auto click = handler->OnClick([&successes] { ++successes; }, {}, Cts.Token());
    Frames(2);
    EXPECT_TRUE(tiredPacks->empty());
    EXPECT_EQ(adverts, 1);
    EXPECT_EQ(successes, 1);
}

TEST_F(CBuyButtonTest, TheSkipItsPacksComeOnTheThirdAndTheTargetAdvertsOfTheDayForAPlayerFarEnoughWithoutSkipIts)
{
    enum class EPack
    {
        None,
        Tired,
        Special
    };
    auto& skipIts = Container.Resolve<CSkipItsManager>();
    // Asks for the tired pack first, so if both were due it would report Tired and hide the
    // special one.
    const auto pack = [&skipIts]
    {
        return skipIts.CanShowTiredPack() ? EPack::Tired : skipIts.CanShowSpecialPack() ? EPack::Special : EPack::None;
    };
    // The same number fills both buy-limit slots of the offer: 0 means sold out, and no value
    // means no limit.
    const auto packOffer = [](std::optional<int> buysLeft)
    {
        return std::make_shared<CSimpleOffer>("skipits-pack", nullptr, nullptr, IOffer::CRewards{}, buysLeft, buysLeft, false,
                                              "SkipItsPack", "", nullptr,
                                              std::vector<ServerData::EOfferTag>{ServerData::EOfferTag::SkipItsPack});
    };
    SetServerConnected();
    Player.Connect(OrvaneEngine::CUnixTime::TimestampInMs());
    Own(EValueEntity::SkipIts, 0);
    User->AdsWatcher().SetCountAdsWatchedToday(2);
    auto& campaign = Player.Get<CUserPlayModes>().GetCampaign();
    const auto missions = campaign.GetCurrentChapter()->GetCampaignMissions();
    // The eighth mission is read by index below, so a shorter chapter must stop the test here.
    ASSERT_GE(missions.size(), 8u);
    for (std::size_t i = 0; i < 7; ++i)
    {
        campaign.CompleteMission(ServerData::EChapterId::Chapter1, missions[i]->Type(), missions[i]->Index());
    }
    // Not at seven missions (a boss among them), only past them, and only while the server is reached.
    EXPECT_EQ(pack(), EPack::None);
    // The eighth mission tips it over: seven were not enough with everything else already met.
    campaign.CompleteMission(ServerData::EChapterId::Chapter1, missions[7]->Type(), missions[7]->Index());
    EXPECT_EQ(pack(), EPack::Tired);
    // Losing the server removes the pack at once, and reconnecting brings it back without any
    // other change.
    Connection->NotifyServerDisconnected();
    EXPECT_EQ(pack(), EPack::None);
    SetServerConnected();
    EXPECT_EQ(pack(), EPack::Tired);

    // The special pack needs the pack offer with buys left.
    auto& offers = Player.Get<CUserOffers>();
    // Four watched makes the next advert the fifth, which is a turn for the special pack. Only the
    // offer is missing, then sold out, so the two None results come from the offer and not from
    // the day's count.
    User->AdsWatcher().SetCountAdsWatchedToday(4);
    EXPECT_EQ(pack(), EPack::None);
    offers.AddOffer(packOffer(0));
    EXPECT_EQ(pack(), EPack::None);
    // Sets the offers up from empty lists before the unlimited pack is added, as it has the same
    // guid as the sold-out one.
    offers.ServerSetup(ServerData::COffersDto({}, {}, std::nullopt), true);
    offers.AddOffer(packOffer(std::nullopt));
    // The advert about to be watched, counted from one.
    const std::vector<std::pair<int, EPack>> days = {{1, EPack::None},    {2, EPack::None},     {3, EPack::Tired},   {4, EPack::None},
                                                     {5, EPack::Special}, {6, EPack::None},     {8, EPack::Special}, {9, EPack::None},
                                                     {12, EPack::None},   {13, EPack::Special}, {14, EPack::None},   {18, EPack::Special},
                                                     {23, EPack::Special}};
    // Tired comes at 3 alone. Special comes at 5 and 8 and then at every fifth advert: 13, 18 and
    // 23. The days next to these are listed to catch a count that is off by one.
    for (const auto& [advert, expected] : days)
    {
        // The table counts the advert about to play, the watcher those already seen, so the entry
        // for 5 is set as 4.
        User->AdsWatcher().SetCountAdsWatchedToday(advert - 1);
        EXPECT_EQ(pack(), expected) << "advert " << advert;
    }

    // One skip-it owned keeps both away.
    Own(EValueEntity::SkipIts, 1);
    // These two gave Tired and Special in the table above, so the owned skip-it is the only thing
    // that can change the result.
    for (const int advert : {3, 5})
    {
        User->AdsWatcher().SetCountAdsWatchedToday(advert - 1);
        EXPECT_EQ(pack(), EPack::None) << "advert " << advert;
    }
}

} // namespace
} // namespace WidgetsTests
