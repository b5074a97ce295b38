/*
 * Shows offers and perk cards to the analytics reporter, or sends it pop-up and claim signals, and
 * compares the exact event lines that come out. Offers are first served as the server would send
 * them, then a reporter is made and initialized over them, and the recorded lines are taken. Store
 * cards are remembered in the player preferences across reporters, perk cards for one reporter's
 * life, and pop-ups not at all. A fixed store supplies the local price, so the expected lines are
 * constant.
 */
#include "game/player/offers/OfferAnalytics.h"

#include "engine/services/PlayerPrefs.h"
#include "data/features/perks/PerkId.h"
#include "data/records/offers/OffersDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/values/offers/StandardOfferVisual.h"
#include "services/purchasing/Purchasing.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/IOffer.h"
#include "game/player/offers/UserOffers.h"
#include "support/FakeAnalytics.h"
#include "support/TempFolder.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Morvik;
using namespace ServerData;
using PEntityDto = std::shared_ptr<IValueEntityDto>;

/// A store whose every product shows the same local price.
class CEuroStore final : public Tessaro::IPurchasing
{
public:
    void Initialize() override {}
    bool IsInitialized() const override { return true; }
    bool PurchaseIsRunning() const override { return false; }
    void PurchaseProduct(const std::string&, const Tessaro::IPurchaseMetaData&) override {}
    // The price differs from the five-dollar tier the tests use, so an event shows whether its
    // number came from the store or from the offer's own price.
    Tessaro::SProductMetadata GetProductMetadata(const std::string&) const override { return {"4.99", "EUR"}; }
    std::string GetIntroductoryPrice(const std::string&) const override { return {}; }
    void ConfirmGranted(const std::string&) override {}
};

// Builds an offer in which just the guid and the price vary. The analytics id gets a prefix, so a
// line that carried the guid in its place would not match.
std::shared_ptr<IClientOfferDto> Offer(const std::string& guid, PEntityDto price)
{
    const auto visual = std::make_shared<CStandardOfferVisualDto>(nullptr, "#000000", nullptr, std::nullopt, EOfferRibbonType::None);
    const std::vector<PEntityDto> rewards{std::make_shared<CConsumableValueEntityDto>(EValueEntity::HardCurrency, 50)};
    return std::make_shared<CDynamicOfferDto>(guid, std::move(price), nullptr, rewards, "Analytics-" + guid, "Ends in",
                                              EOfferPlacement::All, ETrayIcon::None, 0, std::nullopt, std::nullopt, std::nullopt, false,
                                              std::nullopt, visual, std::vector<EOfferTag>{}, std::nullopt);
}

PEntityDto RealMoney(EInAppPrice price = EInAppPrice::Usd5)
{
    return std::make_shared<CRealMoneyValueEntityDto>(price);
}

/// A started player with the store above, its server offers and a reporter; reporters made again stand for later
/// starts of the game on the same device.
class COfferAnalyticsTest : public testing::Test
{
protected:
    // The preferences and the store binding come before Start, so that whatever the start builds
    // already finds this store and this test's own preferences folder.
    COfferAnalyticsTest()
    {
        OrvaneEngine::CPlayerPrefs::Open(Prefs);
        World.Container.Bind<Tessaro::IPurchasing>().FromInstance(Store);
        World.Start();
    }
    ~COfferAnalyticsTest() override { OrvaneEngine::CPlayerPrefs::Close(); }

    CUserOffers& Offers() { return World.Get<CUserOffers>(); }
    // The list stands for everything the server offers at that moment: an offer left out of a
    // later call is gone for the player.
    void ServeOffers(std::vector<std::shared_ptr<IClientOfferDto>> offers)
    {
        Offers().ServerSetup(COffersDto(std::move(offers), {}, std::nullopt), true);
    }
    // Earlier reporters stay alive in the list, and still hear the bus, so tests that send signals
    // make a single one. The unique_ptr keeps the returned reference valid when the list grows.
    COfferAnalytics& NewReporter()
    {
        auto& reporter = Reporters.emplace_back(std::make_unique<COfferAnalytics>(Offers(), Analytics, World.Bus));
        reporter->Initialize();
        return *reporter;
    }
    // Returns the lines since the last call and leaves a fresh recorder in the same object, so
    // reporters made earlier keep writing to the right place.
    std::vector<std::string> Take() { return std::exchange(Analytics, {}).EventLines(); }

    TestSupport::CTempFolder Prefs{"offer-analytics"};
    // Members are destroyed from the last to the first: the reporters go before the analytics and
    // the world they were built on, and the world before the store bound into it. Keep this order
    // when adding members.
    CEuroStore Store;
    MorvikTest::CPlayerWorld World;
    TestSupport::CFakeAnalytics Analytics;
    std::vector<std::unique_ptr<COfferAnalytics>> Reporters;
};

} // namespace

