#include "game/player/progress/SavedUserProgressData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
using namespace ServerData;
namespace J = SaveJson;

CJson CSavedUserProgressData::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("_completedTutorialData", J::ArrayOf(_completedTutorialData,
                                                  [](const CSavedTutorialData& tutorial)
                                                  {
                                                      CJson item = CJson::MakeObject();
                                                      item.Set("_completionsCount", tutorial.CompletionsCount());
                                                      item.Set("_tutorialType", static_cast<int>(tutorial.TutorialType()));
                                                      return item;
                                                  }));
    return json;
}

CSavedUserProgressData CSavedUserProgressData::FromJson(const CJson& json)
{
    std::vector<CSavedTutorialData> tutorials;
    for (const auto& item : J::Array(json, "_completedTutorialData"))
    {
        tutorials.emplace_back(J::Int(item, "_completionsCount"), J::Enum<ETutorialType>(item, "_tutorialType"));
    }
    return CSavedUserProgressData(std::move(tutorials));
}

} // namespace Morvik
