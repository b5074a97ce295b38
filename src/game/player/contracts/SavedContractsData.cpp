/*
 * Maps the saved contracts to and from JSON through tables that pair a key with a member pointer.
 * ToJson and FromJson hand the same table to SaveJson, so writing and reading cannot disagree on a
 * key.
 */
#include "game/player/contracts/SavedContractsData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

auto CSavedContractData::SavedMembers()
{
    return std::tuple{SaveJson::SMember{"_id", &CSavedContractData::_id},
                      SaveJson::SMember{"_type", &CSavedContractData::_type},
                      SaveJson::SMember{"_progress", &CSavedContractData::_progress},
                      SaveJson::SMember{"_slot", &CSavedContractData::_slot},
                      SaveJson::SMember{"_isClaimed", &CSavedContractData::_isClaimed},
                      SaveJson::SMember{"_isBonusClaimed", &CSavedContractData::_isBonusClaimed}};
}

// The return type is deduced, so this body has to stand above ToJson and FromJson, which call it.
auto CSavedContractsData::SavedMembers()
{
    // The keys are part of the save format: a renamed key no longer matches saves already written.
    return std::tuple{SaveJson::SMember{"_contracts", &CSavedContractsData::_contracts},
                      SaveJson::SMember{"_dailyContractGenerationTime", &CSavedContractsData::_dailyContractGenerationTime},
                      SaveJson::SMember{"_liveEventContractsGeneratedFor", &CSavedContractsData::_liveEventContractsGeneratedFor}};
}

Platform::CJson CSavedContractsData::ToJson() const
{
    return SaveJson::WriteMembers(*this, SavedMembers());
}

CSavedContractsData CSavedContractsData::FromJson(const Platform::CJson& json)
{
    return SaveJson::ReadMembers<CSavedContractsData>(json, SavedMembers());
}

} // namespace Morvik