TEST_F(COfferAnalyticsTest, AStoreCardIsReportedOnceEverUntilItsOfferIsGone)
{
    // One offer costs real money and one costs in-game currency, to cover both forms of the
    // event's price fields.
    ServeOffers({Offer("pack", RealMoney()), Offer("gold", std::make_shared<CConsumableValueEntityDto>(EValueEntity::HardCurrency, 100))});
    auto& reporter = NewReporter();
    reporter.ShowShopSpecialOffer(*Offers().GetOffer("pack"));
    reporter.ShowShopSpecialOffer(*Offers().GetOffer("gold"));
    reporter.ShowShopSpecialOffer(*Offers().GetOffer("pack"));
    // The second showing of the pack adds no line. An offer not sold for real money still reports
    // both price fields, as an empty currency and 0.
    EXPECT_EQ(Take(), (std::vector<std::string>{
                          "ShowShopSpecialOffer PurchaseCurrencyCode=EUR ProductPrice=4.99 AnalyticsId=Analytics-pack",
                          "ShowShopSpecialOffer PurchaseCurrencyCode= ProductPrice=0 AnalyticsId=Analytics-gold",
                      }));

    // The two reporters share nothing but the fixture's services and the preferences, so silence
    // here means that the shown list was stored and read back.
    auto& afterRestart = NewReporter();
    afterRestart.ShowShopSpecialOffer(*Offers().GetOffer("pack"));
    EXPECT_TRUE(Take().empty()) << "a card seen in an earlier run is not reported again";

    // The server drops the pack and later serves it again: it counts as new.
    ServeOffers({Offer("gold", std::make_shared<CConsumableValueEntityDto>(EValueEntity::HardCurrency, 100))});
    // Two calls are needed: the first, without the pack, makes the reporter forget it, and this
    // one brings it back. Serving both at once would leave it known.
    ServeOffers({Offer("pack", RealMoney()), Offer("gold", std::make_shared<CConsumableValueEntityDto>(EValueEntity::HardCurrency, 100))});
    afterRestart.ShowShopSpecialOffer(*Offers().GetOffer("gold"));
    afterRestart.ShowShopSpecialOffer(*Offers().GetOffer("pack"));
    EXPECT_EQ(Take(),
              std::vector<std::string>{"ShowShopSpecialOffer PurchaseCurrencyCode=EUR ProductPrice=4.99 AnalyticsId=Analytics-pack"});
    // The stored list shows the steps: the pack was shown first, was removed when its offer went,
    // and was added again behind the gold, which had stayed.
    EXPECT_EQ(OrvaneEngine::CPlayerPrefs::GetString(COfferAnalytics::AnalyticsAlreadyShownOffersKey), "gold;pack");
}

// Perk cards need no served offer and are named by the perk itself. The repeat in the first
// reporter is dropped, while the second reporter, standing for a new run, reports the same perk
// again.
TEST_F(COfferAnalyticsTest, AShopPerkCardIsReportedOncePerPerkInEachRun)
{
    auto& reporter = NewReporter();
    reporter.ShowShopPerkCard(EPerkId::ShopPerkGold);
    reporter.ShowShopPerkCard(EPerkId::ShopPerkCash);
    reporter.ShowShopPerkCard(EPerkId::ShopPerkGold);
    NewReporter().ShowShopPerkCard(EPerkId::ShopPerkGold);
    EXPECT_EQ(Take(), (std::vector<std::string>{
                          "ShowShopSpecialOffer PurchaseCurrencyCode= ProductPrice=0 AnalyticsId=ShopPerkGold",
                          "ShowShopSpecialOffer PurchaseCurrencyCode= ProductPrice=0 AnalyticsId=ShopPerkCash",
                          "ShowShopSpecialOffer PurchaseCurrencyCode= ProductPrice=0 AnalyticsId=ShopPerkGold",
                      }));
}

TEST_F(COfferAnalyticsTest, PopUpOffersAreReportedEachTimeTheyShowAndTheBubbleWithoutParameters)
{
    ServeOffers({Offer("pack", RealMoney()), Offer("free", std::make_shared<CFreeValueEntityDto>())});
    auto& reporter = NewReporter();
    reporter.OnShowPopUpOffer(*Offers().GetOffer("pack"));
    // One signal carries two offers and gives a line for each, so the pack appears twice in the
    // result: once from the direct call above and once from here.
    World.Bus.Send(CShowPopUpOffersSignal({Offers().GetOffer("pack"), Offers().GetOffer("free")}));
    reporter.BubbleOfferSpawn();
    EXPECT_EQ(Take(), (std::vector<std::string>{
                          "ShowPopupOffer PurchaseCurrencyCode=EUR ProductPrice=4.99 AnalyticsId=Analytics-pack",
                          "ShowPopupOffer PurchaseCurrencyCode=EUR ProductPrice=4.99 AnalyticsId=Analytics-pack",
                          "ShowPopupOffer PurchaseCurrencyCode= ProductPrice=0 AnalyticsId=Analytics-free",
                          "BubbleOfferSpawn",
                      }));
}

TEST_F(COfferAnalyticsTest, AClaimedOfferReportsItsPaymentSplitIntoKindAndAmount)
{
    ServeOffers({
        Offer("money", RealMoney(EInAppPrice::Usd5)),
        Offer("gold", std::make_shared<CConsumableValueEntityDto>(EValueEntity::HardCurrency, 100)),
        Offer("advert", std::make_shared<CAdvertisementValueEntityDto>(EAdPlacement::TrayHcForAd)),
        Offer("free", std::make_shared<CFreeValueEntityDto>()),
    });
    // The returned reporter is not used, because claims reach it through the bus; without this
    // line nothing would be recorded.
    NewReporter();
    for (const char* guid : {"money", "gold", "advert", "free"})
    {
        World.Bus.Send(CClaimOfferSignal(Offers().GetOffer(guid)));
    }
    // The price Usd5 is split into the kind Usd and the amount 5, beside the store's local 4.99
    // EUR. The other three lines leave the store fields out entirely, unlike the card events, and
    // an advert or a free offer has a kind but an empty amount.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{
                  "ClaimSpecialOffer PurchaseCurrencyCode=EUR ProductPrice=4.99 Payment=Usd PaymentValue=5 AnalyticsId=Analytics-money",
                  "ClaimSpecialOffer Payment= PaymentValue=100 AnalyticsId=Analytics-gold",
                  "ClaimSpecialOffer Payment=Ad PaymentValue= AnalyticsId=Analytics-advert",
                  "ClaimSpecialOffer Payment=Free PaymentValue= AnalyticsId=Analytics-free",
              }));
}
