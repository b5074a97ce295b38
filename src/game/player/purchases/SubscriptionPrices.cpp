/*
 * Turns a subscription into a store product id and a displayable price. The remotely configured
 * variant selects the in-app price, the price gives the store id, and the store's texts for that
 * id are read in the form of the running platform. The editor uses fixed texts and never reaches
 * the store. Introductory texts that cannot be parsed fall back to the full price, whereas an
 * offer of the wrong kind throws.
 */
#include "game/player/purchases/SubscriptionPrices.h"

#include "platform/core/text/Format.h"
#include "platform/json/Json.h"
#include "engine/build/Platform.h"
#include "engine/logging/OrvaneException.h"
#include "data/values/SubscriptionValueEntity.h"
#include "services/purchasing/Purchasing.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/player/IOffer.h"

#include <typeinfo>

namespace Morvik
{

using ServerData::ESubscripionVariant;

ESubscripionVariant CSubscriptionPrices::GetCurrentVariant() const
{
    // The integer is cast without a range check; in the editor an unknown variant ends in the
    // default case of GetEditorPrice.
    return static_cast<ESubscripionVariant>(_remoteConfig.GetValue(ERemoteConfigKey::SubscriptionPremiumVariant).IntValue);
}

const std::string& CSubscriptionPrices::GetSubscriptionStoreId(ServerData::ESubscription subscription) const
{
    return _inAppPrices.GetStoreId(_subscriptions.GetSubscriptionPrice(subscription, GetCurrentVariant()));
}

CSubscriptionPrice CSubscriptionPrices::GetEditorPrice(ESubscripionVariant variant)
{
    switch (variant)
    {
    case ESubscripionVariant::VariantA:
        return {false, false, "0$", "6.99$"};
    case ESubscripionVariant::VariantB:
        return {true, false, "2.99$", "4.99$"};
    case ESubscripionVariant::VariantC:
        return {true, true, "0$", "6.99$"};
    case ESubscripionVariant::VariantD:
        return {true, false, "0.99$", "2.99$"};
    default:
        throw OrvaneEngine::COrvaneException(
            Platform::Format("Unexpected subscription variant '{0}' price for editor!", Platform::EnumName(variant)));
    }
}

CSubscriptionPrices::CIntroductoryPriceInfo CSubscriptionPrices::CIntroductoryPriceInfo::FromJson(const std::string& text)
{
    // A store text that is not the object described, or holds a member of another kind, gives no introduction.
    try
    {
        // Absent members become empty strings through the defaults. The result is filled in a
        // local, so a failure halfway returns a wholly empty value, not a partial one.
        const auto json = Platform::CJson::Parse(text);
        CIntroductoryPriceInfo info;
        info.introductoryPrice = json.GetString("introductoryPrice", "");
        info.introductoryPriceLocale = json.GetString("introductoryPriceLocale", "");
        info.introductoryPriceNumberOfPeriods = json.GetString("introductoryPriceNumberOfPeriods", "");
        info.numberOfUnits = json.GetString("numberOfUnits", "");
        info.unit = json.GetString("unit", "");
        return info;
    }
    catch (const std::exception&)
    {
        return {};
    }
}

CSubscriptionPrice CSubscriptionPrices::GetApplePrice(const CIntroductoryPriceInfo& info, std::string fullPrice)
{
    // The comparison is on text, so "0.00" would not count as free. A free price is an
    // introduction even without a number of periods.
    const bool initialsFree = info.introductoryPrice == "0";
    const bool hasInitialPrice = initialsFree || !info.introductoryPriceNumberOfPeriods.empty();
    // Price and locale are simply joined: "1.99" and "$" give "1.99$". An empty description yields
    // an empty string here, not an absent one, so HasInitialPrice is what tells whether to show
    // it.
    return {hasInitialPrice, initialsFree, info.introductoryPrice + info.introductoryPriceLocale, std::move(fullPrice)};
}

CSubscriptionPrice CSubscriptionPrices::GetSubscriptionPrice(const IOffer& offer) const
{
    // The pointer cast gives null for another kind of price; throwing here stops it before any
    // lookup.
    const auto price = std::dynamic_pointer_cast<const ServerData::CSubscriptionValueEntity>(offer.Price());
    if (!price)
    {
        throw std::bad_cast();
    }
    const ESubscripionVariant variant = GetCurrentVariant();
    // Both branches must still compile on every platform, because this is not a template.
    if constexpr (OrvaneEngine::CPlatform::IsEditor)
    {
        return GetEditorPrice(variant);
    }
    const std::string& productId = _inAppPrices.GetStoreId(_subscriptions.GetSubscriptionPrice(price->Subscription(), variant));
    std::string fullPrice = _purchasing.GetProductMetadata(productId).LocalizedPriceString;
    if constexpr (OrvaneEngine::CPlatform::IsIosDevice)
    {
        return GetApplePrice(CIntroductoryPriceInfo::FromJson(_purchasing.GetIntroductoryPrice(productId)), std::move(fullPrice));
    }
    const auto metadata = _purchasing.GetProductMetadata(productId);
    return GetAndroidPrice(metadata.SubscriptionTerms, std::move(fullPrice));
}

CSubscriptionPrice CSubscriptionPrices::GetAndroidPrice(const std::string& terms, std::string fullPrice)
{
    try
    {
        const auto json = Platform::CJson::Parse(terms, 4);
        const std::string introduction = json.GetString("IntroductoryPrice", "");
        const bool trial = !json.GetString("FreeTrialPeriod", "").empty();
        if (trial || !introduction.empty())
        {
            // A trial with no introductory price still lands here, with an empty initial price
            // beside InitialsFree set to true.
            return {true, trial, introduction, std::move(fullPrice)};
        }
    }
    catch (const std::exception&)
    {
    }
    // Reached by a parse failure as well as by terms with neither offer. The full price is moved
    // only in a return, so it is still intact after a failed parse.
    return {false, false, std::nullopt, std::move(fullPrice)};
}

} // namespace Morvik
