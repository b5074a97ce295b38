#pragma once

#include "platform/core/OrderedMap.h"
#include "engine/prices/PriceTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace OrvaneEngine
{

class ILogger;
class ITextFileReader;

/// The price of an in-app product in a currency, from the tables shipped with the game.
class IPricesParser
{
public:
    virtual ~IPricesParser() = default;
    /// 0, with the failure logged as an error, when the product or its price in the currency is unknown.
    virtual float TryGetPriceOrLogError(std::string_view productId, ECurrencyType currency) = 0;
    /// 0, silently, when the product (exactly as given) or its price in the currency is unknown.
    virtual float TryGetPriceOrDefault(std::string_view productId, ECurrencyType currency) = 0;
    /// The currency a country pays in, by its two-letter code ("DE"); none for a country the tables do not know.
    virtual std::optional<ECurrencyType> CurrencyOfCountry(std::string_view countryCode) const = 0;
    /// The product's title in the store listing ("Pack 1"); empty when the table gives none.
    virtual std::string TitleOf(std::string_view productId) const = 0;
};

/// Reads the three price tables once, at construction: the currency each country pays in, the US-dollar prices of the
/// pricing templates, and the per-country prices of every product (a comma-separated store export). From products
/// that carry a US-dollar price and prices in other currencies it derives exchange rates, so that a product without a
/// price in a currency is still priced from its US-dollar price. Any malformed table ends the constructor with an
/// exception that names the file and the line.
class CPricesParser final : public IPricesParser
{
public:
    static constexpr std::string_view PricesFileName = "in_app_products.csv";
    static constexpr std::string_view TemplatesFileName = "in_app_product_templates.csv";
    static constexpr std::string_view CurrencyFileName = "country_currency.csv";

    CPricesParser(ITextFileReader& textReader, ILogger& logger);

    float TryGetPriceOrLogError(std::string_view productId, ECurrencyType currency) override;
    float TryGetPriceOrDefault(std::string_view productId, ECurrencyType currency) override;
    std::optional<ECurrencyType> CurrencyOfCountry(std::string_view countryCode) const override;
    std::string TitleOf(std::string_view productId) const override;

    /// The product's price in the currency, else its US-dollar price at the currency's exchange rate. An id may carry
    /// the prefix "ios_"; an empty id costs 0. Throws std::runtime_error for an unknown product, an unknown exchange
    /// rate or a product without a US-dollar price.
    float GetPrice(std::string_view productId, ECurrencyType currency) const;

private:
    using CCurrencyPrices = Platform::COrderedMap<ECurrencyType, double>;

    std::vector<std::string> ReadLines(std::string_view fileName);
    void LoadCurrencies();
    void LoadTemplates();
    void LoadPrices();
    void AddProduct(const std::string& productId, const std::string& priceList, const std::string& templateId);

    std::unordered_map<ECountryType, ECurrencyType> _countryCurrency;
    std::unordered_map<std::string, double> _templatesDb;
    std::unordered_map<std::string, CCurrencyPrices> _productPrices;
    std::unordered_map<ECurrencyType, double> _exchangeRateToUsd;
    std::unordered_map<std::string, std::string> _titles;
    ITextFileReader& _textReader;
    ILogger& _logger;
};

} // namespace OrvaneEngine
