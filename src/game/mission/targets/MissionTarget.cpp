/*
 * Gives mission targets None as their character model unless a derived class overrides it.
 */
#include "game/mission/targets/MissionTarget.h"

#include "data/features/characters/CharactersConfigBase.h"

namespace Morvik
{

ServerData::ECharacterModelId IMissionTarget::CharacterModelId() const
{
    return ServerData::ECharacterModelId::None;
}

} // namespace Morvik
