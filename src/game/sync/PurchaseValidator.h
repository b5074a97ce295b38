#pragma once

#include "platform/core/lifetime/Lifetime.h"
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

class CDataSyncController;
class CPurchaseValidationRequest;
class CSaveGameHandler;

/// What a registration asks of the save and the server connection.
class IPurchaseUpload
{
public:
    virtual ~IPurchaseUpload() = default;
    /// Starts a local save of the player.
    virtual void Save() = 0;
    /// Sends the player's changes to the server now; false while it cannot be reached.
    virtual bool Upload() = 0;
    /// Whether a save asked for is still being written.
    virtual bool SaveInProgress() const = 0;
    /// Whether the latest save failed to reach the disk.
    virtual bool SaveFailed() const = 0;
};

class CPurchaseUpload final : public IPurchaseUpload
{
public:
    CPurchaseUpload(CSaveGameHandler& saveHandler, CDataSyncController& dataSync) : _saveHandler(saveHandler), _dataSync(dataSync) {}
    void Save() override;
    bool Upload() override;
    bool SaveInProgress() const override;
    bool SaveFailed() const override;

private:
    CSaveGameHandler& _saveHandler;
    CDataSyncController& _dataSync;
};

/// Registers each purchase the store charged with the game server, by a request of its own
/// (`CPurchaseValidationRequest`) that answers the purchasing pipeline once.
class CPurchaseValidator final : public Platform::CLifetimeOwner, public Tessaro::IPurchaseValidator
{
public:
    CPurchaseValidator(IPurchaseUpload& upload, const ServerData::CBaseSubscriptions& subscriptions,
                       const ServerData::CBaseInAppPrices& inAppPrices, OrvaneEngine::IEventBus& eventBus)
        : _upload(upload), _subscriptions(subscriptions), _inAppPrices(inAppPrices), _eventBus(eventBus)
    {
    }

    void Validate(const std::string& purchaseToken, const std::optional<Tessaro::CPurchaseMetadata>& metaData,
                  const Tessaro::SStoreProduct& product, FSuccess success, FFailure failure) override;

    /// The store this build sells through.
    static ServerData::EStoreId StoreId();

private:
    Platform::CTask<> Run(std::shared_ptr<CPurchaseValidationRequest> request, Platform::CTask<> registration);

    IPurchaseUpload& _upload;
    const ServerData::CBaseSubscriptions& _subscriptions;
    const ServerData::CBaseInAppPrices& _inAppPrices;
    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Morvik
