#include "data/features/characters/CharactersConfig.h"

namespace ServerData
{

CCharactersConfig::CCharactersConfig()
{
    // Every character takes full damage to head and body and half to hands and legs, runs at the default speed,
    // shoots with no force and scores 2 duel points; only health, damage and accuracy differ.
    auto add = [this](ECharacterId id, std::vector<ECharacterModelId> models, float healthCoef, float damage, float accuracy)
    { AddCharacter(id, std::move(models), healthCoef, damage, 0.0f, 0.0f, 0.5f, 0.5f, -1.0f, accuracy, 0.0f, 2); };
    using C = ECharacterId;
    using M = ECharacterModelId;
    // clang-format off
    //  character                        models                                                    health damage accuracy
    add(C::TestEnemy,                    {M::TestEnemy},                                           1.0f,  3.0f,  0.5f);
    add(C::ParamilitarySoldierBasic,     {M::ParamilitarySoldierBasic, M::ParamilitarySoldierCap}, 1.0f,  3.0f,  0.5f);
    add(C::ParamilitarySoldierBasicWeak, {M::ParamilitarySoldierBasic, M::ParamilitarySoldierCap}, 0.25f, 3.0f,  0.5f);
    add(C::AirportBasic,                 {M::AirportBasic},                                        1.0f,  3.0f,  0.5f);
    add(C::AirportBasicWeak,             {M::AirportBasic},                                        0.25f, 3.0f,  0.5f);
    add(C::InsurgentBasic,               {M::InsurgentBasic, M::InsurgentBandana},                 1.0f,  3.0f,  0.5f);
    add(C::InsurgentBasicWeak,           {M::InsurgentBasic, M::InsurgentBandana},                 0.25f, 3.0f,  0.5f);
    add(C::AllySoldier,                  {M::AllySoldier},                                         1.0f,  0.0f,  0.01f);
    add(C::WhiteCamoSoldier,             {M::WhiteCamoSoldierBasic, M::WhiteCamoSoldierHelmet},    1.0f,  3.0f,  0.5f);
    add(C::WhiteCamoSoldierWeak,         {M::WhiteCamoSoldierBasic, M::WhiteCamoSoldierHelmet},    0.25f, 3.0f,  0.5f);
    add(C::CartelMemberBasic,            {M::CartelMemberBasic, M::CartelMemberVest},              1.0f,  3.0f,  0.5f);
    // clang-format on
}

} // namespace ServerData
