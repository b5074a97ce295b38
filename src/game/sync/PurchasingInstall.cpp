/*
 * Sets up purchasing in the container: the local store, the pipeline over it, the validator and
 * the objects that link them to the server connection. The store's region comes from the process's
 * locale variables by way of RegionOfLocale. Once running, CPurchasingConnection listens for
 * connection signals and passes a server connection on to the pipeline.
 */
#include "game/sync/PurchasingInstall.h"

#include "platform/core/text/Format.h"
#include "platform/di/Container.h"
#include "engine/events/EventBus.h"
#include "engine/prices/PricesParser.h"
#include "engine/services/Crashlytics.h"
#include "data/store/StoreReceipt.h"
#include "data/values/store/BaseInAppPrices.h"
#include "data/values/store/Subscriptions.h"
#include "services/attribution/Singular.h"
#include "services/purchasing/LocalStore.h"
#include "services/purchasing/PurchaseDebugger.h"
#include "services/purchasing/Purchasing.h"
#include "services/purchasing/PurchasingInstaller.h"
#include "services/purchasing/PurchasingProductsProvider.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/account/EConnectionStatus.h"
#include "game/messages/account/ServerSignals.h"
#include "game/player/UserProvider.h"
#include "game/save/SaveGameHandler.h"
#include "game/sync/DataSyncController.h"
#include "game/sync/PurchaseGrants.h"
#include "game/sync/PurchaseValidator.h"

#include <cctype>
#include <cstdlib>

namespace Morvik
{

void CPurchasingConnection::Initialize()
{
    _eventBus.Subscribe(this, &CPurchasingConnection::OnStatusChanged);
}

void CPurchasingConnection::OnStatusChanged(const CConnectionStatusChangedSignal& signal)
{
    // Each signal with this status is passed on, not only the first; other statuses are ignored.
    if (signal.Status == EConnectionStatus::ServerConnected)
    {
        _purchasing.OnServerConnected();
    }
}

// For "zh_Hant_TW.UTF-8" the cut leaves "zh_Hant_TW"; "zh" is skipped as the language, "Hant" has
// four letters, and "TW" is returned. "C" and "es_419" give an empty string.
std::string RegionOfLocale(std::string_view locale)
{
    // "language[_Script][_REGION][.charset][@modifier]": the region is the part of two letters after the language.
    locale = locale.substr(0, locale.find_first_of(".@"));
    bool language = true;
    while (!locale.empty())
    {
        const auto end = locale.find_first_of("_-");
        const std::string_view part = locale.substr(0, end);
        // The casts matter: isalpha is undefined for negative values, which a plain char can hold
        // for bytes outside ASCII.
        const bool letters =
            part.size() == 2 && std::isalpha(static_cast<unsigned char>(part[0])) && std::isalpha(static_cast<unsigned char>(part[1]));
        // Without the language flag, "de_DE" would stop at its first part, which also has two
        // letters.
        if (!language && letters)
        {
            return Platform::ToUpper(part);
        }
        language = false;
        // The end of the text is handled apart because npos + 1 wraps to 0: substr would return
        // the same part again and the loop would not end.
        locale = end == std::string_view::npos ? std::string_view() : locale.substr(end + 1);
    }
    return {};
}

namespace PurchasingInstallDetail
{

// The region prices follow, as a phone's store takes it from the device's settings.
std::string DeviceRegion()
{
    for (const char* variable : {"LC_ALL", "LC_MONETARY", "LANG"})
    {
        const char* value = std::getenv(variable);
        // Variables are tried in their usual order of precedence, and an empty one counts as
        // unset. The first with a value decides, even if it names no region: LC_ALL set to "C"
        // gives an empty region whatever LANG says.
        if (value && *value)
        {
            return RegionOfLocale(value);
        }
    }
    return {};
}

} // namespace PurchasingInstallDetail

void InstallPurchasing(Platform::CContainer& container, const std::filesystem::path& dataFolder)
{
    // The stand-in store; the remote key local_store_failure ("init") makes its start fail.
    container.Bind<Tessaro::CLocalStore, Tessaro::IStore>()
        .FromFactory(
            [dataFolder](Platform::CContainer& c)
            {
                Tessaro::CLocalStore::SSettings settings;
                settings.DataFolder = dataFolder;
                settings.Region = PurchasingInstallDetail::DeviceRegion();
                // The remote value is read when the store calls this function, not when it is
                // built. The configuration is held by reference and so has to outlive the store.
                settings.FailsInitialization = [&remoteConfig = c.Resolve<IRemoteConfig>()]
                { return Platform::ToLower(remoteConfig.GetValue(ERemoteConfigKey::LocalStoreFailure).StringValue) == "init"; };
                return std::make_unique<Tessaro::CLocalStore>(std::move(settings), c.Resolve<OrvaneEngine::IPricesParser>(),
                                                              ServerData::CStoreKey::LoadOrCreate(dataFolder));
            })
        .AsSingle();
    // The game's debugger never forces a failure, and holds nothing: one serves every container.
    static Tessaro::CPurchaseDebugger debugger;
    Tessaro::CPurchasingInstaller::InstallSimplePurchasing(container, debugger);
    container.Bind<Tessaro::IPurchasingProductsProvider, Tessaro::ISimpleProductsProvider>()
        .To<Tessaro::CPurchasingProductsProvider>()
        .AsSingle();
    container.Bind<Tessaro::IProductSubscriptionVerifier>().To<Tessaro::CProductSubscriptionVerifier>().AsSingle();
    container.Bind<IPurchaseUpload>().To<CPurchaseUpload>().AsSingle();
    container.Bind<Tessaro::IPurchaseValidator>()
        .FromFactory(
            [](Platform::CContainer& c)
            {
                // The validator keeps a reference to this table, so it is static: made on first
                // use and still there after the factory returns.
                static const ServerData::CSubscriptions subscriptions;
                return std::make_unique<CPurchaseValidator>(c.Resolve<IPurchaseUpload>(), subscriptions,
                                                            c.Resolve<ServerData::CBaseInAppPrices>(),
                                                            c.Resolve<OrvaneEngine::IEventBus>());
            })
        .AsSingle();
    // Nothing here asks for this object by type; it does its work through its event subscription,
    // so it must not wait for a first use.
    container.Bind<CPurchasingConnection>().AsSingle().NonLazy();
    container.Bind<CPurchaseGrants>().AsSingle().NonLazy();
}

} // namespace Morvik
