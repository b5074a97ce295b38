#pragma once

#include "platform/core/tasks/Task.h"
#include "services/purchasing/PurchaseValidator.h"

#include <memory>
#include <optional>
#include <string>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CBaseInAppPrices;
class CBaseSubscriptions;
enum class EStoreId : int;
} // namespace ServerData

namespace Morvik
{

class CPurchase;
class IPurchaseUpload;

/// One purchase being registered with the game server: its record put into the player, saved and uploaded, then the
/// wait for the server's marked copy. It answers the pipeline exactly once, whatever happens after.
class CPurchaseValidationRequest final
{
public:
    static constexpr double ServerValidationTimeoutInSeconds = 60;

    CPurchaseValidationRequest(IPurchaseUpload& upload, const ServerData::CBaseSubscriptions& subscriptions,
                               const ServerData::CBaseInAppPrices& inAppPrices, OrvaneEngine::IEventBus& eventBus)
        : _upload(upload), _subscriptions(subscriptions), _inAppPrices(inAppPrices), _eventBus(eventBus)
    {
    }

    /// Registers an offer's product under the offer and purchase id its buy button chose. The task is the
    /// registration, already started.
    Platform::CTask<> Setup(Tessaro::CPurchaseMetadata metaData, std::string productId, std::string purchaseToken,
                            ServerData::EStoreId storeId, Tessaro::IPurchaseValidator::FSuccess success,
                            Tessaro::IPurchaseValidator::FFailure failure);
    /// Registers a subscription's product, which arrives without metadata: under the player's offer of that
    /// subscription, with a new purchase id.
    Platform::CTask<> Setup(std::string productId, std::string purchaseToken, ServerData::EStoreId storeId,
                            Tessaro::IPurchaseValidator::FSuccess success, Tessaro::IPurchaseValidator::FFailure failure);

private:
    void Keep(std::string productId, std::string purchaseToken, ServerData::EStoreId storeId, Tessaro::IPurchaseValidator::FSuccess success,
              Tessaro::IPurchaseValidator::FFailure failure);
    Platform::CTask<> Register();
    Platform::CTask<> RegisterCore(std::string offerId, std::string purchaseId);
    Platform::CTask<std::shared_ptr<CPurchase>> WaitForServerRecord(std::string purchaseId);
    void Succeed(bool alreadyGranted);
    void Fail(Tessaro::EPurchaseFailureReason reason);

    IPurchaseUpload& _upload;
    const ServerData::CBaseSubscriptions& _subscriptions;
    const ServerData::CBaseInAppPrices& _inAppPrices;
    OrvaneEngine::IEventBus& _eventBus;

    std::optional<Tessaro::CPurchaseMetadata> _metaData;
    std::string _productId;
    std::string _purchaseToken;
    ServerData::EStoreId _storeId{};
    Tessaro::IPurchaseValidator::FSuccess _success;
    Tessaro::IPurchaseValidator::FFailure _failure;
    /// The offer and purchase id of the record the registration found or made.
    std::optional<Tessaro::CPurchaseMetadata> _registered;
    bool _callbackInvoked = false;
};

} // namespace Morvik
