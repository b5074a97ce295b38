#pragma once
// A player in a gameplay scene: the player model on a real bus, a game-mode manager whose current mode the test sets,
// a cancellation scope and the mission tuning.

#include "engine/cancellation/CtsProvider.h"
#include "data/campaign/CampaignConfigBase.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "game/messages/modes/GameModeData.h"
#include "game/mission/GameplayConfig.h"
#include "support/FakeCts.h"
#include "support/game/FakeGameModes.h"
#include "support/game/GameplayTuning.h"
#include "support/game/PlayerWorld.h"

namespace MorvikTest
{

class CMissionWorld
{
public:
    explicit CMissionWorld(const std::string& tuning = "timeToEndMission: 2\n") : Config(MorvikTest::GameplayTuning(tuning))
    {
        Player.Start();
    }

    const ServerData::CCampaignConfigBase& Campaign() const
    {
        return *Player.Tables.PlayModes.GetGameMode<ServerData::CCampaignConfigBase>(ServerData::EPlayModeId::Campaign);
    }

    /// Makes a gameplay mode of that table mission current.
    std::shared_ptr<Morvik::CGamePlayMode> Play(const ServerData::CMissionConfig& mission)
    {
        Morvik::CGamePlayMode::SData data;
        data.MissionConfig = std::shared_ptr<const ServerData::CMissionConfig>(std::shared_ptr<void>(), &mission);
        data.ChapterConfig = &mission.ParentChapter();
        data.MissionId = mission.GetMissionId(0);
        auto mode = std::make_shared<Morvik::CGamePlayMode>(std::move(data));
        Modes.Current = mode;
        return mode;
    }

    /// The first campaign mission of the first chapter.
    const ServerData::CMissionConfig& FirstMission() const { return *Campaign().Chapters().front()->GetCampaignMissions(0).front(); }

    void Step(float seconds)
    {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i)
        {
            Player.Scheduler.Step(1.0f / 60.0f);
        }
    }

    CPlayerWorld Player;
    CFakeGameModes Modes{std::make_shared<Morvik::CMainMenuGameMode>()};
    TestSupport::CFakeCts Cts;
    Morvik::CGameplayConfig Config;
};

} // namespace MorvikTest
