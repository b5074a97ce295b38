/*
 * Turns one flat row of stats into a character entry stored under its id, for lookup through
 * GetCharacterConfig.
 */
#include "data/features/characters/CharactersConfigBase.h"

namespace ServerData
{

void CCharactersConfigBase::AddCharacter(ECharacterId characterId, std::vector<ECharacterModelId> characterModelId, float healthCoef,
                                         float damage, float headResistance, float bodyResistance, float handsResistance,
                                         float legsResistance, float runSpeedOverride, float accuracy, float shootForce, int duelPoints)
{
    // RotateToPlayer has no parameter and keeps its default of false.
    CCharacterConfig config;
    config.CharacterId = characterId;
    config.CharacterModelId = std::move(characterModelId);
    config.HealthCoef = healthCoef;
    config.Damage = damage;
    config.HeadResistance = headResistance;
    config.BodyResistance = bodyResistance;
    config.HandsResistance = handsResistance;
    config.LegsResistance = legsResistance;
    // A value of 0 or less, such as -1, makes OverrideRunSpeed() false, so the default run speed
    // stays.
    config.RunSpeedOverride = runSpeedOverride;
    config.Accuracy = accuracy;
    config.ShootForce = shootForce;
    config.DuelPoints = duelPoints;
    // The id is both the key and a field of the entry, so the two agree.
    _characters.Add(characterId, std::move(config));
}

} // namespace ServerData
