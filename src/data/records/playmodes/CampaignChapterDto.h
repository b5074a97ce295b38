/*
 * Carries a campaign chapter in two layers: a small core with id, flags and mission count, and a
 * full record that adds three arrays of active missions. The core is a type of its own so that it
 * can also travel without the missions. The full record implements ICampaignChapterData by
 * forwarding to its optional core and by showing its arrays as views of IMissionData, so readers
 * need not test for a core themselves.
 */
#pragma once

#include "data/records/ViewArray.h"
#include "data/records/playmodes/MissionDto.h"

#include <optional>

namespace ServerData
{

/// Marks the records of a play mode's parts.
class IPlayModeDto
{
public:
    virtual ~IPlayModeDto() = default;
};

/// A chapter's own state; the modified-data batch sends changed chapters as this record alone.
class CCampaignChapterCoreDto final
{
public:
    CCampaignChapterCoreDto() = default;
    CCampaignChapterCoreDto(EChapterId id, bool isUnlocked, bool isComplete, int campaignMissionCount)
        : _id(id), _isUnlocked(isUnlocked), _isComplete(isComplete), _campaignMissionCount(campaignMissionCount)
    {
    }

    EChapterId Id() const { return _id; }
    bool IsUnlocked() const { return _isUnlocked; }
    bool IsComplete() const { return _isComplete; }
    int CampaignMissionCount() const { return _campaignMissionCount; }

private:
    // The braces make a default-built record start from the enum's zero value instead of an
    // indeterminate one.
    EChapterId _id{};
    bool _isUnlocked = false;
    bool _isComplete = false;
    int _campaignMissionCount = 0;

    // A member added to this class has to be named here as well to be part of the field list,
    // whose definition stands in the .cpp file.
    WIRE_FIELDS_COMPILED_ONCE(CCampaignChapterCoreDto, _id, _isUnlocked, _isComplete, _campaignMissionCount)
};

/// A campaign chapter as the player model reads it.
class ICampaignChapterData
{
public:
    virtual ~ICampaignChapterData() = default;
    virtual EChapterId ChapterId() const = 0;
    virtual bool Unlocked() const = 0;
    virtual bool Complete() const = 0;
    virtual int CampaignMissionCount() const = 0;
    virtual CViewArray<IMissionData> NormalMissionData() const = 0;
    virtual CViewArray<IMissionData> BossesMissionData() const = 0;
    virtual CViewArray<IMissionData> GrindingMissionData() const = 0;
};

/// A chapter with its state and its active missions. Without a core it answers None, false, false and 0.
class CCampaignChapterDto final : public ICampaignChapterData, public IPlayModeDto
{
public:
    CCampaignChapterDto() = default;
    CCampaignChapterDto(std::optional<CCampaignChapterCoreDto> core, CNullableArray<CMissionDto> activeNormalMissions,
                        CNullableArray<CMissionDto> activeBossesMissions, CNullableArray<CMissionDto> activeGrindingMissions)
        : _core(std::move(core)),
          _activeNormalMissions(std::move(activeNormalMissions)),
          _activeBossesMissions(std::move(activeBossesMissions)),
          _activeGrindingMissions(std::move(activeGrindingMissions))
    {
    }

    // Tells a missing core apart from one that holds None, false and 0, which the interface
    // methods answer alike.
    const std::optional<CCampaignChapterCoreDto>& Core() const { return _core; }
    const CNullableArray<CMissionDto>& ActiveNormalMissions() const { return _activeNormalMissions; }
    const CNullableArray<CMissionDto>& ActiveBossesMissions() const { return _activeBossesMissions; }
    const CNullableArray<CMissionDto>& ActiveGrindingMissions() const { return _activeGrindingMissions; }

    EChapterId ChapterId() const override { return _core ? _core->Id() : EChapterId::None; }
    // The test of _core must come first: && stops there when it is empty, and reading through an
    // empty optional is undefined.
    bool Unlocked() const override { return _core && _core->IsUnlocked(); }
    bool Complete() const override { return _core && _core->IsComplete(); }
    // The count comes from the core and not from the arrays: a core with 12 and three empty arrays
    // still answers 12.
    int CampaignMissionCount() const override { return _core ? _core->CampaignMissionCount() : 0; }
    // The return converts the stored array of records to a view of their interface;
    // ActiveNormalMissions gives the same array with its concrete type.
    CViewArray<IMissionData> NormalMissionData() const override { return _activeNormalMissions; }
    CViewArray<IMissionData> BossesMissionData() const override { return _activeBossesMissions; }
    CViewArray<IMissionData> GrindingMissionData() const override { return _activeGrindingMissions; }

private:
    std::optional<CCampaignChapterCoreDto> _core;
    CNullableArray<CMissionDto> _activeNormalMissions;
    CNullableArray<CMissionDto> _activeBossesMissions;
    CNullableArray<CMissionDto> _activeGrindingMissions;

    WIRE_FIELDS(CCampaignChapterDto, _core, _activeNormalMissions, _activeBossesMissions, _activeGrindingMissions)
};

} // namespace ServerData
