#include "game/player/holdings/SavedEnergyData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
namespace J = SaveJson;

CJson CSavedEnergyData::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("_lastTimeGeneratedInSeconds", _lastTimeGeneratedInSeconds);
    return json;
}

CSavedEnergyData CSavedEnergyData::FromJson(const CJson& json)
{
    return CSavedEnergyData(J::Long(json, "_lastTimeGeneratedInSeconds"));
}

} // namespace Morvik
