#include "game/player/weapons/SavedWeaponsData.h"

#include "game/player/SaveJson.h"

namespace Morvik
{

using Platform::CJson;
using namespace ServerData;
namespace J = SaveJson;

CJson CSavedWeaponsData::ToJson() const
{
    CJson json = CJson::MakeObject();
    json.Set("_weapons", J::ArrayOf(_weapons,
                                    [](const CSavedWeapon& weapon)
                                    {
                                        CJson item = CJson::MakeObject();
                                        item.Set("_id", static_cast<int>(weapon.Id()));
                                        item.Set("_tier", weapon.Tier());
                                        CJson parts = CJson::MakeArray();
                                        for (const IWeaponPart& part : weapon.Parts())
                                        {
                                            CJson partJson = CJson::MakeObject();
                                            partJson.Set("_Part", static_cast<int>(part.Type()));
                                            partJson.Set("_Level", part.Level());
                                            partJson.Set("_MaxLevel", part.MaxLevel());
                                            parts.PushBack(std::move(partJson));
                                        }
                                        item.Set("_parts", std::move(parts));
                                        return item;
                                    }));
    json.Set("_shownTryGunOffersForChapter", J::EnumArray(_shownTryGunOffersForChapter.value_or(std::vector<EWeaponId>{})));
    json.Set("_equippedWeaponId", static_cast<int>(_equippedWeaponId));
    json.Set("_equippedWeaponTier", _equippedWeaponTier);
    return json;
}

CSavedWeaponsData CSavedWeaponsData::FromJson(const CJson& json)
{
    std::vector<CSavedWeapon> weapons;
    for (const auto& item : J::Array(json, "_weapons"))
    {
        std::vector<CSavedWeaponPart> parts;
        for (const auto& part : J::Array(item, "_parts"))
        {
            // A part without its level is at the first one, not upgraded.
            parts.emplace_back(J::Enum<EWeaponPartType>(part, "_Part"), J::Int(part, "_Level", 1), J::Int(part, "_MaxLevel"));
        }
        weapons.emplace_back(J::Enum<EWeaponId>(item, "_id"), J::Int(item, "_tier"), std::move(parts));
    }
    return CSavedWeaponsData(std::move(weapons), J::ReadEnumArray<EWeaponId>(json, "_shownTryGunOffersForChapter"),
                             J::Enum<EWeaponId>(json, "_equippedWeaponId"), J::Int(json, "_equippedWeaponTier"));
}

} // namespace Morvik
