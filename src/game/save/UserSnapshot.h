#pragma once

#include "game/player/UserData.h"

namespace Morvik
{

class CUser;

/// A copy of everything the save file keeps of the player, read from the sub-models as they stand. Runs on the main
/// thread, which owns the player model; the copy may then travel to any thread.
SUserData TakeUserSnapshot(const CUser& user);

} // namespace Morvik
