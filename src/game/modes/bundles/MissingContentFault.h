#pragma once

#include <cstdint>
#include <string>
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

    /// Shows the screen for good. The loader logged the error when the bundle failed to open, naming the file, so
    /// this only notes which bundles the player is turned away for.
    void Show(const std::vector<std::string>& bundleNames);

private:
    ILoadingScreen* _loadingScreen = nullptr;
    OrvaneEngine::IExitAppHandler* _exitAppHandler = nullptr;
    OrvaneEngine::ITranslation* _translation = nullptr;
};

} // namespace Morvik
