/*
 * Turns three text tables into in-memory maps during construction and answers price, currency and
 * title queries from those maps afterwards. The currencies of countries and the dollar prices of
 * templates are loaded first, because product rows are resolved against both. While products load,
 * those with a dollar price of their own also feed a shared table of exchange rates, kept as units
 * of a currency per dollar. GetPrice puts the two together: a stored price comes first, a
 * converted dollar price second, an exception last. The two Try methods turn those exceptions into
 * a price of 0.
 */
#include "engine/prices/PricesParser.h"

#include "platform/core/text/Format.h"
#include "engine/build/Path.h"
#include "engine/logging/LoggerExtensions.h"
#include "engine/services/TextResourceReader.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>

namespace OrvaneEngine
{

namespace PricesDetail
{

/// A member name of the enumeration (exact case), or a decimal number taken as the value.
template <class E>
std::optional<E> ParseMember(const std::string& text)
{
    if (auto named = Platform::EnumParse<E>(text))
    {
        return named;
    }
    // Reached when no name matched. For countries, "17" gives DE, which has that value counting
    // from 0. The comparison with the end of the text refuses "17x".
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size() && !text.empty())
    {
        return static_cast<E>(number);
    }
    return std::nullopt;
}

/// A decimal number with "." as its point, the whole text and nothing else.
std::optional<double> ParseNumber(const std::string& text)
{
    // from_chars skips no leading spaces and ignores the locale, so after the trim " 1.5 " reads
    // as 1.5 whatever the machine's settings.
    std::string trimmed = Platform::Trim(text);
    double value = 0;
    auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (error != std::errc() || end != trimmed.data() + trimmed.size() || trimmed.empty())
    {
        return std::nullopt;
    }
    return value;
}

std::size_t CountQuotes(const std::string& line)
{
    return static_cast<std::size_t>(std::count(line.begin(), line.end(), '"'));
}

[[noreturn]] void Fail(std::string_view file, std::size_t line, std::string_view problem)
{
    // Callers pass an index in which the header is 0 and empty lines are not counted, so record 3
    // is the third data row, not necessarily the third line of the file.
    throw std::runtime_error(Platform::Format("{0}, record {1}: {2}", file, line, problem));
}

} // namespace PricesDetail

CPricesParser::CPricesParser(ITextFileReader& textReader, ILogger& logger) : _textReader(textReader), _logger(logger)
{
    // The order matters: LoadPrices looks up countries and templates as it goes. Run first, it
    // would skip every country for want of a currency and then fail to find the template.
    LoadCurrencies();
    LoadTemplates();
    LoadPrices();
}

std::vector<std::string> CPricesParser::ReadLines(std::string_view fileName)
{
    std::string text = _textReader.GetFileContent(CPath::Combine({"ServerData", "Resources", fileName}));
    // Every CR and LF ends a line and empty lines vanish, so CR LF files read like LF files.
    std::vector<std::string> lines;
    std::string line;
    for (char c : text)
    {
        if (c == '\r' || c == '\n')
        {
            if (!line.empty())
            {
                lines.push_back(std::move(line));
            }
            // A moved-from string has an unspecified value, so it is cleared before the next line
            // is collected.
            line.clear();
        }
        else
        {
            line.push_back(c);
        }
    }
    // Text that does not end in a line break still yields its last line.
    if (!line.empty())
    {
        lines.push_back(std::move(line));
    }
    return lines;
}

void CPricesParser::LoadCurrencies()
{
    std::vector<std::string> lines = ReadLines(CurrencyFileName);
    // Starts at 1 because the first line is the header; the other two tables are read the same
    // way.
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        std::vector<std::string> fields = Platform::Split(lines[i], ';');
        if (fields.size() < 4)
        {
            // A short row is passed over, as is one with an unknown country or currency below. In
            // the other two tables a short row ends the load.
            continue;
        }
        auto country = PricesDetail::ParseMember<ECountryType>(fields[1]);
        auto currency = PricesDetail::ParseMember<ECurrencyType>(fields[3]);
        if (country && currency)
        {
            // The first line of a country wins.
            _countryCurrency.try_emplace(*country, *currency);
        }
    }
}

