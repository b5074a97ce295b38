#pragma once

#include "game/player/UserData.h"

namespace OrvaneEngine
{
class IMapper;
}

namespace Morvik
{

class CUser;

/// A copy of everything the save file keeps of the player, each part converted by its own pair on the mapper from the
/// sub-model as it stands; the settings, the profile and the spending are the sub-models' own records. Runs on the
/// main thread, which owns the player model; the copy may then travel to any thread. Callers take it through the
/// mapper's (CUser, SUserData) pair.
SUserData TakeUserSnapshot(const CUser& user, const OrvaneEngine::IMapper& mapper);

} // namespace Morvik
