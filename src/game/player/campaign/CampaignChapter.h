#pragma once

#include "game/player/campaign/IChapter.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CCampaignChapterConfig;
class CChapterMissionsConfig;
} // namespace ServerData

namespace Morvik
{

/// One campaign chapter's progress: its unlock and completion, its missions built from the mission set it is played
/// with, and the repair of stored progress when the set's number of missions changed.
class CCampaignChapter final : public IChapter
{
public:
    CCampaignChapter(const ServerData::CCampaignChapterConfig& config, const ServerData::CChapterMissionsConfig& missionsConfig,
                     std::shared_ptr<IChapter> previous, OrvaneEngine::IEventBus& eventBus);

    /// Builds the missions, then unlocks when the previous chapter allows.
    void Initialize();

    ServerData::EChapterId Id() const override;
    int Tier() const override;
    ServerData::EMissionLocationId LocationId() const override;
    bool IsUnlocked() const override { return _isUnlocked; }
    bool IsComplete() const override { return _isComplete; }
    int CampaignMissionCount() const { return _campaignMissionCount; }
    const ServerData::CCampaignChapterConfig& Config() const { return _config; }
    const ServerData::CChapterMissionsConfig& MissionsConfig() const { return *_missionsConfig; }

    void TryUnlock() override;
    void SetAsComplete() override { _isComplete = true; }
    std::shared_ptr<IMission> TryGetNextBossMission() const override;
    void FirstUserSetup() override;
    std::shared_ptr<IMission> GetMission(ServerData::EMissionType type, int index) const override;
    CMissions GetMissions(ServerData::EMissionType type, bool onlyCompletedMissions = false) const override;
    const CMissions& GetCampaignMissions() const override { return _campaignMissions; }
    void TryFixMissionCount() override;
    std::shared_ptr<IMission> GetLastUnlockedMission(ServerData::EMissionType type) const override;
    std::shared_ptr<IMission> GetLastUnlockedCampaignMission() const override;
    int GetCountCompletedMissions(ServerData::EMissionType type) const override;
    int GetCountMaxMissions(ServerData::EMissionType type) const override;

    /// Applies a stored record; a record from the local save is repaired at once.
    void Setup(const SCampaignChapterRecord& record, bool isLocalSave);
    /// Plays the chapter with another mission set, keeping completion by mission index.
    void ReplaceMissionsConfig(const ServerData::CChapterMissionsConfig& missionsConfig);
    /// Locked, incomplete, every mission incomplete, the current set's count.
    void ResetForNewGamePlus();
    void BuildMissions();

private:
    const ServerData::CCampaignChapterConfig& _config;
    const ServerData::CChapterMissionsConfig* _missionsConfig;
    CMissions _campaignMissions;
    CMissions _grindMissions;
    std::shared_ptr<IChapter> _previous;
    OrvaneEngine::IEventBus& _eventBus;
    bool _isUnlocked = false;
    bool _isComplete = false;
    int _campaignMissionCount = 0;
    /// Complete normal and boss records of the last stored record, those past the current set included.
    int _storedCompleteRecords = 0;
};

} // namespace Morvik
