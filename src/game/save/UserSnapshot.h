#pragma once

#include "game/player/UserData.h"

namespace OrvaneEngine
{
class IMapper;
}

namespace Morvik
{

class CUser;
class CUserContracts;
class CUserDiorama;
class CUserPurchases;
class CUserSideJob;

/// A copy of everything the save file keeps of the player, read from the sub-models as they stand; the parts that
/// have a pair of their own on the mapper are converted through it. Runs on the main thread, which owns the player
/// model; the copy may then travel to any thread. Callers take it through the mapper's (CUser, SUserData) pair.
SUserData TakeUserSnapshot(const CUser& user, const OrvaneEngine::IMapper& mapper);

/// The parts of the copy that the wire reads through the same records.
namespace UserSnapshotParts
{

SPurchasesRecord PurchasesOf(const CUserPurchases& purchases);
SSideJobRecord SideJobOf(const CUserSideJob& sideJob);
CSavedContractsData ContractsOf(const CUserContracts& contracts);
CSavedDioramaData DioramaOf(const CUserDiorama& diorama);

} // namespace UserSnapshotParts

} // namespace Morvik
