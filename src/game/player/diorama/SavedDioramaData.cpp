#include "game/player/diorama/SavedDioramaData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
using namespace ServerData;
namespace J = SaveJson;

CJson CSavedDioramaData::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("_towns", J::ArrayOf(_towns,
                                  [](const CSavedDioramaTownProgressData& town)
                                  {
                                      CJson item = CJson::MakeObject();
                                      item.Set("_townId", static_cast<int>(town.TownId()));
                                      item.Set("_claimedRewards", J::ArrayOf(town.ClaimedRewards().value_or(std::vector<bool>{}),
                                                                             [](bool claimed) { return CJson(claimed); }));
                                      item.Set("_invested", town.Invested());
                                      return item;
                                  }));
    return json;
}

CSavedDioramaData CSavedDioramaData::FromJson(const CJson& json)
{
    std::vector<CSavedDioramaTownProgressData> towns;
    for (const CJson& item : J::Array(json, "_towns"))
    {
        std::vector<bool> claimed;
        for (const CJson& flag : J::Array(item, "_claimedRewards"))
        {
            claimed.push_back(flag.IsBool() && flag.AsBool());
        }
        towns.emplace_back(J::Enum<EDioramaTownId>(item, "_townId"), std::move(claimed), J::Int(item, "_invested"));
    }
    return CSavedDioramaData(std::move(towns));
}

} // namespace Morvik
