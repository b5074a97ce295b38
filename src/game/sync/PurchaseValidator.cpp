/*
 * Connects the purchasing pipeline to the registration of purchases. Validate makes a separate
 * request for each call, starts it through the Setup overload that fits the metadata, and leaves
 * Run to hold it until it ends. CPurchaseUpload forwards the requests' saving and uploading to the
 * save handler and the data sync.
 */
#include "game/sync/PurchaseValidator.h"

#include "platform/device/DataFolder.h"
#include "engine/build/Platform.h"
#include "data/values/store/EStoreId.h"
#include "game/save/SaveGameHandler.h"
#include "game/sync/DataSyncController.h"
#include "game/sync/PurchaseValidationRequest.h"

namespace Morvik
{

using namespace Platform;

void CPurchaseUpload::Save()
{
    _saveHandler.TrySave();
}

bool CPurchaseUpload::Upload()
{
    return _dataSync.TrySyncDataWithServer();
}

bool CPurchaseUpload::SaveInProgress() const
{
    return _saveHandler.SaveInProgress();
}

bool CPurchaseUpload::SaveFailed() const
{
    return _saveHandler.WriteFailure() != Platform::EWriteFailure::None;
}

ServerData::EStoreId CPurchaseValidator::StoreId()
{
    using OrvaneEngine::CPlatform;
    // Decided from the build's platform: the editor has its own id, an Android device gives
    // Android, and everything else counts as Apple.
    if constexpr (CPlatform::IsEditor)
    {
        return ServerData::EStoreId::Editor;
    }
    return CPlatform::IsAndroidDevice ? ServerData::EStoreId::Android : ServerData::EStoreId::Apple;
}

void CPurchaseValidator::Validate(const std::string& purchaseToken, const std::optional<Tessaro::CPurchaseMetadata>& metaData,
                                  const Tessaro::SStoreProduct& product, FSuccess success, FFailure failure)
{
    auto request = std::make_shared<CPurchaseValidationRequest>(_upload, _subscriptions, _inAppPrices, _eventBus);
    // Only the chosen branch is evaluated, so the callbacks are moved once.
    auto registration = metaData
                            ? request->Setup(*metaData, product.ProductId, purchaseToken, StoreId(), std::move(success), std::move(failure))
                            : request->Setup(product.ProductId, purchaseToken, StoreId(), std::move(success), std::move(failure));
    // Validate returns without waiting; the outcome arrives through the callbacks.
    Run(std::move(request), std::move(registration)).Forget();
}

CTask<> CPurchaseValidator::Run([[maybe_unused]] std::shared_ptr<CPurchaseValidationRequest> request, CTask<> registration)
{
    // The request lives until its registration ends; the registration, as this validator's task, is cut off when the
    // validator goes.
    co_await std::move(registration);
}

} // namespace Morvik