void CPricesParser::LoadTemplates()
{
    std::vector<std::string> lines = ReadLines(TemplatesFileName);
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        std::vector<std::string> fields = Platform::Split(lines[i], ';');
        if (fields.size() < 2)
        {
            PricesDetail::Fail(TemplatesFileName, i, "a template needs an id and a price");
        }
        // Template prices are stored in dollars as written, while the price lists of products
        // count in millionths.
        std::optional<double> price = PricesDetail::ParseNumber(fields[1]);
        if (!price)
        {
            PricesDetail::Fail(TemplatesFileName, i, Platform::Format("the price \"{0}\" is not a number", fields[1]));
        }
        if (!_templatesDb.emplace(fields[0], *price).second)
        {
            PricesDetail::Fail(TemplatesFileName, i, Platform::Format("the template {0} is listed twice", fields[0]));
        }
    }
}

void CPricesParser::LoadPrices()
{
    std::vector<std::string> lines = ReadLines(PricesFileName);
    // A quoted description may hold line breaks: a line with an odd number of quotes takes the next one in.
    std::vector<std::string> records;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        std::string record = lines[i];
        if (PricesDetail::CountQuotes(record) % 2 == 1 && i + 1 < lines.size())
        {
            // Advancing i here keeps the joined line from becoming a record of its own.
            record += "\n" + lines[++i];
        }
        records.push_back(std::move(record));
    }

    for (std::size_t i = 1; i < records.size(); ++i)
    {
        std::string record = records[i];
        std::string title;
        if (std::size_t quotes = PricesDetail::CountQuotes(record); quotes > 0)
        {
            // The quoted description is dropped whole, so the commas inside it do not split fields.
            if (quotes < 2)
            {
                PricesDetail::Fail(PricesFileName, i, "a quoted field is not closed");
            }
            // The record is rebuilt from the text before and after the quotes: pack1,x,"en_US;
            // Pack 1; Big, new",y becomes pack1,x,,y with the title "Pack 1".
            std::vector<std::string> parts = Platform::Split(record, '"');
            record = parts[0] + parts[2];
            // "en_US; Title; Description": the title is what a store shows on its payment sheet.
            if (std::vector<std::string> listing = Platform::Split(parts[1], ';'); listing.size() >= 2)
            {
                title = Platform::Trim(listing[1]);
            }
        }
        std::vector<std::string> fields = Platform::Split(record, ',');
        if (fields.size() < 7)
        {
            PricesDetail::Fail(PricesFileName, i, Platform::Format("a product needs at least 7 fields, this one has {0}", fields.size()));
        }
        // The price list separates its elements with semicolons, so the comma split leaves it
        // whole. The template id is the last field, however many there are. AddProduct throws on a
        // repeated id, so the title below is never overwritten.
        AddProduct(fields[0], fields[6], fields.back());
        if (!title.empty())
        {
            _titles[fields[0]] = std::move(title);
        }
    }
}

void CPricesParser::AddProduct(const std::string& productId, const std::string& priceList, const std::string& templateId)
{
    auto [inserted, isNew] = _productPrices.try_emplace(productId);
    if (!isNew)
    {
        throw std::runtime_error(Platform::Format("{0}: the product {1} is listed twice", PricesFileName, productId));
    }
    // The prices are filled in place. If a later step throws, the half-filled entry does no harm,
    // since the exception also ends the constructor.
    CCurrencyPrices& prices = inserted->second;

    double usdPrice = 0;
    std::vector<std::string> elements = Platform::Split(priceList, ';');
    // Elements 0 and 1 are the default currency and price; then (country, price) pairs. A country without a price
    // at the very end is ignored.
    for (std::size_t at = 2; at + 1 < elements.size(); at += 2)
    {
        auto country = PricesDetail::ParseMember<ECountryType>(Platform::Trim(elements[at]));
        if (!country)
        {
            continue;
        }
        auto currency = _countryCurrency.find(*country);
        // The first country to store a price for a currency sets it; later countries with that
        // currency are skipped before their price is even parsed.
        if (currency == _countryCurrency.end() || prices.Contains(currency->second))
        {
            continue;
        }
        std::optional<double> microPrice = PricesDetail::ParseNumber(elements[at + 1]);
        if (!microPrice)
        {
            throw std::runtime_error(
                Platform::Format("{0}: the price \"{1}\" of {2} is not a number", PricesFileName, elements[at + 1], productId));
        }
        // With US and JP mapped to USD and JPY, the pairs "US; 2000000; JP; 300000000" store 2
        // dollars and 300 yen.
        double price = *microPrice / 1'000'000;
        if (usdPrice == 0 && currency->second == ECurrencyType::USD)
        {
            usdPrice = price;
        }
        else if (currency->second == ECurrencyType::EUR && *country != ECountryType::DE)
        {
            // Euro prices are taken from Germany's entry alone.
            continue;
        }
        prices.Insert(currency->second, price);
    }

    if (usdPrice != 0)
    {
        // With 2 dollars and 300 yen the yen rate becomes 300 / 2 = 150, and the dollar's own rate
        // is 1. try_emplace keeps the rate of the first product that has the currency, so the
        // order of rows decides which rate later conversions use.
        for (const auto& [currency, price] : prices)
        {
            _exchangeRateToUsd.try_emplace(currency, price / usdPrice);
        }
        return;
    }
    // Without a dollar price in the list, the template supplies one. Such a product adds no
    // exchange rates, even if it has prices in other currencies.
    auto templatePrice = _templatesDb.find(templateId);
    if (templatePrice == _templatesDb.end())
    {
        throw std::runtime_error("Template " + templateId + " not found");
    }
    prices.Insert(ECurrencyType::USD, templatePrice->second);
}

