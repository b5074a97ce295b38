#include "services/attribution/Singular.h"

#include <gtest/gtest.h>

using namespace Tessaro;

namespace
{

/// An SDK that lists what reached it.
class CListingSdk final : public IAttributionSdk
{
public:
    void Start() override { Calls.push_back("start"); }
    void SetCustomUserId(std::string_view userId) override { Calls.push_back("user " + std::string(userId)); }
    void Event(std::string_view name, const Platform::CJson& values) override
    {
        Calls.push_back("event " + std::string(name) + " " + values.Dump());
    }
    // The amount and the values are left out of the line, so these tests do not check them.
    // AdRevenue leaves out its amount too.
    void CustomRevenue(std::string_view name, std::string_view currency, double, const Platform::CJson&) override
    {
        Calls.push_back("revenue " + std::string(name) + " " + std::string(currency));
    }
    void AdRevenue(std::string_view adPlatform, std::string_view currency, double, std::string_view network,
                   std::string_view unitId) override
    {
        Calls.push_back("ad " + std::string(adPlatform) + " " + std::string(currency) + " " + std::string(network) + " " +
                        std::string(unitId));
    }
    void InAppPurchase(const SPurchaseOrder& order, bool isRestored) override
    {
        Calls.push_back("purchase " + order.ProductId + (isRestored ? " restored" : ""));
    }

    std::vector<std::string> Calls;
};

} // namespace

TEST(Singular, StartsOnceAndReportsAPlayersEventsPurchasesAndAdRevenue)
{
    CListingSdk sdk;
    CSingular singular(sdk);
    singular.Init("public-7", false);
    // The second call adds no line: the list below has one user and one start, with the user id
    // reaching the SDK before the start.
    singular.Init();
    singular.SendEvent("level_up", Platform::CJson());
    singular.LogCustomRevenue(1.5, "offer", Platform::CJson());
    singular.LogInAppPurchase({"gold_pack", "t1", 4.99, "EUR"}, true);
    singular.LogAdRevenue(0.02, "Local", "rewarded");
    // Neither revenue call passes a currency, so the USD in those lines comes from CSingular.
    EXPECT_EQ(sdk.Calls, (std::vector<std::string>{"user public-7", "start", "event level_up {}", "revenue offer USD",
                                                   "purchase gold_pack restored", "ad Local USD AppLovin MAX rewarded"}));
}

TEST(Singular, ATestersPurchasesAndEventsStayOutButAdRevenueStillGoes)
{
    CListingSdk sdk;
    CSingular singular(sdk);
    singular.MarkAsTester();
    singular.SendEvent("level_up", Platform::CJson());
    singular.LogInAppPurchase({"gold_pack", "t1", 4.99, "EUR"}, false);
    singular.LogAdRevenue(0.02, "Local", "rewarded");
    // No Init ran in this test, so there is no user or start line, and ad revenue is the one call
    // that got through.
    EXPECT_EQ(sdk.Calls, (std::vector<std::string>{"ad Local USD AppLovin MAX rewarded"}));
    // Named again as an ordinary player, the mark is gone.
    singular.SetUser("public-7", false);
    singular.SendEvent("level_up", Platform::CJson());
    // Only the last call is compared, so whatever SetUser itself adds to the list does not matter.
    EXPECT_EQ(sdk.Calls.back(), "event level_up {}");
}
