#pragma once

#include "platform/core/OrderedMap.h"
#include "data/missions/MissionScriptIds.h"

#include <vector>

namespace ServerData
{

/// The visual model a character wears.
enum class ECharacterModelId : int
{
    None = 0,
    AirportBasic = 1,
    ParamilitarySoldierBasic = 2,
    InsurgentBasic = 3,
    AllySoldier = 4,
    InsurgentBandana = 5,
    ParamilitarySoldierCap = 6,
    WhiteCamoSoldierBasic = 7,
    WhiteCamoSoldierHelmet = 8,
    CartelMemberBasic = 9,
    CartelMemberVest = 10,
    TestEnemy = 1000000,
};
ENUM_NAMES(ECharacterModelId, None, AirportBasic, ParamilitarySoldierBasic, InsurgentBasic, AllySoldier, InsurgentBandana,
           ParamilitarySoldierCap, WhiteCamoSoldierBasic, WhiteCamoSoldierHelmet, CartelMemberBasic, CartelMemberVest, TestEnemy)

/// The stats of one kind of mission character, enemy or ally.
struct CCharacterConfig
{
    ECharacterId CharacterId = ECharacterId::None;
    /// One of these is drawn when a character of this kind spawns.
    std::vector<ECharacterModelId> CharacterModelId;
    float HealthCoef = 0.0f;
    float Damage = 0.0f;
    float HeadResistance = 0.0f;
    float BodyResistance = 0.0f;
    float HandsResistance = 0.0f;
    float LegsResistance = 0.0f;
    float Accuracy = 0.0f;
    /// What a duel kill of this character scores.
    int DuelPoints = 0;
    /// Replaces the default run speed when positive.
    float RunSpeedOverride = 0.0f;
    float ShootForce = 0.0f;
    bool RotateToPlayer = false;

    bool OverrideRunSpeed() const { return RunSpeedOverride > 0.0f; }
};

/// The characters table, read when characters spawn and when duel kills are scored.
class CCharactersConfigBase
{
public:
    virtual ~CCharactersConfigBase() = default;

    const Platform::COrderedMap<ECharacterId, CCharacterConfig>& Characters() const { return _characters; }
    /// Throws std::out_of_range for a character without an entry.
    const CCharacterConfig& GetCharacterConfig(ECharacterId characterId) const { return _characters.At(characterId); }

    /// Throws std::invalid_argument for a character added twice.
    void AddCharacter(ECharacterId characterId, std::vector<ECharacterModelId> characterModelId, float healthCoef, float damage,
                      float headResistance, float bodyResistance, float handsResistance, float legsResistance, float runSpeedOverride,
                      float accuracy, float shootForce, int duelPoints);

private:
    Platform::COrderedMap<ECharacterId, CCharacterConfig> _characters;
};

} // namespace ServerData
