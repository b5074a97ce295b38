#include "platform/content/Yaml.h"
#include "platform/json/Json.h"
#include "support/ContentFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace TopBarTests
{

namespace
{

// The sort order a shipped layout gives its own canvas.
int DrawOrder(const std::string& layout)
{
    const Platform::CJson tree = Platform::LoadYamlFile(TestSupport::ContentFolder() + "/layouts/" + layout + ".yaml", layout);
    for (const Platform::CJson& component : tree.At("components").AsArray())
    {
        if (component.At("type").AsString() == "CCanvas")
        {
            const Platform::CJson* fields = component.Find("fields");
            const Platform::CJson* order = fields ? fields->Find("sortOrder") : nullptr;
            return order ? order->AsInt32() : 0;
        }
    }
    ADD_FAILURE() << layout << " has no canvas of its own";
    return 0;
}

// The menus whose rewards leave from their own cards while they stay open.
constexpr const char* FlyingFromTheirOwnCards[] = {
    "popups/daily_rewards_menu",      "luckywheel/lucky_wheel_menu", "popups/subscription_offer_menu",  "popups/survey_menu",
    "popups/bank_bundle_pop_up_menu", "popups/golden_pack_menu",     "popups/weapon_pop_up_offer_menu", "popups/not_enough_currency_menu",
    "popups/not_enough_energy_menu",
};

// What opens over those menus and must still cover them.
constexpr const char* CoveringThem[] = {"popups/do_you_want_ads_menu", "dialogs/dialog_menu", "paymentsheet/payment_sheet"};

} // namespace

TEST(CDrawOrderTest, AMenuThatSendsRewardsFromItsCardsDrawsOverTheTopBarUnderTheParticlesAndUnderWhatCoversIt)
{
    const int topBar = DrawOrder("topbar/player_top_bar");
    const int particles = DrawOrder("topbar/reward_particles");
    for (const char* menu : FlyingFromTheirOwnCards)
    {
        SCOPED_TRACE(menu);
        const int order = DrawOrder(menu);
        EXPECT_GT(order, topBar);
        // An equal order leaves it to which canvas was enabled last, so the menu must be strictly under.
        EXPECT_LT(order, particles);
        for (const char* cover : CoveringThem)
        {
            EXPECT_LT(order, DrawOrder(cover)) << cover;
        }
    }
}

TEST(CDrawOrderTest, TheShortfallPromptOfAPaidSpinDrawsOverTheWheel)
{
    EXPECT_GT(DrawOrder("popups/not_enough_currency_menu"), DrawOrder("luckywheel/lucky_wheel_menu"));
}

} // namespace TopBarTests
