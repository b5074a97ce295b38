/*
 * Checks what percentage the fake price is of the real one: 4.99 against 9.99 is 49.95 and must
 * give 49, so the fraction is cut, while a zero price gives the smallest int.
 */
#include "game/ui/store/OfferExtraRibbon.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

using namespace Morvik;

TEST(COfferExtraRibbonTest, TheFakePriceIsAWholeShareOfThePriceAndNothingWithoutAPrice)
{
    struct SCase
    {
        float Price, FakePrice;
        int Expected;
    };
    for (const SCase& c : {SCase{4.99f, 9.99f, 200}, SCase{9.99f, 4.99f, 49}, SCase{1.99f, 1.99f, 100}, SCase{19.99f, 0.0f, 0},
                           SCase{0.0f, 9.99f, std::numeric_limits<int>::min()}, SCase{0.0f, 0.0f, std::numeric_limits<int>::min()}})
    {
        EXPECT_EQ(COfferExtraRibbon::ExtraPercent(c.Price, c.FakePrice), c.Expected) << c.Price << " against " << c.FakePrice;
    }
}

} // namespace