float CPricesParser::GetPrice(std::string_view productId, ECurrencyType currency) const
{
    if (productId.empty())
    {
        return 0;
    }
    if (productId.starts_with("ios_"))
    {
        productId.remove_prefix(4);
    }
    auto product = _productPrices.find(std::string(productId));
    if (product == _productPrices.end())
    {
        throw std::runtime_error("Unknown product " + std::string(productId));
    }
    const CCurrencyPrices& prices = product->second;
    // A listed price is returned as it is, so the exchange rate counts only for currencies this
    // product lacks.
    if (const double* price = prices.Find(currency))
    {
        return static_cast<float>(*price);
    }
    if (const double* usd = prices.Find(ECurrencyType::USD))
    {
        auto rate = _exchangeRateToUsd.find(currency);
        if (rate == _exchangeRateToUsd.end())
        {
            throw std::runtime_error(Platform::Format("Unknown exchange rate for price {0}", Platform::EnumName(currency)));
        }
        // The rate is currency per dollar, hence the multiplication: 3 dollars at a yen rate of
        // 150 cost 450. It is done in double and narrowed to float at the end.
        return static_cast<float>(*usd * rate->second);
    }
    throw std::runtime_error("Unknown US price for product " + std::string(productId));
}

float CPricesParser::TryGetPriceOrLogError(std::string_view productId, ECurrencyType currency)
{
    try
    {
        // An empty id returns 0 from GetPrice without an exception, so nothing is logged for it.
        return GetPrice(productId, currency);
    }
    catch (const std::exception& error)
    {
        Logger::LogError(_logger, error);
        return 0;
    }
}

float CPricesParser::TryGetPriceOrDefault(std::string_view productId, ECurrencyType currency)
{
    // The id is looked up before GetPrice can strip "ios_": if the table lists only "pack1",
    // "ios_pack1" gives 0 here, though GetPrice would find its price. Checking first also spares
    // an exception for unknown products; the catch below remains for a missing exchange rate.
    if (!_productPrices.contains(std::string(productId)))
    {
        return 0;
    }
    try
    {
        return GetPrice(productId, currency);
    }
    catch (const std::exception&)
    {
        return 0;
    }
}

std::optional<ECurrencyType> CPricesParser::CurrencyOfCountry(std::string_view countryCode) const
{
    // Unlike the table loader, this has no fallback of its own that reads a number as the
    // country's value.
    const auto country = Platform::EnumParse<ECountryType>(std::string(countryCode));
    if (!country)
    {
        return std::nullopt;
    }
    const auto found = _countryCurrency.find(*country);
    return found == _countryCurrency.end() ? std::nullopt : std::optional(found->second);
}

std::string CPricesParser::TitleOf(std::string_view productId) const
{
    // The id must match the table exactly, as no "ios_" prefix is removed here.
    const auto found = _titles.find(std::string(productId));
    return found == _titles.end() ? std::string() : found->second;
}

} // namespace OrvaneEngine
