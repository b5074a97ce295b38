#pragma once

#include "data/campaign/CampaignIds.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CMissionConfig;
class CPlayModesConfigBase;
} // namespace ServerData

namespace Morvik
{

class CChapterVariantProvider;
class CUser;

/// Builds the mission of the chosen client's job in the player's current chapter and asks the game loader to start it.
class CSideJobMissionLauncher final
{
public:
    CSideJobMissionLauncher(CUser& user, CChapterVariantProvider& variantProvider, const ServerData::CPlayModesConfigBase& playModesConfig,
                            OrvaneEngine::IEventBus& eventBus);
    ~CSideJobMissionLauncher();
    CSideJobMissionLauncher(const CSideJobMissionLauncher&) = delete;
    CSideJobMissionLauncher& operator=(const CSideJobMissionLauncher&) = delete;

    /// False, changing nothing, without a chosen client of the type.
    bool TryStartChosenClientMission(ServerData::EMissionType jobType);

private:
    CUser& _user;
    CChapterVariantProvider& _variantProvider;
    const ServerData::CPlayModesConfigBase& _playModesConfig;
    OrvaneEngine::IEventBus& _eventBus;
    /// The loader holds the mission by reference while it loads; the last built one stays here.
    std::unique_ptr<ServerData::CMissionConfig> _missionConfig;
};

} // namespace Morvik
