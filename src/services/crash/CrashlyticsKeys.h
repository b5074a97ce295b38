#pragma once

namespace OrvaneEngine
{
class ICrashlytics;
}

namespace Tessaro
{

/// The custom keys that every crash report carries.
class CCrashlyticsKeys final
{
public:
    explicit CCrashlyticsKeys(OrvaneEngine::ICrashlytics& crashlytics) : _crashlytics(crashlytics) {}

    /// Writes the device's description: model, operating system, memory and processor count.
    void SetDeviceInfo();

private:
    OrvaneEngine::ICrashlytics& _crashlytics;
};

} // namespace Tessaro
