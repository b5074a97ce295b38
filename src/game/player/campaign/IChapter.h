#pragma once

#include "data/campaign/CampaignIds.h"
#include "game/player/campaign/IMission.h"

#include <memory>
#include <optional>
#include <vector>

namespace Morvik
{

/// The stored form of one chapter's progress.
struct SCampaignChapterRecord
{
    ServerData::EChapterId ChapterId = ServerData::EChapterId::None;
    bool Unlocked = false;
    bool Complete = false;
    /// The number of campaign missions the progress was recorded against; 0 when not known.
    int CampaignMissionCount = 0;
    /// Absent arrays change nothing.
    std::optional<std::vector<SMissionRecord>> Normal;
    std::optional<std::vector<SMissionRecord>> Bosses;
    std::optional<std::vector<SMissionRecord>> Grinding;
};

using CMissions = std::vector<std::shared_ptr<IMission>>;

/// The progress of one chapter of a play mode.
class IChapter
{
public:
    virtual ~IChapter() = default;

    virtual ServerData::EChapterId Id() const = 0;
    virtual int Tier() const = 0;
    virtual ServerData::EMissionLocationId LocationId() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual bool IsComplete() const = 0;
    virtual void TryUnlock() = 0;
    virtual void SetAsComplete() = 0;
    virtual std::shared_ptr<IMission> TryGetNextBossMission() const = 0;
    virtual void FirstUserSetup() = 0;
    /// Null when the chapter has no such mission.
    virtual std::shared_ptr<IMission> GetMission(ServerData::EMissionType type, int index) const = 0;
    virtual CMissions GetMissions(ServerData::EMissionType type, bool onlyCompletedMissions = false) const = 0;
    virtual const CMissions& GetCampaignMissions() const = 0;
    virtual void TryFixMissionCount() = 0;
    /// Throws std::out_of_range when the chapter has no mission of the type.
    virtual std::shared_ptr<IMission> GetLastUnlockedMission(ServerData::EMissionType type) const = 0;
    /// Null when the chapter has no campaign mission.
    virtual std::shared_ptr<IMission> GetLastUnlockedCampaignMission() const = 0;
    virtual int GetCountCompletedMissions(ServerData::EMissionType type) const = 0;
    virtual int GetCountMaxMissions(ServerData::EMissionType type) const = 0;
};

} // namespace Morvik
