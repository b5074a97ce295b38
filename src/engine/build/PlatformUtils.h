#pragma once

#include <optional>

namespace OrvaneEngine
{

/// Queries of the device that only the Android runtime answers.
class CPlatformUtils final
{
public:
    /// The Android API level: the static int field "SDK_INT" of the Java class "android/os/Build$VERSION", read
    /// through the native interface. Nothing when it cannot be read.
    static std::optional<int> GetAndroidSDKLevel();
};

} // namespace OrvaneEngine
