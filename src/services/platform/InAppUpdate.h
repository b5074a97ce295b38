#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Task.h"
#include "platform/core/text/EnumNames.h"
#include "engine/events/Event.h"

#include <memory>
#include <optional>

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

/// The store's in-app update.
class IInAppUpdate
{
public:
    virtual ~IInAppUpdate() = default;
    /// Starts a background download of an update where the store allows one.
    virtual Platform::CTask<> TryFlexibleUpdateAsync() = 0;
    /// Offers an immediate update where the store has one; false whenever it completes, for the caller goes on.
    virtual Platform::CTask<bool> TryImmediateUpdate() = 0;
    /// Installs a downloaded background update.
    virtual void TryFinishFlexibleUpdate() = 0;
};

/// Whether the store holds a newer version.
enum class EUpdateAvailability
{
    Unknown = 0,
    UpdateNotAvailable = 1,
    UpdateAvailable = 2,
    DeveloperTriggeredUpdateInProgress = 3,
};
ENUM_NAMES(EUpdateAvailability, Unknown, UpdateNotAvailable, UpdateAvailable, DeveloperTriggeredUpdateInProgress)

/// How an update request ended.
enum class EInstallErrorCode
{
    NoError = 0,
    Unknown = 1,
    ApiNotAvailable = 2,
    UpdateNotAllowed = 3,
    UserCanceled = 4,
};
ENUM_NAMES(EInstallErrorCode, NoError, Unknown, ApiNotAvailable, UpdateNotAllowed, UserCanceled)

enum class EAppUpdateType
{
    Immediate,
    Flexible,
};

struct SAppUpdateInfo
{
    EUpdateAvailability Availability = EUpdateAvailability::Unknown;
    bool ImmediateAllowed = false;
    bool FlexibleAllowed = false;
};

/// The store's update manager.
class IAppUpdateManager
{
public:
    virtual ~IAppUpdateManager() = default;
    /// The update information, or the error code when the store cannot give it.
    virtual Platform::CTask<std::pair<std::optional<SAppUpdateInfo>, EInstallErrorCode>> GetAppUpdateInfo() = 0;
    /// Starts an update of the type (asset packs are never deleted); ends with how it went.
    virtual Platform::CTask<EInstallErrorCode> StartUpdate(const SAppUpdateInfo& info, EAppUpdateType type) = 0;
    virtual void CompleteUpdate() = 0;
};

/// The update manager's local backend: the game is not installed from a store here, so there is never an update.
class CLocalAppUpdateManager final : public IAppUpdateManager
{
public:
    Platform::CTask<std::pair<std::optional<SAppUpdateInfo>, EInstallErrorCode>> GetAppUpdateInfo() override;
    Platform::CTask<EInstallErrorCode> StartUpdate(const SAppUpdateInfo& info, EAppUpdateType type) override;
    void CompleteUpdate() override {}
};

/// The in-app update over the store's update manager.
class CGoogleInAppUpdate final : public IInAppUpdate, public Platform::CLifetimeOwner
{
public:
    CGoogleInAppUpdate(OrvaneEngine::IEventBus& eventBus, IAppUpdateManager& appUpdateManager)
        : OnFlexibleUpdateReadyToInstall("FlexibleInAppUpdate", eventBus, 0), _appUpdateManager(appUpdateManager)
    {
    }

    Platform::CTask<> TryFlexibleUpdateAsync() override;
    Platform::CTask<bool> TryImmediateUpdate() override;
    void TryFinishFlexibleUpdate() override { _appUpdateManager.CompleteUpdate(); }
    /// The store's update information, or nothing when it cannot give it (logged).
    Platform::CTask<std::optional<SAppUpdateInfo>> GetUpdateInfoOrDefault();

    bool FlexibleUpdateIsReadyToInstall() const { return _flexibleUpdateIsReadyToInstall; }

    OrvaneEngine::CEvent<void> OnFlexibleUpdateReadyToInstall;

private:
    IAppUpdateManager& _appUpdateManager;
    bool _flexibleUpdateIsReadyToInstall = false;
};

/// For platforms without an in-app update service.
class CNullInAppUpdate final : public IInAppUpdate
{
public:
    Platform::CTask<> TryFlexibleUpdateAsync() override { co_return; }
    Platform::CTask<bool> TryImmediateUpdate() override { co_return false; }
    void TryFinishFlexibleUpdate() override {}
};

/// Binds the store-backed in-app update for the project.
class CInAppUpdateInstallerExtensions final
{
public:
    /// IInAppUpdate as a single CGoogleInAppUpdate.
    static void InstallInAppUpdate(Platform::CContainer& container);
};

} // namespace Tessaro
