#pragma once

#include "platform/core/OrderedMap.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IUserPlayMode.h"
#include "game/player/campaign/PlayModesRecord.h"

#include <memory>
#include <optional>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CCampaignConfigBase;
class CPlayModesConfigBase;
} // namespace ServerData

namespace Morvik
{

class CCampaignLocationChoiceProvider;
class CChapterVariantProvider;
class CNewGamePlusProvider;
class CUserGlobalVariables;

/// A campaign mission by its chapter and its index there.
struct SCampaignMissionRef
{
    ServerData::EChapterId ChapterId{};
    int Index = 0;
};

/// The campaign play mode: thirty chapters played in order, repeated over new-game-plus cycles, and in the
/// location-choice variant the locations the player chose.
class CCampaign final : public IUserPlayMode
{
public:
    using EChapterId = ServerData::EChapterId;
    using EMissionType = ServerData::EMissionType;
    using EMissionLocationId = ServerData::EMissionLocationId;

    CCampaign(CCampaignLocationChoiceProvider& locationChoiceProvider, CChapterVariantProvider& variantProvider,
              CNewGamePlusProvider& newGamePlusProvider, CUserGlobalVariables& globalVariables,
              const ServerData::CPlayModesConfigBase& playModesConfig, OrvaneEngine::IEventBus& eventBus);

    ServerData::EPlayModeId Id() const override { return ServerData::EPlayModeId::Campaign; }
    bool IsUnlocked() const { return true; }
    /// Builds every chapter from the config; the first is unlocked.
    void Initialize() override;

    EChapterId LastPlayedChapterId() const { return _lastPlayedChapterId; }
    std::vector<std::shared_ptr<CCampaignChapter>> AllChapters() const;
    const std::vector<EMissionLocationId>& ChosenLocationSlots() const;
    std::shared_ptr<CCampaignChapter> GetChapter(EChapterId chapterId) const;
    /// Throws std::out_of_range for a chapter that is not configured.
    std::shared_ptr<CCampaignChapter> GetCurrentChapter() const;
    std::vector<std::shared_ptr<CCampaignChapter>> GetUnlockedChapters() const;
    /// The last chapter before the first locked one; null when the first is locked.
    std::shared_ptr<CCampaignChapter> GetLastUnlockedChapter() const;
    /// 1 when no chapter is unlocked.
    int GetLastUnlockedChapterTier() const;
    /// The campaign mission the player plays next: the last unlocked one of the last unlocked chapter, which is the
    /// chapter LastPlayedChapterId names, as every completion and set-up make it. Null when none is unlocked.
    std::shared_ptr<IMission> GetNextCampaignMission() const;
    EChapterId GetLastChapterId() const;
    /// The new-game-plus cycle the campaign is in, 0 on the first run.
    int Cycle() const;

    int GetCompletedMissions() const;
    int GetCompletedMissions(EMissionType type) const;
    int GetCompletedMissionsInChapter() const;
    int GetTotalMissionsPerCycle(EMissionType type) const;
    int GetTotalCampaignMissionsPerCycle() const;
    int GetCumulativeCompletedMissions(EMissionType type) const;
    int GetCumulativeCompletedMissions() const;
    int GetCumulativeGlobalMissionIndex(int contentGlobalIndex) const;
    bool IsLastCampaignMission(EChapterId chapterId, int index) const;
    /// The index of the chapter's open campaign mission: its last unlocked boss when that follows its last unlocked
    /// normal mission, else that normal mission (-1 for a chapter without normal missions). Null when the chapter is
    /// not configured.
    std::optional<int> GetOpenMissionIndex(EChapterId chapterId) const;
    /// The campaign mission whose reward a defend mission of the chapter pays: the one before the chapter's last
    /// open mission, or, in a later chapter still at its first mission, the previous chapter's last one. Null when
    /// the chapter is not configured.
    std::optional<SCampaignMissionRef> GetGrindingRewardMission(EChapterId chapterId) const;

    /// Marks the mission complete and handles the chapter's completion; the last mission of the campaign starts a
    /// new cycle instead.
    void CompleteMission(EChapterId chapterId, EMissionType missionType, int index);

    bool IsLocationChoicePending();
    bool IsLocationChoiceDialogPending();
    bool IsLocationOrderIncomplete();
    std::vector<EMissionLocationId> GetAvailableLocations() const;
    bool TryChooseNextLocation(EMissionLocationId location);

    void Setup(const SCampaignRecord& data);
    void FirstUserSetup();
    void TryFixChapters();

private:
    const ServerData::CCampaignConfigBase& Config() const;
    std::optional<int> GetPendingChoiceSlotOrDefault() const;
    void RefreshChoiceChapterMissions();
    void TryLockChoiceForVeteran();
    bool IsVeteranWithoutChoice() const;
    void ProcessChapterCompletion(CCampaignChapter& chapter);
    void TriggerNewGamePlus();
    void UpdateLastPlayedChapter();

    CCampaignLocationChoiceProvider& _locationChoiceProvider;
    CChapterVariantProvider& _variantProvider;
    CNewGamePlusProvider& _newGamePlusProvider;
    CUserGlobalVariables& _globalVariables;
    const ServerData::CPlayModesConfigBase& _playModesConfig;
    OrvaneEngine::IEventBus& _eventBus;
    Platform::COrderedMap<EChapterId, std::shared_ptr<CCampaignChapter>> _chapters;
    EChapterId _lastPlayedChapterId = EChapterId::Chapter1;
};

} // namespace Morvik
