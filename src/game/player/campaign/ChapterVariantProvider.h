#pragma once

#include <optional>

namespace ServerData
{
class CChapterConfig;
class CChapterMissionsConfig;
} // namespace ServerData

namespace Morvik
{

class CCampaignLocationChoiceProvider;
class IRemoteConfig;

/// Decides which mission set of a chapter is played: the legacy chapter variant, or the set of the location the
/// player chose for the chapter's slot. The one place that decides it; the side jobs and screens ask here too.
class CChapterVariantProvider final
{
public:
    CChapterVariantProvider(CCampaignLocationChoiceProvider& locationChoiceProvider, IRemoteConfig& remoteConfig)
        : _locationChoiceProvider(locationChoiceProvider), _remoteConfig(remoteConfig)
    {
    }

    /// The legacy chapter variant of the remote configuration, read once.
    int GetVariant();
    const ServerData::CChapterMissionsConfig& GetMissionsConfig(const ServerData::CChapterConfig& chapterConfig);

private:
    CCampaignLocationChoiceProvider& _locationChoiceProvider;
    IRemoteConfig& _remoteConfig;
    std::optional<int> _variant;
};

} // namespace Morvik
