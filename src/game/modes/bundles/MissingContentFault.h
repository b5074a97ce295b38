#pragma once

#include "platform/core/lifetime/ServiceRef.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace OrvaneEngine
{
class IBundleManager;
class IExitAppHandler;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class ILoadingScreen;

/// Bundles that ship with the game did not open for a load: the load ends on the missing-files screen.
class CMissingContentError final : public std::runtime_error
{
public:
    explicit CMissingContentError(const std::vector<std::string>& bundleNames);
};

/// The one screen for content that ships with the game and did not open: the loading screen's "Game files missing"
/// panel, whose only button quits. Nothing the player can do in the game brings such a file back, so it offers no retry.
class CMissingContentFault final
{
public:
    void Inject(ILoadingScreen& loadingScreen, OrvaneEngine::IExitAppHandler& exitAppHandler, OrvaneEngine::ITranslation& translation)
    {
        _loadingScreen = &loadingScreen;
        _exitAppHandler = &exitAppHandler;
        _translation = &translation;
    }

    /// The names of the shipped bundles among these and their dependencies that are not open: only those that failed
    /// to open when any did. A downloaded bundle is never named: another download may still bring it.
    static std::vector<std::string> MissingShippedBundles(OrvaneEngine::IBundleManager& bundleManager,
                                                          const std::vector<std::int32_t>& bundleIds);

    /// Shows the screen for good. Whatever failed to read logged the error, naming the file, so this only notes what
    /// the player is turned away for.
    void Show(std::string_view cause);

private:
    Platform::CServiceRef<ILoadingScreen> _loadingScreen;
    Platform::CServiceRef<OrvaneEngine::IExitAppHandler> _exitAppHandler;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
};

} // namespace Morvik
