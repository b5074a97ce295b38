#include "game/player/contracts/SavedContractsData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
using namespace ServerData;
namespace J = SaveJson;

CJson CSavedContractsData::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("_contracts", J::ArrayOf(_contracts,
                                      [](const CSavedContractData& contract)
                                      {
                                          CJson item = CJson::MakeObject();
                                          item.Set("_id", static_cast<int>(contract.Id()));
                                          item.Set("_type", static_cast<int>(contract.Type()));
                                          item.Set("_progress", contract.Progress());
                                          item.Set("_slot", contract.Slot());
                                          item.Set("_isClaimed", contract.IsClaimed());
                                          item.Set("_isBonusClaimed", contract.IsBonusClaimed());
                                          return item;
                                      }));
    json.Set("_dailyContractGenerationTime", _dailyContractGenerationTime);
    json.Set("_liveEventContractsGeneratedFor", _liveEventContractsGeneratedFor);
    return json;
}

CSavedContractsData CSavedContractsData::FromJson(const CJson& json)
{
    std::vector<CSavedContractData> contracts;
    for (const CJson& item : J::Array(json, "_contracts"))
    {
        contracts.emplace_back(J::Enum<EContractId>(item, "_id"), J::Enum<EContractType>(item, "_type"), J::Int(item, "_progress"),
                               J::Int(item, "_slot"), J::Bool(item, "_isClaimed"), J::Bool(item, "_isBonusClaimed"));
    }
    return CSavedContractsData(std::move(contracts), J::Long(json, "_dailyContractGenerationTime"),
                               J::String(json, "_liveEventContractsGeneratedFor"));
}

} // namespace Morvik
