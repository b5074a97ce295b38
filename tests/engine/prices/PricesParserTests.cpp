/*
 * Checks how CPricesParser turns three text tables into prices: countries with their currencies,
 * price templates, and products with price lists by country. The parser reads the tables in its
 * constructor, so a test changes the in-memory files first and then builds the parser, and a
 * broken table shows up as an exception from that constructor. A price comes from the product's
 * own list where it has one; otherwise its dollar price is multiplied by an exchange rate derived
 * from other listed prices. The last test runs the same parser over the real content folder.
 */
#include "engine/prices/PricesParser.h"

#include "engine/logging/Logger.h"
#include "engine/prices/ApplicationTextFileReader.h"
#include "engine/services/TextResourceReader.h"
#include "support/ContentFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace OrvaneEngine;

namespace
{

/// Serves the three tables from memory, by file name.
class CTablesReader final : public ITextFileReader
{
public:
    // Keyed by bare file name, without a folder.
    std::map<std::string, std::string> Files;
    // Keeps the full paths as requested, so a test can check the folder that the lookup ignores.
    std::vector<std::string> Asked;

    std::string GetFileContent(std::string_view relativePath) override
    {
        // Noted before the lookup, so a request for a file that is not there is recorded too.
        Asked.emplace_back(relativePath);
        std::string name = std::filesystem::path(std::string(relativePath)).filename().string();
        auto found = Files.find(name);
        if (found == Files.end())
        {
            throw std::runtime_error("no file " + name);
        }
        return found->second;
    }
};

class CRecordingLogger final : public ILogger
{
public:
    // Holds messages of level Error only; others are dropped, so an empty list means that no error
    // was logged, not that nothing was.
    std::vector<std::string> Errors;

    void LogLevel(ELogLevel level, std::string_view message) override
    {
        if (level == ELogLevel::Error)
        {
            Errors.emplace_back(message);
        }
    }
    // Reduces the exception to its text, so both forms end up in the same list.
    void LogLevel(ELogLevel level, const std::exception& error) override { LogLevel(level, error.what()); }
    void Decorate(ILogger&) override {}
};

using TestSupport::ContentFolder;

class CPricesParserTest : public testing::Test
{
protected:
    CPricesParserTest()
    {
        // The rows carry the edge cases: Windows line ends, an empty line, two countries sharing
        // the euro, Japan listed twice with different currencies, a country code that is not
        // accepted, and a short line for Poland ahead of its complete one.
        Reader.Files["country_currency.csv"] = "Name;Country;Currency name;Currency\r\n"
                                               "United States;US;Dollar;USD\r\n"
                                               "\r\n"
                                               "United Kingdom;GB;Pound;GBP\r\n"
                                               "Germany;DE;Euro;EUR\r\n"
                                               "France;FR;Euro;EUR\r\n"
                                               "Japan;JP;Yen;JPY\r\n"
                                               "Japan again;JP;Dollar;USD\r\n"
                                               "Nowhere;XX;Dollar;USD\r\n"
                                               "Short line;PL\r\n"
                                               "Poland;PL;Zloty;PLN\r\n";
        Reader.Files["in_app_product_templates.csv"] = "Id;Price\n"
                                                       "tier_1;0.99\n"
                                                       "tier_5;4.99\n";
        // Amounts are in millionths, so 1990000 is 1.99 and 600000000 is 600. The price field
        // starts with a currency and an amount, followed by pairs of country and amount. Quoted
        // fields may hold commas and even a line break, as in pack2, and must still count as one
        // field.
        Reader.Files["in_app_products.csv"] =
            "Product ID,State,Type,Translate,Locale; Title; Description,Autofill,Price,Template\n"
            "pack1,published,managed,false,\"en_US; Gold; Gold, for the bold\",false,USD; 1990000; US; 1990000; FR; 1890000; DE; "
            "1790000; GB; 1790000,tier_1\n"
            "pack2,published,managed,false,\"en_US; Gems; Gems that\n"
            "span two lines, with commas\",false,USD; 4990000; US; 4990000; JP; 600000000,tier_5\n"
            "pack3,published,managed,false,plain,false,EUR; 0; GB; 3990000; PL; 15990000,tier_5\n"
            "pack4,published,managed,false,plain,false,USD; 0; DE; 990000,tier_1\n";
    }

    CTablesReader Reader;
    CRecordingLogger Logger;
};

} // namespace

