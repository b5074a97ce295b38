#include "platform/device/Device.h"

#include "platform/core/text/Format.h"
#include "platform/device/Files.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <cstdlib>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Platform
{

namespace DeviceDetail
{

// -1 means no forced value.
std::atomic<int> g_forcedReachability{-1};
int g_targetFrameRate = -1;

bool HasInterfaceUp()
{
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
    {
        return false;
    }
    bool up = false;
    for (auto* entry = list; entry && !up; entry = entry->ifa_next)
    {
        up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
    }
    ::freeifaddrs(list);
    return up;
}

} // namespace DeviceDetail

ENetworkReachability CDevice::NetworkReachability()
{
    if (int forced = DeviceDetail::g_forcedReachability.load(); forced >= 0)
    {
        return static_cast<ENetworkReachability>(forced);
    }
    return DeviceDetail::HasInterfaceUp() ? ENetworkReachability::ViaLocalAreaNetwork : ENetworkReachability::NotReachable;
}

void CDevice::ForceNetworkReachability(std::optional<ENetworkReachability> reachability)
{
    DeviceDetail::g_forcedReachability = reachability ? static_cast<int>(*reachability) : -1;
}

CSignal<>& CDevice::LowMemory()
{
    static CSignal<> signal;
    return signal;
}

CSignal<>& CDevice::UnloadingUnusedAssets()
{
    static CSignal<> signal;
    return signal;
}

CSignal<>& CDevice::DroppingReloadableAssets()
{
    static CSignal<> signal;
    return signal;
}

void CDevice::ReturnFreedMemory()
{
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

void CDevice::KeepLargeBlocksApart()
{
#ifdef __GLIBC__
    // Left to itself the allocator raises this bar to the largest block freed so far: after the first decoded atlas
    // page it would take the next pictures, sounds and the software renderer's textures from its heap, and keep the
    // freed ones there, tens of megabytes of them.
    ::mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

int CDevice::TargetFrameRate()
{
    return DeviceDetail::g_targetFrameRate;
}

void CDevice::SetTargetFrameRate(int framesPerSecond)
{
    DeviceDetail::g_targetFrameRate = framesPerSecond;
}

bool CDevice::IsDebuggerAttached()
{
    for (const std::string& line : Split(ReadFile("/proc/self/status").value_or(std::string()), '\n'))
    {
        if (line.rfind("TracerPid:", 0) == 0)
        {
            return std::stoi(line.substr(10)) != 0;
        }
    }
    return false;
}

namespace
{

std::function<bool(std::string_view)>& UrlOpener()
{
    static std::function<bool(std::string_view)> opener;
    return opener;
}

/// The program of that name in a folder of PATH; none when no folder holds one that may be run.
std::optional<std::string> FindProgram(std::string_view name)
{
    const char* path = std::getenv("PATH");
    for (const std::string& folder : Split(path ? path : "", ':'))
    {
        if (folder.empty())
        {
            continue;
        }
        const std::string candidate = folder + "/" + std::string(name);
        if (::access(candidate.c_str(), X_OK) == 0)
        {
            return candidate;
        }
    }
    return std::nullopt;
}

/// Runs the program with the address as its one argument. No shell reads the address, whatever it holds.
bool Launch(const std::string& program, std::string_view url)
{
    std::string argument(url);
    char* arguments[] = {const_cast<char*>(program.c_str()), argument.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
    {
        return false;
    }
    // The opener may stay until the browser it started closes: its end is awaited on a thread of its own, so that
    // the game never waits for it and it leaves nothing behind.
    std::thread(
        [child]
        {
            int status = 0;
            ::waitpid(child, &status, 0);
        })
        .detach();
    return true;
}

/// The desktop's way to open an address: its own opener, which knows the browser and the mail program the user
/// chose, or for a web page the system's choice of browser.
bool OpenOnDesktop(std::string_view url)
{
    std::optional<std::string> program = FindProgram("xdg-open");
    if (!program && !url.starts_with("mailto:"))
    {
        program = FindProgram("sensible-browser");
    }
    return program && Launch(*program, url);
}

} // namespace

bool CDevice::OpenUrl(std::string_view url)
{
    // Texts and servers name these addresses; nothing but the web and mail is opened from them.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:"))
    {
        return false;
    }
    if (auto& opener = UrlOpener())
    {
        return opener(url);
    }
    return OpenOnDesktop(url);
}

int CDevice::SystemMemoryMegabytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
    {
        return 0;
    }
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

void CDevice::SetClipboardText(std::string_view text)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
    {
        SDL_SetClipboardText(std::string(text).c_str());
    }
}

namespace
{

bool& NeverSleepState()
{
    static bool neverSleep = false;
    return neverSleep;
}

} // namespace

void CDevice::SetNeverSleep(bool neverSleep)
{
    NeverSleepState() = neverSleep;
    // Without a window (the driver, tests) there is no screen to keep awake.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
    {
        neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
}

bool CDevice::NeverSleeps()
{
    return NeverSleepState();
}

void CDevice::SetUrlOpener(std::function<bool(std::string_view url)> opener)
{
    UrlOpener() = std::move(opener);
}

} // namespace Platform
