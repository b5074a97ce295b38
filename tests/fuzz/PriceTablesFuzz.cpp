// The three price tables, read as the game reads them at start, then priced in every currency for each product
// id the tables name. An input holds the three files one after another, each ended by a zero byte: the countries'
// currencies, the templates, the products.

#include "engine/logging/Logger.h"
#include "engine/prices/PricesParser.h"
#include "engine/services/TextResourceReader.h"
#include "FuzzSupport.h"

#include <array>

namespace
{

using namespace OrvaneEngine;

class CFuzzedTables final : public ITextFileReader
{
public:
    explicit CFuzzedTables(std::string_view input)
    {
        for (std::string& file : _files)
        {
            const std::size_t end = std::min(input.find('\0'), input.size());
            file = input.substr(0, end);
            input.remove_prefix(std::min(end + 1, input.size()));
        }
    }

    std::string GetFileContent(std::string_view relativePath) override
    {
        if (relativePath.ends_with(CPricesParser::CurrencyFileName))
        {
            return _files[0];
        }
        return relativePath.ends_with(CPricesParser::TemplatesFileName) ? _files[1] : _files[2];
    }

    /// The first field of every line of the products table, with and without the store prefix.
    std::vector<std::string> ProductIds() const
    {
        std::vector<std::string> ids;
        std::string_view products = _files[2];
        while (!products.empty())
        {
            const std::size_t end = std::min(products.find('\n'), products.size());
            const std::string_view line = products.substr(0, end);
            ids.emplace_back(line.substr(0, std::min(line.find(','), line.size())));
            ids.push_back("ios_" + ids.back());
            products.remove_prefix(std::min(end + 1, products.size()));
        }
        return ids;
    }

private:
    std::array<std::string, 3> _files;
};

class CSilentLogger final : public ILogger
{
public:
    void LogLevel(ELogLevel, std::string_view) override {}
    void LogLevel(ELogLevel, const std::exception&) override {}
    void Decorate(ILogger&) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MorvikFuzz::QuietLog();
    CFuzzedTables tables(MorvikFuzz::TextOf(data, size));
    CSilentLogger logger;
    std::optional<CPricesParser> prices;
    try
    {
        prices.emplace(tables, logger);
    }
    catch (const std::runtime_error&)
    {
        // A malformed table, named with its line.
        return 0;
    }
    for (const std::string& id : tables.ProductIds())
    {
        for (const auto& currency : Platform::EnumEntries<ECurrencyType>())
        {
            (void)prices->TryGetPriceOrLogError(id, currency.Value);
            (void)prices->TryGetPriceOrDefault(id, currency.Value);
        }
    }
    return 0;
}