TEST_F(CPricesParserTest, PricesComeFromTheListsAndFromDerivedExchangeRates)
{
    CPricesParser parser(Reader, Logger);
    // The US entry of the list, 1990000, divided by a million.
    EXPECT_FLOAT_EQ(parser.GetPrice("pack1", ECurrencyType::USD), 1.99f);
    EXPECT_FLOAT_EQ(parser.GetPrice("pack1", ECurrencyType::GBP), 1.79f);
    // France is listed first, yet the euro price is Germany's.
    EXPECT_FLOAT_EQ(parser.GetPrice("pack1", ECurrencyType::EUR), 1.79f);
    // pack2 has no pound price: its dollar price at the rate pack1 fixed (1.79 / 1.99).
    EXPECT_FLOAT_EQ(parser.GetPrice("pack2", ECurrencyType::GBP), static_cast<float>(4.99 * (1.79 / 1.99)));
    // Japan keeps its first currency, the yen.
    EXPECT_FLOAT_EQ(parser.GetPrice("pack2", ECurrencyType::JPY), 600.0f);
    // pack3 has no dollar price in its list: the template gives it, and rates come from other products only.
    EXPECT_FLOAT_EQ(parser.GetPrice("pack3", ECurrencyType::USD), 4.99f);
    EXPECT_FLOAT_EQ(parser.GetPrice("pack3", ECurrencyType::GBP), 3.99f);
    // The short Polish line is passed over without claiming the country, so the complete line
    // after it still ties PL to the zloty.
    EXPECT_FLOAT_EQ(parser.GetPrice("pack3", ECurrencyType::PLN), 15.99f);
    // Two steps: the template gives 4.99 dollars, and pack2 fixes the yen rate at 600 / 4.99,
    // which together make 600 yen.
    EXPECT_FLOAT_EQ(parser.GetPrice("pack3", ECurrencyType::JPY), static_cast<float>(4.99 * (600.0 / 4.99)));
    // The "ios_" prefix is dropped before the lookup, so this is the price of pack1.
    EXPECT_FLOAT_EQ(parser.GetPrice("ios_pack1", ECurrencyType::USD), 1.99f);
    // An empty id costs nothing and is not an error, unlike an unknown one.
    EXPECT_EQ(parser.GetPrice("", ECurrencyType::USD), 0.0f);
    // The country table is the first one requested.
    EXPECT_EQ(Reader.Asked.front(), "ServerData/Resources/country_currency.csv");
}

TEST_F(CPricesParserTest, CountriesNameTheirCurrencyAndProductsTheirListingTitle)
{
    CPricesParser parser(Reader, Logger);
    EXPECT_EQ(parser.CurrencyOfCountry("DE"), ECurrencyType::EUR);
    // The first line of a country counts, as for prices.
    EXPECT_EQ(parser.CurrencyOfCountry("JP"), ECurrencyType::JPY);
    // XX does have a row, with a currency that is accepted elsewhere, but its country code is not
    // recognised and the row counts for nothing.
    EXPECT_EQ(parser.CurrencyOfCountry("XX"), std::nullopt);
    EXPECT_EQ(parser.CurrencyOfCountry(""), std::nullopt);
    // The title is the second part of the "locale; title; description" field.
    EXPECT_EQ(parser.TitleOf("pack1"), "Gold");
    EXPECT_EQ(parser.TitleOf("pack2"), "Gems");
    // The field of pack3 is just "plain", without separators, so there is no title to take.
    EXPECT_EQ(parser.TitleOf("pack3"), "");
    EXPECT_EQ(parser.TitleOf("unknown"), "");
}

