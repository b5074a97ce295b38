/*
 * Loads the build's YAML configs and registers them as built-in resources.
 */
#include "game/config/BuildConfig.h"

#include "platform/content/Yaml.h"
#include "engine/lifecycle/instantiation/BuiltInResources.h"
#include "game/config/DebugConfig.h"
#include "game/config/ServerConfig.h"

#include <memory>

namespace Morvik
{

namespace Detail
{

template <class TConfig>
void AddBuildConfig(OrvaneEngine::CBuiltInResources& resources, const std::filesystem::path& file)
{
    // Not an error here: for the server and debug configs, RequireBuildConfig throws later.
    if (!std::filesystem::exists(file))
    {
        return;
    }
    auto config = std::make_shared<TConfig>();
    Platform::ReadRecord(*config, Platform::LoadYamlFile(file.string()));
    // The key joins path and name, so CBuildConfig is stored as "Configs/BuildConfig/BuildConfig".
    resources.AddAsset(std::string(TConfig::AssetPath.Path) + "/" + std::string(TConfig::AssetPath.FileName), std::move(config));
}

} // namespace Detail

// Must run before SProjectServices is constructed, which requires two of these configs.
void AddBuildConfigs(OrvaneEngine::CBuiltInResources& resources, const std::filesystem::path& settingsFolder)
{
    Detail::AddBuildConfig<CServerConfig>(resources, settingsFolder / "server_config.yaml");
    Detail::AddBuildConfig<CDebugConfig>(resources, settingsFolder / "debug_config.yaml");
    Detail::AddBuildConfig<CBuildConfig>(resources, settingsFolder / "build_config.yaml");
}

} // namespace Morvik
