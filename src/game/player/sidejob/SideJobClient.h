/*
 * Keeps the live state of one offered job as plain values that CUserSideJob fills in and moves on.
 * The setters check nothing, so rules such as one chosen client per job type rest with that class.
 * The mission index and awarded XP stay empty until they are set, and readers must test them
 * before use.
 */
#pragma once

#include "platform/core/text/EnumNames.h"
#include "data/campaign/CampaignIds.h"
#include "data/campaign/modes/SideJobConfigBase.h"

#include <optional>

namespace Morvik
{

enum class ESideJobClientState : int
{
    NotChosen = 0,
    Chosen = 1,
    Complete = 2,
};
ENUM_NAMES(ESideJobClientState, NotChosen, Chosen, Complete)

/// One side-job client: the job it offers, its difficulty, its state, the mission once assigned and its looks.
class CSideJobClient final
{
public:
    CSideJobClient(ServerData::EMissionType missionType, ServerData::ESideJobDifficulty difficulty)
        : _missionType(missionType), _difficulty(difficulty)
    {
    }

    ESideJobClientState State() const { return _state; }
    ServerData::EMissionType MissionType() const { return _missionType; }
    ServerData::ESideJobDifficulty Difficulty() const { return _difficulty; }
    // May lie outside the current mission list, as it can come from a saved record;
    // CUserSideJob::GetClientMission wraps it into range.
    std::optional<int> MissionIndex() const { return _missionIndex; }
    int AvatarIndex() const { return _avatarIndex; }
    int NameIndex() const { return _nameIndex; }
    std::optional<int> AwardedXp() const { return _awardedXp; }

    void SetState(ESideJobClientState state) { _state = state; }
    void AssignMission(int index) { _missionIndex = index; }
    void SetVisuals(int avatarIndex, int nameIndex)
    {
        _avatarIndex = avatarIndex;
        _nameIndex = nameIndex;
    }
    void SetAwardedXp(int xp) { _awardedXp = xp; }
    // Starts from zero when no XP was set: adding 30 to an empty value gives 30, adding it to 75
    // gives 105.
    void AddAwardedXp(int extra) { _awardedXp = _awardedXp.value_or(0) + extra; }

private:
    ESideJobClientState _state = ESideJobClientState::NotChosen;
    ServerData::EMissionType _missionType;
    ServerData::ESideJobDifficulty _difficulty;
    std::optional<int> _missionIndex;
    int _avatarIndex = 0;
    int _nameIndex = 0;
    std::optional<int> _awardedXp;
};

} // namespace Morvik
