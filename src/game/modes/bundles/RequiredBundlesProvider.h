#pragma once

#include <cstdint>
#include <vector>

namespace ServerData
{
class CCampaignChapterConfig;
class CPlayModesConfigBase;
} // namespace ServerData

namespace Morvik
{

class CChapterVariantProvider;
class CMissionBundleConverter;
class CResourceConfigs;
class CUser;
class IGameModeData;
class IRemoteConfig;
enum class ESceneId : int;

/// Which bundles a game mode needs, and which are worth fetching in the background.
class CRequiredBundlesProvider final
{
public:
    CRequiredBundlesProvider(CChapterVariantProvider& chapterVariantProvider, CMissionBundleConverter& missionBundleConverter,
                             CResourceConfigs& resourceConfigs, ServerData::CPlayModesConfigBase& playModesConfig, CUser& user,
                             IRemoteConfig& remoteConfig)
        : _chapterVariantProvider(chapterVariantProvider),
          _missionBundleConverter(missionBundleConverter),
          _resourceConfigs(resourceConfigs),
          _playModesConfig(playModesConfig),
          _user(user),
          _remoteConfig(remoteConfig)
    {
    }

    /// The mission's bundles (for a mission), then the bundle of each configured scene; each once, in that order.
    std::vector<std::int32_t> GetBundles(const std::vector<ESceneId>& sceneIds, const IGameModeData& gameMode) const;
    /// The current chapter's missions, the next chapter's once the player is far enough, and every weapon's bundle.
    std::vector<std::int32_t> GetBackgroundBundles() const;

private:
    void AddChapterBundles(const ServerData::CCampaignChapterConfig& chapter, std::vector<std::int32_t>& bundles) const;

    CChapterVariantProvider& _chapterVariantProvider;
    CMissionBundleConverter& _missionBundleConverter;
    CResourceConfigs& _resourceConfigs;
    ServerData::CPlayModesConfigBase& _playModesConfig;
    CUser& _user;
    IRemoteConfig& _remoteConfig;
};

} // namespace Morvik
