#pragma once

#include "game/player/UserData.h"

namespace Morvik
{

class CUser;
class CUserContracts;
class CUserDiorama;
class CUserPerksBase;
class CUserPurchases;
class CUserSideJob;

/// A copy of everything the save file keeps of the player, read from the sub-models as they stand. Runs on the main
/// thread, which owns the player model; the copy may then travel to any thread.
SUserData TakeUserSnapshot(const CUser& user);

/// The parts of the copy that the wire reads through the same records.
namespace UserSnapshotParts
{

SPurchasesRecord PurchasesOf(const CUserPurchases& purchases);
SSideJobRecord SideJobOf(const CUserSideJob& sideJob);
CSavedPerksData PerksOf(const CUserPerksBase& perks);
CSavedContractsData ContractsOf(const CUserContracts& contracts);
CSavedDioramaData DioramaOf(const CUserDiorama& diorama);

} // namespace UserSnapshotParts

} // namespace Morvik
