#include "services/crash/CrashlyticsKeys.h"

#include "engine/services/Crashlytics.h"

#include <string>
#include <sys/utsname.h>
#include <thread>
#include <unistd.h>

namespace Tessaro
{

void CCrashlyticsKeys::SetDeviceInfo()
{
    utsname system{};
    if (::uname(&system) == 0)
    {
        _crashlytics.SetCustomKey("device_model", system.machine);
        _crashlytics.SetCustomKey("operating_system", std::string(system.sysname) + " " + system.release);
    }
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
    {
        _crashlytics.SetCustomKey("system_memory_mb", std::to_string(static_cast<long long>(pages) * pageSize / (1024 * 1024)));
    }
    _crashlytics.SetCustomKey("processor_count", std::to_string(std::thread::hardware_concurrency()));
}

} // namespace Tessaro
