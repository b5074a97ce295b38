#pragma once

#include "data/campaign/CampaignIds.h"
#include "data/campaign/MissionId.h"
#include "data/campaign/MissionRequirementWeaponProvider.h"

#include <vector>

namespace ServerData
{

class CChapterConfig;
class CChapterMissionsConfig;

/// One mission of a play mode, with its alternative level scripts. Which alternative is played is chosen by one
/// campaign-wide variant index that the caller supplies; equal entries let several indices pick the same script.
/// Missions refer to their chapter and set, and their requirement provider to them, so they never move.
class CMissionConfig
{
public:
    CMissionConfig(const CChapterConfig& parentChapter, const CChapterMissionsConfig& parentSet, int index, int globalIndex, EMissionId id,
                   EMissionType type, EMissionVariant variantId, EMissionIcon icon, EMissionPoster poster);
    virtual ~CMissionConfig() = default;
    CMissionConfig(const CMissionConfig&) = delete;
    CMissionConfig& operator=(const CMissionConfig&) = delete;

    const CChapterConfig& ParentChapter() const { return _parentChapter; }
    EMissionType Type() const { return _type; }
    /// Position among the set's campaign missions (or its grinding missions), from 0; -1 for a tutorial mission.
    int Index() const { return _index; }
    /// Running number over the whole campaign; -1 for a tutorial mission.
    int GlobalIndex() const { return _globalIndex; }
    const CMissionRequirementWeaponProvider& RequirementWeaponProvider() const { return _requirementWeaponProvider; }
    virtual float EnemyDamageMultiplier() const { return 1.0f; }

    void AddMissionVariant(EMissionId id, EMissionVariant variantId, EMissionIcon icon, EMissionPoster poster);
    int VariantCount() const { return static_cast<int>(_missionIds.size()); }
    const std::vector<CMissionId>& MissionIds() const { return _missionIds; }
    /// The alternative at that index; an index out of range gives the first.
    const CMissionId& GetMissionId(int index) const;
    int UseWeaponTier() const;

private:
    const CChapterConfig& _parentChapter;
    EMissionType _type;
    int _index;
    int _globalIndex;
    std::vector<CMissionId> _missionIds;
    CMissionRequirementWeaponProvider _requirementWeaponProvider;
};

/// A mission config whose type is fixed by its class, for the kinds that callers tell apart by class.
template <EMissionType TType>
class CMissionConfigOf : public CMissionConfig
{
public:
    CMissionConfigOf(const CChapterConfig& parentChapter, const CChapterMissionsConfig& parentSet, int index, int globalIndex,
                     EMissionId id, EMissionVariant variantId, EMissionIcon icon, EMissionPoster poster)
        : CMissionConfig(parentChapter, parentSet, index, globalIndex, id, TType, variantId, icon, poster)
    {
    }
};

/// A boss mission of the campaign.
class CBossMissionConfig final : public CMissionConfigOf<EMissionType::Bosses>
{
public:
    using CMissionConfigOf::CMissionConfigOf;
};

/// A grinding mission. The campaign makes its grinding missions as plain mission configs; this kind is for callers
/// that need to tell them apart by class.
class CGrindingMissionConfig final : public CMissionConfigOf<EMissionType::Grinding>
{
public:
    using CMissionConfigOf::CMissionConfigOf;
};

/// A duel, made when a duel starts, at the position of the player's last campaign mission.
class CDuelMissionConfig final : public CMissionConfigOf<EMissionType::Duel>
{
public:
    using CMissionConfigOf::CMissionConfigOf;
};

/// A side job whose client wants a target eliminated.
class CTargetMissionConfig final : public CMissionConfigOf<EMissionType::Target>
{
public:
    using CMissionConfigOf::CMissionConfigOf;
};

/// A side job to survive, with enemies hitting harder by the client's difficulty.
class CSurviveMissionConfig final : public CMissionConfigOf<EMissionType::Survive>
{
public:
    CSurviveMissionConfig(const CChapterConfig& parentChapter, const CChapterMissionsConfig& parentSet, int index, int globalIndex,
                          EMissionId id, EMissionVariant variantId, EMissionIcon icon, EMissionPoster poster, float enemyDamageMultiplier)
        : CMissionConfigOf(parentChapter, parentSet, index, globalIndex, id, variantId, icon, poster),
          _enemyDamageMultiplier(enemyDamageMultiplier)
    {
    }

    float EnemyDamageMultiplier() const override { return _enemyDamageMultiplier; }

private:
    float _enemyDamageMultiplier;
};

} // namespace ServerData
