#pragma once

#include "platform/core/lifetime/Signal.h"
#include "platform/core/text/EnumNames.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform
{

/// What kind of network the device has.
enum class ENetworkReachability
{
    NotReachable,
    ViaCarrierDataNetwork,
    ViaLocalAreaNetwork,
};
ENUM_NAMES(ENetworkReachability, NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork)

/// The device as the game sees it: its network, its memory warnings, the display pace and whether a debugger watches.
/// Main thread only, except NetworkReachability and IsDebuggerAttached.
class CDevice final
{
public:
    /// Any network interface that is up counts, loopback included: on a desktop the game's own services live there.
    /// A forced value (the driver's offline switch, tests) replaces the answer.
    static ENetworkReachability NetworkReachability();
    static void ForceNetworkReachability(std::optional<ENetworkReachability> reachability);

    /// Raised when the system warns that memory runs low.
    static CSignal<>& LowMemory();
    /// Called by whatever hears the system's warning (the window's event pump, the driver).
    static void NotifyLowMemory() { LowMemory()(); }

    /// Raised when caches should let go of assets that nothing uses any more.
    static CSignal<>& UnloadingUnusedAssets();
    static void UnloadUnusedAssets() { UnloadingUnusedAssets()(); }
    /// Raised when memory runs low, after the unused assets went: what can be read again from its files goes too, but
    /// for what is on screen (the UI's atlas pages). A change of scene does not ask for it, as it would only read again
    /// what the next screen shows.
    static CSignal<>& DroppingReloadableAssets();
    /// The low-memory cleanup: the unused assets, then what can be read again.
    static void FreeMemory()
    {
        UnloadUnusedAssets();
        DroppingReloadableAssets()();
    }

    /// Hands the pages that freed memory left in the heap back to the system, as a level's scenes and assets go: the
    /// allocator would otherwise keep them, and the next level would find its memory elsewhere.
    static void ReturnFreedMemory();
    /// Gives blocks of a megabyte and more pages of their own, which go back to the system as soon as they are freed.
    static void KeepLargeBlocksApart();

    /// The frame rate the game asks the display for; -1 leaves it to the platform.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static bool IsDebuggerAttached();

    /// Keeps the screen from dimming or locking (true), or gives that back to the system's own setting (false).
    static void SetNeverSleep(bool neverSleep);
    static bool NeverSleeps();

    /// Opens a web address in the system's browser, or a mail address (mailto:) in the mail program; nothing else is
    /// opened. On a desktop the desktop's opener (xdg-open) gets the address as its one argument, never through a
    /// shell, or for a web page the system's browser choice (sensible-browser). False when it was refused, or when
    /// nothing here could open it.
    static bool OpenUrl(std::string_view url);
    /// The machine's memory in megabytes; 0 when it cannot be read.
    static int SystemMemoryMegabytes();
    /// Puts text on the system's clipboard; without a display it does nothing.
    static void SetClipboardText(std::string_view text);
    /// Replaces what opening an address does (the driver and tests, which must not start a browser); empty restores it.
    static void SetUrlOpener(std::function<bool(std::string_view url)> opener);
};

} // namespace Platform
