#pragma once

// Shared by the project installer's sources only: what the project keeps for the container to hand out.

#include "platform/animation/AnimationLibrary.h"
#include "platform/net/HttpClient.h"
#include "engine/bundles/AssetBundlePaths.h"
#include "engine/configs/ScriptableSingleton.h"
#include "engine/events/RootEventBus.h"
#include "engine/images/ImageDecoder.h"
#include "engine/logging/Logger.h"
#include "engine/network/InternetReachabilityChecker.h"
#include "data/features/characters/CharactersConfig.h"
#include "data/missions/MissionVariants.h"
#include "data/net/TcpCrypter.h"
#include "services/haptics/PlatformHaptics.h"
#include "game/composition/BalanceTables.h"
#include "game/composition/ProjectInstaller.h"
#include "game/config/DebugConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ServerConfig.h"
#include "game/config/remote/WeaponReplacementsConfig.h"
#include "game/modes/scenes/SceneBuilders.h"
#include "game/notifications/MorvikNotificationNameParser.h"
#include "game/notifications/PlatformNotifications.h"
#include "game/save/SaveFolder.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Morvik::Detail
{

/// One of the build's configs, which every reader uses without a check, so a build without it does not start.
template <class TConfig>
std::shared_ptr<TConfig> RequireBuildConfig()
{
    auto config = OrvaneEngine::CScriptableSingleton<TConfig>::Instance();
    if (!config)
    {
        throw std::runtime_error("The build's " + std::string(TConfig::AssetPath.FileName) + " is missing from the settings.");
    }
    return config;
}

/// The project's plain services that the container does not build: the tables, the bus and the scene sources.
struct SProjectServices
{
    explicit SProjectServices(Platform::CApplication& application, const SProjectSettings& settings);

    OrvaneEngine::CRootEventBus RootEventBus;
    CSceneBuilders SceneBuilders;
    /// Clips and animator graphs, read once each, for every animator of the game.
    Platform::CAnimationLibrary AnimationLibrary;
    CResourceConfigs Resources;
    CWeaponReplacementsConfig Replacements;
    std::shared_ptr<CServerConfig> ServerConfig = RequireBuildConfig<CServerConfig>();
    std::shared_ptr<CDebugConfig> DebugConfig = RequireBuildConfig<CDebugConfig>();
    CSaveFolder SaveFolder;
    OrvaneEngine::CAssetBundlePaths BundlePaths;
    Platform::CHttpClient HttpClient;
    OrvaneEngine::CImageDecoder ImageDecoder;
    OrvaneEngine::CLogger Logger;
    ServerData::CTcpCrypter Crypter;
    SBalanceTables Tables;
    ServerData::CMissionVariants MissionVariants;
    ServerData::CCharactersConfig Characters;
    Tessaro::CPlatformHaptics Haptics;
    OrvaneEngine::SInternetProbeSettings ProbeSettings;
    CPlatformNotifications PlatformNotifications;
    CMorvikNotificationNameParser NotificationNameParser;
};

} // namespace Morvik::Detail
