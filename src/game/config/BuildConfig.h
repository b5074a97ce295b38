#pragma once

#include "platform/content/Fields.h"
#include "engine/bundles/BundleManagerSettings.h"
#include "engine/utils/AssetPathAttribute.h"

#include <filesystem>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class CBuiltInResources;
}

namespace Morvik
{

/// What the build step needs: the scenes built into the application and the bundle manager's settings. The running
/// game never reads it.
struct CBuildConfig
{
    static constexpr OrvaneEngine::AssetPathAttribute AssetPath{"Configs/BuildConfig", "BuildConfig"};

    const std::vector<std::string>& BuildInScenes() const { return _buildInScenes; }
    const OrvaneEngine::CBundleManagerSettings& BundleSettings() const { return _bundleSettings; }

private:
    std::vector<std::string> _buildInScenes;
    OrvaneEngine::CBundleManagerSettings _bundleSettings;

    AUTHORED_FIELDS(CBuildConfig, _buildInScenes, _bundleSettings)
};

/// Reads the build's server, debug and build configs from the settings folder (server_config.yaml, debug_config.yaml,
/// build_config.yaml) into the built-in resources, at the paths their classes state. A file that is not there leaves
/// its config out.
void AddBuildConfigs(OrvaneEngine::CBuiltInResources& resources, const std::filesystem::path& settingsFolder);

} // namespace Morvik
