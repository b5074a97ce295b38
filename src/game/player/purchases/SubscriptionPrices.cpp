#include "game/player/purchases/SubscriptionPrices.h"

#include "data/values/SubscriptionValueEntity.h"
#include "engine/build/Platform.h"
#include "engine/logging/OrvaneException.h"
#include "game/player/IOffer.h"
#include "game/shell/RemoteConfig.h"
#include "game/shell/RemoteConfigKeys.h"
#include "platform/core/Format.h"
#include "services/purchasing/Purchasing.h"

#include <typeinfo>

namespace Morvik
{

using ServerData::ESubscripionVariant;

ESubscripionVariant CSubscriptionPrices::GetCurrentVariant() const
{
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

CSubscriptionPrice CSubscriptionPrices::GetSubscriptionPrice(const IOffer& offer) const
{
    const auto* price = dynamic_cast<const ServerData::CSubscriptionValueEntity*>(offer.Price().get());
    if (!price)
    {
        throw std::bad_cast();
    }
    const ESubscripionVariant variant = GetCurrentVariant();
    if constexpr (OrvaneEngine::CPlatform::IsEditor)
    {
        return GetEditorPrice(variant);
    }
    const std::string& productId = _inAppPrices.GetStoreId(_subscriptions.GetSubscriptionPrice(price->Subscription(), variant));
    // The store's product data here carries no trial or introductory terms, so the price shows without an introduction.
    return {false, false, std::nullopt, _purchasing.GetProductMetadata(productId).LocalizedPriceString};
}

} // namespace Morvik
