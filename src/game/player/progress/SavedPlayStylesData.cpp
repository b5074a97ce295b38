#include "game/player/progress/SavedPlayStylesData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
using namespace ServerData;
namespace J = SaveJson;

CJson CSavedPlayStylesData::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("_counters", J::ArrayOf(_counters,
                                     [](const CSavedPlayStyleCounter& counter)
                                     {
                                         CJson item = CJson::MakeObject();
                                         item.Set("_playStyleId", static_cast<int>(counter.PlayStyleId()));
                                         item.Set("_counter", counter.Counter());
                                         return item;
                                     }));
    return json;
}

CSavedPlayStylesData CSavedPlayStylesData::FromJson(const CJson& json)
{
    std::vector<CSavedPlayStyleCounter> counters;
    for (const auto& item : J::Array(json, "_counters"))
    {
        counters.emplace_back(J::Enum<EPlayStyleId>(item, "_playStyleId"), J::Int(item, "_counter"));
    }
    return CSavedPlayStylesData(std::move(counters));
}

} // namespace Morvik
