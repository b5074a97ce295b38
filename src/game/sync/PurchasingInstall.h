#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CContainer;
}

namespace Tessaro
{
class CPurchasing;
}

namespace Morvik
{

struct CConnectionStatusChangedSignal;

/// Tells the purchasing pipeline when the game server is first connected, so that purchases the store delivered
/// again at the start are registered only then.
class CPurchasingConnection final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CPurchasingConnection(Tessaro::CPurchasing& purchasing, OrvaneEngine::IEventBus& eventBus)
        : _purchasing(purchasing), _eventBus(eventBus)
    {
    }

    void Initialize() override;

private:
    void OnStatusChanged(const CConnectionStatusChangedSignal& signal);

    Tessaro::CPurchasing& _purchasing;
    OrvaneEngine::IEventBus& _eventBus;
};

/// The device region of a locale name ("de_DE.UTF-8" is "DE"); empty when it names none.
std::string RegionOfLocale(std::string_view locale);

/// Project container: the device's store (the stand-in store of the data folder, whose key signs its receipts), the
/// purchasing pipeline over it, its running-purchase records, and the registration of purchases with the server.
void InstallPurchasing(Platform::CContainer& container, const std::filesystem::path& dataFolder);

} // namespace Morvik
