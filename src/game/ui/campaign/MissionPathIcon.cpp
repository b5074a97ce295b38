/*
 * Shows at most one of the authored icon objects for a mission. SetMission and a fetched remote
 * config both end in Repaint, which hides the old icon, takes the mission id of the configured
 * variant and activates the matching entry. Construct hides every entry, and from then on
 * _shownIcon records the active one.
 */
#include "game/ui/campaign/MissionPathIcon.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/EnumNames.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "data/campaign/MissionConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/modes/LoadingSignals.h"

namespace Morvik
{

REGISTER_COMPONENT(CMissionPathIcon);

void CMissionPathIcon::Inject(IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus)
{
    _remoteConfig = &remoteConfig;
    _eventBus = &eventBus;
}

void CMissionPathIcon::Construct()
{
    for (const auto& entry : _iconsMap)
    {
        entry.Target().SetActive(false);
    }
}

void CMissionPathIcon::Initialize()
{
    _eventBus->Subscribe(this, &CMissionPathIcon::OnRemoteConfigFetched);
}

void CMissionPathIcon::OnRemoteConfigFetched(const CRemoteConfigFetchedSignal&)
{
    Repaint();
}

void CMissionPathIcon::SetMission(const ServerData::CMissionConfig* missionConfig)
{
    _missionConfig = missionConfig;
    Repaint();
}

const ServerData::CMissionId& CMissionPathIcon::ShownMissionId(const ServerData::CMissionConfig& missionConfig, int variantIndex)
{
    const auto& ids = missionConfig.MissionIds();
    // With 3 ids, variants 0 to 2 are kept, while -1 or 3 falls back to 0. The list must not be
    // empty, which Repaint checks before it calls.
    if (variantIndex < 0 || variantIndex >= static_cast<int>(ids.size()))
    {
        variantIndex = 0;
    }
    return missionConfig.GetMissionId(variantIndex);
}

void CMissionPathIcon::Repaint()
{
    if (_shownIcon)
    {
        // Hiding the old icon first lets the early returns below leave none shown.
        _shownIcon->SetActive(false);
        _shownIcon = nullptr;
    }
    if (!_missionConfig || _missionConfig->MissionIds().empty())
    {
        return;
    }
    const int variant = _remoteConfig ? _remoteConfig->GetValue(ERemoteConfigKey::MissionCampaignVariant).IntValue : 0;
    const auto icon = ShownMissionId(*_missionConfig, variant).Icon();
    if (icon == ServerData::EMissionIcon::None)
    {
        return;
    }
    for (const auto& entry : _iconsMap)
    {
        if (entry.Icon() == icon)
        {
            // The first match wins if the map lists an icon twice.
            _shownIcon = &entry.Target();
            _shownIcon->SetActive(true);
            return;
        }
    }
    Platform::LogWarning("MissionPathIcon Icon sprite not found for mission icon: {}", Platform::EnumName(icon));
    if (auto* image = _imageComponent.Get())
    {
        image->SetAlpha(0);
    }
}

} // namespace Morvik