TEST_F(CPricesParserTest, LookupFailuresAndTheTwoForgivingForms)
{
    CPricesParser parser(Reader, Logger);
    // Returns the text of the exception, or "no error" when the price was found, so an unexpected
    // success shows up as a failed comparison.
    auto messageOf = [&](std::string_view id, ECurrencyType currency)
    {
        try
        {
            parser.GetPrice(id, currency);
        }
        catch (const std::exception& error)
        {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(messageOf("nothing", ECurrencyType::USD), "Unknown product nothing");
    // The product is known here, but no table row gives a baht price from which a rate could be
    // derived.
    EXPECT_EQ(messageOf("pack1", ECurrencyType::THB), "Unknown exchange rate for price THB");

    // This form does not drop the "ios_" prefix, so the product is unknown to it and the default
    // of 0 comes back. The logging form below does drop it and finds 1.79 pounds.
    EXPECT_EQ(parser.TryGetPriceOrDefault("ios_pack1", ECurrencyType::USD), 0.0f);
    EXPECT_FLOAT_EQ(parser.TryGetPriceOrDefault("pack1", ECurrencyType::USD), 1.99f);
    EXPECT_EQ(parser.TryGetPriceOrDefault("pack1", ECurrencyType::THB), 0.0f);
    // The three calls above included two failures, and neither was logged.
    EXPECT_TRUE(Logger.Errors.empty());
    EXPECT_EQ(parser.TryGetPriceOrLogError("pack1", ECurrencyType::THB), 0.0f);
    EXPECT_FLOAT_EQ(parser.TryGetPriceOrLogError("ios_pack1", ECurrencyType::GBP), 1.79f);
    // One entry only: the failed baht lookup. The successful pound lookup adds nothing.
    ASSERT_EQ(Logger.Errors.size(), 1u);
    EXPECT_EQ(Logger.Errors[0], "Unknown exchange rate for price THB");
}

TEST_F(CPricesParserTest, BrokenTablesFailTheLoad)
{
    struct SCase
    {
        const char* File;
        std::string Text;
        const char* Message;
    };
    const std::string header = "Product ID,State,Type,Translate,Locale; Title; Description,Autofill,Price,Template\n";
    // Each case breaks one rule: ids are unique in both tables, prices use a decimal point (0,99
    // is refused), a template row has two fields, a product's template must exist, a product row
    // has at least seven fields (the short one has six), and a quote must be closed.
    for (const SCase& c : {
             SCase{"in_app_product_templates.csv", "Id;Price\ntier_1;0.99\ntier_1;1.99\n", "listed twice"},
             SCase{"in_app_product_templates.csv", "Id;Price\ntier_1;0,99\n", "not a number"},
             SCase{"in_app_product_templates.csv", "Id;Price\ntier_1\n", "needs an id and a price"},
             SCase{"in_app_products.csv", header + "a,p,m,f,plain,f,EUR; 0; GB; 990000,tier_9\n", "Template tier_9 not found"},
             SCase{"in_app_products.csv", header + "a,p,m,f,plain,f,USD; 0; US; 990000,tier_1\na,p,m,f,plain,f,USD; 0,tier_1\n",
                   "listed twice"},
             SCase{"in_app_products.csv", header + "a,p,m,f,plain,f,USD; 0; US; cheap,tier_1\n", "not a number"},
             SCase{"in_app_products.csv", header + "a,p,m,f,plain,f\n", "at least 7 fields"},
             SCase{"in_app_products.csv", header + "a,p,m,f,\"never closed,f,USD; 0,tier_1\n", "not closed"},
         })
    {
        // Copied for each case, so that only the one replaced table can be at fault and no case
        // affects the next.
        CTablesReader reader = Reader;
        reader.Files[c.File] = c.Text;
        try
        {
            CPricesParser parser(reader, Logger);
            ADD_FAILURE() << c.Text;
        }
        catch (const std::runtime_error& error)
        {
            // Only a fragment is compared, so the message may carry further details around it.
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
        }
    }
}

TEST_F(CPricesParserTest, AZeroUsPriceFallsBackToTheTemplateAndALastCountryWithoutPriceIsIgnored)
{
    // The first line is skipped whatever it says, so a one-word header will do.
    Reader.Files["in_app_products.csv"] = "header\n"
                                          "zero,p,m,f,plain,f,USD; 0; US; 0; GB; 990000,tier_5\n"
                                          "dangling,p,m,f,plain,f,USD; 0; US; 1990000; GB,tier_1\n";
    CPricesParser parser(Reader, Logger);
    // A listed US price of 0 counts as none, so the price of tier_5 is used.
    EXPECT_FLOAT_EQ(parser.GetPrice("zero", ECurrencyType::USD), 4.99f);
    EXPECT_FLOAT_EQ(parser.GetPrice("dangling", ECurrencyType::USD), 1.99f);
    // The GB at the end has no amount and is dropped. The other product does list 0.99 pounds, but
    // without a listed dollar price it gives no rate, so no pound price can be worked out.
    EXPECT_THROW(parser.GetPrice("dangling", ECurrencyType::GBP), std::runtime_error);
}

TEST(ShippedPricesTest, TheGameTablesLoadAndPriceEveryPackInEveryCurrencyTheyKnow)
{
    std::filesystem::path content = ContentFolder();
    // Stops the test here, since everything below reads from this folder.
    ASSERT_FALSE(content.empty());
    CTextResourceReader resources(content);
    CRecordingLogger logger;
    CPricesParser parser(resources, logger);
    for (int pack = 1; pack <= 31; ++pack)
    {
        std::string id = "telvar.specialpack" + std::to_string(pack);
        // A missing product or rate would throw; the lower bounds also catch prices that are zero
        // or far too small. The yen bound is higher because yen amounts are larger numbers.
        EXPECT_GT(parser.GetPrice(id, ECurrencyType::USD), 0.5f) << id;
        EXPECT_GT(parser.GetPrice(id, ECurrencyType::EUR), 0.5f) << id;
        EXPECT_GT(parser.GetPrice(id, ECurrencyType::JPY), 50.0f) << id;
    }
    EXPECT_FLOAT_EQ(parser.GetPrice("qvn.premiumsubscription_default", ECurrencyType::USD), 9.99f);
    // This reader is rooted in the prices folder itself and takes bare file names, while the one
    // above starts at the content root.
    CApplicationTextFileReader plain(content / "prices");
    EXPECT_NE(plain.GetFileContent("country_currency.csv").find("Germany;DE;Euro;EUR"), std::string::npos);
    EXPECT_THROW(plain.GetFileContent("missing.csv"), std::runtime_error);
}
