/*
 * Builds the data of a gameplay mode from three kinds of launch request. Each overload settles the
 * mission id first, has FillMissionConfigs look up the configs for it, and then adds what sets its
 * kind apart. A normal launch takes its choices from the request, a forced one fixes most of them,
 * and a launch by id borrows its place in the campaign from the player's next mission.
 */
#include "game/modes/GameModeFactory.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/ChapterMissionsConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/missions/MissionVariants.h"
#include "data/weapons/WeaponConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/messages/modes/SceneConfig.h"
#include "game/player/User.h"
#include "game/player/bonus/UserBonusValues.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "game/shell/ConnectionStatusProvider.h"

#include <algorithm>
#include <stdexcept>

namespace Morvik
{

// Needs data.MissionId to be set already, as both config lookups start from it.
void CGameModeFactory::FillMissionConfigs(CGamePlayMode::SData& data) const
{
    const auto missionId = data.MissionId.Id();
    data.ClientMissionConfig = _resourceConfigs.GetMissionConfig(missionId);
    if (!data.ClientMissionConfig)
    {
        throw std::runtime_error(Platform::Format("Mission {0} has no client mission config.", Platform::EnumName(missionId)));
    }
    // Only the address is stored, so the variant table has to outlive the mode's data.
    data.MissionVariantConfig = &_missionVariants.GetVariantConfig(missionId, data.MissionId.VariantId());
    data.NewGamePlusCycle = _user.PlayModes().GetCampaign().Cycle();
}

// The second value is true only if the event is active and the caller passes online. Forced and
// by-id launches pass false, so for them it stays false even while the event runs.
SHeadshotManiaEventState CGameModeFactory::HeadshotEventState(bool online) const
{
    // The mission keeps the event's state as it was at the start: the result screen counts its headshots for the
    // event only when the event ran then and the game was online.
    const CHeadshotManiaFakeEvent& event = _user.FakeEvents().HeadshotMania();
    return {event.GetEventState(), event.IsEventActive() && online};
}

std::vector<std::shared_ptr<ServerData::IBonusValue>> CGameModeFactory::PlayerGameplayBonuses() const
{
    return _user.BonusValues().GetGameplayData();
}

std::shared_ptr<CGamePlayMode> CGameModeFactory::CreateGamePlayMode(const CLoadMissionTask& task) const
{
    // The remote config chooses the mission's variant for a normal launch; a forced one takes
    // index 0.
    const int variantIndex = _remoteConfig.GetValue(ERemoteConfigKey::MissionCampaignVariant).IntValue;
    CGamePlayMode::SData data;
    data.MissionId = task.MissionConfig->GetMissionId(variantIndex);
    FillMissionConfigs(data);
    data.HeadshotManiaEventState = HeadshotEventState(_connectionStatusProvider.IsOnline());
    // In a duel the bonus list keeps its default, so the player's own bonuses do not enter the
    // mode's data.
    if (task.MissionConfig->Type() != ServerData::EMissionType::Duel)
    {
        data.GameplayBonuses = PlayerGameplayBonuses();
    }
    data.MissionConfig = task.MissionConfig;
    data.ChapterConfig = task.ChapterConfig;
    data.WeaponId = task.WeaponId;
    data.WeaponTier = task.WeaponTier;
    data.IsWeaponPreview = task.IsWeaponPreview;
    data.DuelMatch = task.DuelMatch;
    return std::make_shared<CGamePlayMode>(std::move(data));
}

std::shared_ptr<CGamePlayMode> CGameModeFactory::CreateGamePlayMode(const CForceLoadMissionTask& task) const
{
    CGamePlayMode::SData data;
    data.MissionId = task.MissionConfig->GetMissionId(0);
    FillMissionConfigs(data);
    data.HeadshotManiaEventState = HeadshotEventState(false);
    data.MissionConfig = CLoadMissionTask::TableRow(*task.MissionConfig);
    data.ChapterConfig = task.ChapterConfig;
    // The weapon comes from the request at tier 1, whatever the player has equipped or upgraded.
    data.WeaponId = task.WeaponConfig->Id();
    data.WeaponTier = 1;
    data.IsForceWeaponPreview = true;
    return std::make_shared<CGamePlayMode>(std::move(data));
}

std::shared_ptr<CGamePlayMode> CGameModeFactory::CreateGamePlayMode(const CLoadMissionByIdTask& task) const
{
    CGamePlayMode::SData data;
    // Resolved before the lookup, so that FillMissionConfigs asks for a variant that is configured
    // for the mission.
    data.MissionId = ResolveLaunchableMissionId(task.MissionId);
    FillMissionConfigs(data);
    // The script stands in for the player's next campaign mission: its chapter, set, place and kind give the enemies'
    // strength and the pay, and a win books that mission as the play button's would.
    const auto& campaign = _user.PlayModes().GetCampaign();
    const auto chapter = campaign.GetLastUnlockedChapter();
    const auto next = campaign.GetNextCampaignMission();
    // There is no substitute for a missing next mission: the launch ends here, before a mode
    // exists.
    if (!next)
    {
        throw std::logic_error("the campaign has no mission to stand a script in for");
    }
    const auto& nextConfig = next->GetServerConfig();
    // Mixes two missions: chapter, index, global index and type come from the campaign's next one,
    // id and variant from the requested script. If the next mission has index 4, the script is
    // booked at index 4 under its own id.
    data.MissionConfig = std::make_shared<const ServerData::CMissionConfig>(
        nextConfig.ParentChapter(), chapter->MissionsConfig(), nextConfig.Index(), nextConfig.GlobalIndex(), data.MissionId.Id(),
        nextConfig.Type(), data.MissionId.VariantId(), ServerData::EMissionIcon::None, ServerData::EMissionPoster::None);
    data.ChapterConfig = &nextConfig.ParentChapter();
    // Without an equipped weapon, id and tier keep the defaults of the data struct.
    if (const auto& equipped = _user.Weapons().EquippedWeapon())
    {
        data.WeaponId = equipped->Id();
        data.WeaponTier = equipped->Tier();
    }
    data.HeadshotManiaEventState = HeadshotEventState(false);
    data.GameplayBonuses = PlayerGameplayBonuses();
    return std::make_shared<CGamePlayMode>(std::move(data));
}

// Keeps the requested variant if it is configured, else takes Default, else the first one listed.
// With A and Default configured, a request for B gives Default; with A and C it gives A.
ServerData::CMissionId CGameModeFactory::ResolveLaunchableMissionId(const ServerData::CMissionId& missionId) const
{
    const auto& variants = _missionVariants.GetVariantIdsForMissionOrEmpty(missionId.Id());
    if (std::ranges::find(variants, missionId.VariantId()) != variants.end())
    {
        return missionId;
    }
    // Has to come before the fallback, because front() on an empty list is undefined behaviour.
    if (variants.empty())
    {
        throw std::runtime_error(Platform::Format("Mission {0} has no entry in CMissionVariants - it cannot be launched by id.",
                                                  Platform::EnumName(missionId.Id())));
    }
    const bool hasDefault = std::ranges::find(variants, ServerData::EMissionVariant::Default) != variants.end();
    const auto chosen = hasDefault ? ServerData::EMissionVariant::Default : variants.front();
    Platform::LogWarning("{}", Platform::Format("[GameModeFactory] Variant {0} is not configured for {1}, launching {2} instead.",
                                                Platform::EnumName(missionId.VariantId()), Platform::EnumName(missionId.Id()),
                                                Platform::EnumName(chosen)));
    // Only a substituted id loses its icon and poster; an exact match above is returned as it
    // came.
    return ServerData::CMissionId(missionId.Id(), chosen, ServerData::EMissionIcon::None, ServerData::EMissionPoster::None);
}

} // namespace Morvik
