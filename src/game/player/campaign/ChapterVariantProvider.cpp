/*
 * Picks a chapter's mission set by handing the resolver the variant together with the player's
 * location choice. The variant is fixed by the first call that needs it, while the choice is read
 * afresh each time.
 */
#include "game/player/campaign/ChapterVariantProvider.h"

#include "data/campaign/CampaignEnvironmentResolver.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/player/campaign/CampaignLocationChoiceProvider.h"

namespace Morvik
{

int CChapterVariantProvider::GetVariant()
{
    // An optional rather than a special number marks "not read yet", so 0 is kept like other
    // values.
    if (!_variant)
    {
        _variant = _remoteConfig.GetValue(ERemoteConfigKey::ChapterCampaignVariant).IntValue;
    }
    return *_variant;
}

const ServerData::CChapterMissionsConfig& CChapterVariantProvider::GetMissionsConfig(const ServerData::CChapterConfig& chapterConfig)
{
    return ServerData::CCampaignEnvironmentResolver::Resolve(chapterConfig, _locationChoiceProvider.IsChoiceCampaignActive(), GetVariant(),
                                                             _locationChoiceProvider.ChosenSlots());
}

} // namespace Morvik
