/*
 * Feeds a table of store price strings to ParseLocalizedPrice and compares the amounts as floats.
 */
#include "game/player/purchases/LocalizedPrice.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

TEST(LocalizedPrice, TheAmountIsReadWhateverTheStoreWritesAroundIt)
{
    // A separator followed by two final digits marks the decimals, while one followed by three
    // groups thousands: "4,99 €" is 4.99, but "Rp 16.000" is 16000. Text without digits gives 0.
    const std::vector<std::pair<std::string, float>> cases = {
        {"0.99", 0.99f},   {"$4.99", 4.99f},        {"4,99 €", 4.99f},           {"US$ 19.99", 19.99f},
        {"¥120", 120.0f},  {"1,299.00 ₹", 1299.0f}, {"R$ 1.299,90", 1299.9f},    {"", 0.0f},
        {"Free", 0.0f},    {"Rp 16.000", 16000.0f}, {"₲ 1.234.567", 1234567.0f}, {"₩1,400", 1400.0f},
        {"1,09 €", 1.09f},
    };
    for (const auto& [text, amount] : cases)
    {
        EXPECT_FLOAT_EQ(Morvik::ParseLocalizedPrice(text), amount) << text;
    }
}
