#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "engine/bundles/BundleLoadResult.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
class IBundleManager;
} // namespace OrvaneEngine

namespace Morvik
{

class CConnectionStatus;
class CRequiredBundlesProvider;
class IBundleAnalytics;
class IGameModeData;
class IMorvikBundleManager;
enum class ESceneId : int;

/// Makes a game mode's bundles available for the game loader.
class IMorvikGameBundleDownloader
{
public:
    virtual ~IMorvikGameBundleDownloader() = default;

    /// True once every bundle of the mode is downloaded and loaded; false after the failure dialog's retry.
    virtual Platform::CTask<bool> DownloadAndLoadRequiredBundles(std::vector<ESceneId> sceneIds,
                                                                 std::shared_ptr<IGameModeData> gameMode) = 0;
};

/// Checks, downloads and loads a mode's bundles, with the download overlay. When a download or a downloaded bundle
/// fails it shows the dialog that can only be retried and waits for the player; when a bundle that ships with the
/// game does not open it throws, and the load ends as any load whose content cannot be read does.
class CBundleDownloader final : public Platform::CLifetimeOwner, public IMorvikGameBundleDownloader
{
public:
    CBundleDownloader(CRequiredBundlesProvider& requiredBundlesProvider, OrvaneEngine::IBundleManager& bundleManager,
                      IMorvikBundleManager& morvikBundleManager, CConnectionStatus& connectionStatus, IBundleAnalytics& analytics,
                      OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus)
        : _requiredBundlesProvider(requiredBundlesProvider),
          _bundleManager(bundleManager),
          _morvikBundleManager(morvikBundleManager),
          _connectionStatus(connectionStatus),
          _analytics(analytics),
          _ctsProvider(ctsProvider),
          _eventBus(eventBus)
    {
    }

    Platform::CTask<bool> DownloadAndLoadRequiredBundles(std::vector<ESceneId> sceneIds, std::shared_ptr<IGameModeData> gameMode) override;

private:
    Platform::CTask<> ShowBundleError(Platform::CCancellationToken token);
    static Platform::CTask<> WaitUntilDone(std::shared_ptr<OrvaneEngine::CBundleLoadResult> result, Platform::CCancellationToken token);

    CRequiredBundlesProvider& _requiredBundlesProvider;
    OrvaneEngine::IBundleManager& _bundleManager;
    IMorvikBundleManager& _morvikBundleManager;
    CConnectionStatus& _connectionStatus;
    IBundleAnalytics& _analytics;
    OrvaneEngine::ICtsProvider& _ctsProvider;
    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Morvik
