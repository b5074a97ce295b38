#include "services/platform/InAppUpdate.h"

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "engine/build/Platform.h"
#include "engine/events/EventBus.h"

namespace Tessaro
{

Platform::CTask<std::pair<std::optional<SAppUpdateInfo>, EInstallErrorCode>> CLocalAppUpdateManager::GetAppUpdateInfo()
{
    co_return std::make_pair(std::optional<SAppUpdateInfo>(SAppUpdateInfo{EUpdateAvailability::UpdateNotAvailable, false, false}),
                             EInstallErrorCode::NoError);
}

Platform::CTask<EInstallErrorCode> CLocalAppUpdateManager::StartUpdate(const SAppUpdateInfo&, EAppUpdateType)
{
    co_return EInstallErrorCode::ApiNotAvailable;
}

Platform::CTask<std::optional<SAppUpdateInfo>> CGoogleInAppUpdate::GetUpdateInfoOrDefault()
{
    auto [info, error] = co_await _appUpdateManager.GetAppUpdateInfo();
    if (!info)
    {
        Platform::LogError("App update info failed: {}", Platform::EnumName(error));
    }
    co_return info;
}

Platform::CTask<bool> CGoogleInAppUpdate::TryImmediateUpdate()
{
    const std::optional<SAppUpdateInfo> info = co_await GetUpdateInfoOrDefault();
    if (!info || (info->Availability != EUpdateAvailability::UpdateAvailable &&
                  info->Availability != EUpdateAvailability::DeveloperTriggeredUpdateInProgress))
    {
        co_return false;
    }
    const EInstallErrorCode result = co_await _appUpdateManager.StartUpdate(*info, EAppUpdateType::Immediate);
    Platform::LogError("App update ended: {}", Platform::EnumName(result));
    co_return false;
}

Platform::CTask<> CGoogleInAppUpdate::TryFlexibleUpdateAsync()
{
    if (OrvaneEngine::CPlatform::IsDebug)
    {
        co_return;
    }
    const std::optional<SAppUpdateInfo> info = co_await GetUpdateInfoOrDefault();
    if (!info)
    {
        co_return;
    }
    if (info->Availability == EUpdateAvailability::DeveloperTriggeredUpdateInProgress)
    {
        TryImmediateUpdate().Forget();
        co_return;
    }
    if (info->Availability != EUpdateAvailability::UpdateAvailable)
    {
        co_return;
    }
    if (!info->FlexibleAllowed)
    {
        Platform::LogError("App update failed - not allowed");
        co_return;
    }
    co_await _appUpdateManager.StartUpdate(*info, EAppUpdateType::Flexible);
    _flexibleUpdateIsReadyToInstall = true;
    OnFlexibleUpdateReadyToInstall.Invoke();
}

void CInAppUpdateInstallerExtensions::InstallInAppUpdate(Platform::CContainer& container)
{
    container.Bind<IInAppUpdate, CGoogleInAppUpdate>().To<CGoogleInAppUpdate>().AsSingle();
}

} // namespace Tessaro
