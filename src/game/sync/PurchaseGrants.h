#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Task.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <string>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CBaseInAppPrices;
}

namespace Tessaro
{
class IPurchasing;
}

namespace Morvik
{

class CPurchase;
class IPurchaseUpload;
class CUserProvider;
struct CPurchaseGrantedSignal;

/// Finishes a store purchase only once what it paid for is safe: the grant (or the pending claim) has happened, the
/// purchase's record is marked granted and a save holding that mark is on disk; only then is the store told. A kill
/// before that leaves the store to deliver the purchase again, and the mark tells the next start it is only to be
/// confirmed.
class CPurchaseGrants final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CPurchaseGrants(IPurchaseUpload& save, Tessaro::IPurchasing& purchasing, CUserProvider& userProvider,
                    const ServerData::CBaseInAppPrices& inAppPrices, OrvaneEngine::IEventBus& eventBus)
        : _save(save), _purchasing(purchasing), _userProvider(userProvider), _inAppPrices(inAppPrices), _eventBus(eventBus)
    {
    }

    void Initialize() override;

private:
    void OnGranted(const CPurchaseGrantedSignal& signal);
    std::shared_ptr<CPurchase> FindRecord(const CPurchaseGrantedSignal& signal) const;
    Platform::CTask<> ConfirmOnceSaved(std::string productId);

    IPurchaseUpload& _save;
    Tessaro::IPurchasing& _purchasing;
    CUserProvider& _userProvider;
    const ServerData::CBaseInAppPrices& _inAppPrices;
    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Morvik
