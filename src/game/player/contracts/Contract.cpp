/*
 * Stores a contract's progress under its target and builds its text key.
 */
#include "game/player/contracts/Contract.h"

#include "platform/core/text/Format.h"

#include <algorithm>

namespace Morvik
{

CContract::CContract(ServerData::EContractId id, ServerData::EContractType type, bool isMain, int slot, int maxProgress,
                     std::shared_ptr<ServerData::IValueEntity> reward)
    : _id(id), _type(type), _isMain(isMain), _slot(slot), _maxProgress(maxProgress), _reward(std::move(reward))
{
}

void CContract::SetProgress(int progress)
{
    // AddProgress and OverrideCurrentProgress also end here, so they share the cap: with a target
    // of 10, 14 is stored as 10.
    _progress = std::min(_maxProgress, progress);
}

std::string CContract::GetGuid() const
{
    return Platform::Format("{0}.{1}.{2}", Platform::EnumName(_type), Platform::EnumName(_id), _slot);
}

} // namespace Morvik
