#pragma once

#include "data/records/features/SideJobDto.h"

#include <cstdint>
#include <vector>

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// One side-job client as the save keeps it: the job and the looks.
class CSavedSideJobClientData final : public ServerData::ISideJobClientData
{
public:
    CSavedSideJobClientData() = default;
    CSavedSideJobClientData(ServerData::ESideJobDifficulty difficulty, ServerData::ESideJobClientState state,
                            ServerData::EMissionType missionType, int missionIndex, int avatarIndex, int nameIndex)
        : _difficulty(difficulty),
          _state(state),
          _missionType(missionType),
          _missionIndex(missionIndex),
          _avatarIndex(avatarIndex),
          _nameIndex(nameIndex)
    {
    }

    ServerData::ESideJobClientState State() const override { return _state; }
    ServerData::EMissionType MissionType() const override { return _missionType; }
    /// -1 when the client has no mission.
    int MissionIndex() const override { return _missionIndex; }
    ServerData::ESideJobDifficulty Difficulty() const override { return _difficulty; }
    int AvatarIndex() const { return _avatarIndex; }
    int NameIndex() const { return _nameIndex; }

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    ServerData::ESideJobDifficulty _difficulty{};
    ServerData::ESideJobClientState _state{};
    ServerData::EMissionType _missionType{};
    int _missionIndex = -1;
    int _avatarIndex = 0;
    int _nameIndex = 0;
};

/// One earned career boost as the save keeps it.
class CSavedCareerBoostData final : public ServerData::ICareerBoostData
{
public:
    CSavedCareerBoostData() = default;
    CSavedCareerBoostData(ServerData::ECareerBoostId id, ServerData::EPerkId targetPerk, float value)
        : _id(id), _targetPerk(targetPerk), _value(value)
    {
    }

    ServerData::ECareerBoostId Id() const override { return _id; }
    ServerData::EPerkId TargetPerk() const override { return _targetPerk; }
    float Value() const override { return _value; }

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    ServerData::ECareerBoostId _id{};
    ServerData::EPerkId _targetPerk{};
    float _value = 0.0f;
};

/// The side job's part of the saved player. Beyond what the server keeps it holds the rotations of the clients'
/// looks and of the map backgrounds, and whether the board was seen.
class CSavedSideJobData final : public ServerData::ISideJobData
{
public:
    static constexpr const char* MemberName = "_sideJobData";

    /// The members in the order of the format.
    struct SFields
    {
        std::vector<CSavedSideJobClientData> Clients;
        std::vector<CSavedCareerBoostData> CareerBoosts;
        std::vector<int> UsedMapBackgroundIndices;
        int SurviveMapBackgroundIndex = -1;
        int TargetMapBackgroundIndex = -1;
        std::int64_t ClientsGenerationTime = 0;
        int NextTargetMissionIndex = 0;
        int NextSurviveMissionIndex = 0;
        int NextCareerRewardIndex = 0;
        std::vector<int> UsedAvatarIndices;
        std::vector<int> UsedNameIndices;
        bool IsClientsSeen = false;

        /// The members the save keeps, each under its key.
        static auto SavedMembers();
    };

    CSavedSideJobData() = default;
    explicit CSavedSideJobData(SFields fields) : _fields(std::move(fields)) {}

    ServerData::CViewArray<ServerData::ISideJobClientData> Clients() const override { return _fields.Clients; }
    int NextTargetMissionIndex() const override { return _fields.NextTargetMissionIndex; }
    int NextSurviveMissionIndex() const override { return _fields.NextSurviveMissionIndex; }
    std::int64_t ClientsGenerationTime() const override { return _fields.ClientsGenerationTime; }
    int NextCareerRewardIndex() const override { return _fields.NextCareerRewardIndex; }
    ServerData::CViewArray<ServerData::ICareerBoostData> CareerBoosts() const override { return _fields.CareerBoosts; }
    /// What only the local save keeps, besides the clients' looks.
    const SFields& Fields() const { return _fields; }

    Platform::CJson ToJson() const;
    static CSavedSideJobData FromJson(const Platform::CJson& json);

private:
    SFields _fields;
};

} // namespace Morvik
