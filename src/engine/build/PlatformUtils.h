#pragma once

#include <optional>

namespace OrvaneEngine
{

/// Queries of the device that only the Android runtime answers.
class CPlatformUtils final
{
public:
    /// The Android API level (android.os.Build.VERSION.SDK_INT); nothing when it cannot be read.
    static std::optional<int> GetAndroidSDKLevel();
};

} // namespace OrvaneEngine
