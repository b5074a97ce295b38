#pragma once

#include "platform/core/text/EnumNames.h"

#include <optional>
#include <string>
#include <string_view>

namespace OrvaneEngine
{

enum class EPlatform
{
    None = 0,
    Android = 1,
    Apple = 2,
    Standalone = 3,
};
ENUM_NAMES(EPlatform, None, Android, Apple, Standalone)

/// The build and platform flags that code branches on. They are constants of the build: this game is built
/// as the Android release build on every machine, so it takes the Android paths and none of the editor's or debug ones.
class CPlatform final
{
public:
    static constexpr bool IsDebug = false;
    static constexpr bool IsEditor = false;
    static constexpr bool IsEngineRemoteConnected = false;
    static constexpr bool IsAndroidPlatform = true;
    static constexpr bool IsIosPlatform = false;
    static constexpr bool IsStandalone = false;
    static constexpr bool IsWindows = false;
    static constexpr bool IsMac = false;
    static constexpr bool IsLinux = false;
    static constexpr EPlatform Platform = EPlatform::Android;
    static constexpr bool IsMobilePlatform = IsAndroidPlatform || IsIosPlatform;
    static constexpr bool IsAndroidDevice = IsAndroidPlatform && !IsEditor;
    static constexpr bool IsIosDevice = IsIosPlatform && !IsEditor;
    static constexpr bool IsMobileDevice = IsAndroidDevice || IsIosDevice;
    static constexpr bool IsStandaloneOrEditor = IsStandalone || IsEditor;

    /// The application's package identifier in the Android store.
    static constexpr std::string_view ApplicationIdentifier = "com.orvane.morvik";
    static constexpr std::string_view AndroidStorePagePrefix = "https://play.google.com/store/apps/details?id=";
    static constexpr std::string_view IosStorePagePrefix = "https://apps.apple.com/app/id";

    /// The store page of the application on this build's platform; nothing on a platform without a store.
    static std::optional<std::string> GetStoreUrl(std::string_view iosApplicationStoreId);
};

} // namespace OrvaneEngine
