/*
 * Registers the level scripts and answers look-ups in two steps, first the level and then the
 * variant within its script. The constructor makes each script through CMissionVariant::Create,
 * which builds the variants at once, and hands it to AddVariant, which files it under the id the
 * script reports. Configs and id lists are returned as references, mostly into scripts the
 * registry owns, so callers must not keep them longer than the registry. The proving grounds come
 * through a separate call that extends a script already registered.
 */
#include "data/missions/MissionVariants.h"

#include "platform/core/text/Format.h"
#include "engine/logging/OrvaneException.h"
#include "data/missions/MissionBuilder.h"
#include "data/missions/afghanistan/AfghanistanBase01Mission1Variants.h"
#include "data/missions/afghanistan/AfghanistanCity01Mission1Variants.h"
#include "data/missions/afghanistan/AfghanistanHideout01Mission1Variants.h"
#include "data/missions/afghanistan/AfghanistanRiverCrash01Mission1Variants.h"
#include "data/missions/europe/EuropeDam01Mission1Variants.h"
#include "data/missions/europe/EuropeFactory01Mission1Variants.h"
#include "data/missions/europe/EuropePowerPlant01Mission1Variants.h"
#include "data/missions/iraq/IraqEmbassy01Mission1Variants.h"
#include "data/missions/iraq/IraqOilFields01Mission1Variants.h"
#include "data/missions/iraq/IraqStreets01Mission1Variants.h"
#include "data/missions/siberia/SiberiaAmmoWarehouse01Mission1Variants.h"
#include "data/missions/siberia/SiberiaArcticBase01Mission1Variants.h"
#include "data/missions/siberia/SiberiaSubmarineDock01Mission1Variants.h"
#include "data/missions/southamerica/SouthAmericaCartelMansion01Mission1Variants.h"
#include "data/missions/southamerica/SouthAmericaFavela01Mission1Variants.h"
#include "data/missions/southamerica/SouthAmericaRiverPort01Mission1Variants.h"

#include <stdexcept>

namespace ServerData
{

CMissionVariants::CMissionVariants()
{
    // One builder serves every script in turn. The scripts of the other levels are written together with their
    // levels' waypoints; until then a look-up of those levels fails with the unknown-mission error.
    CMissionBuilder builder;
    // The order of these calls is the order GetMissionIds reports. A repeated level id or a script
    // that adds one variant twice throws out of the constructor, so no registry is made.
    AddVariant(CMissionVariant::Create<CAfghanistanBase01Mission1Variants>(builder));
    AddVariant(CMissionVariant::Create<CAfghanistanHideout01Mission1Variants>(builder));
    AddVariant(CMissionVariant::Create<CAfghanistanRiverCrash01Mission1Variants>(builder));
    AddVariant(CMissionVariant::Create<CAfghanistanCity01Mission1Variants>(builder));
    AddVariant(CMissionVariant::Create<CIraqEmbassy01Mission1Variants>(builder));
    AddVariant(CMissionVariant::Create<CIraqOilFields01Mission1Variants>(builder));
    AddVariant(CMissionVariant::Create<CIraqStreets01Mission1Variants>(builder));
    AddVariant(CMissionVariant::Create<CEuropePowerPlant01Mission1Variants>(builder));
    AddVariant(CMissionVariant::Create<CEuropeFactory01Mission1Variants>(builder));
    AddVariant(CMissionVariant::Create<CEuropeDam01Mission1Variants>(builder));
    AddVariant(CMissionVariant::Create<CSiberiaArcticBase01Mission1Variants>(builder));
    AddVariant(CMissionVariant::Create<CSiberiaSubmarineDock01Mission1Variants>(builder));
    AddVariant(CMissionVariant::Create<CSiberiaAmmoWarehouse01Mission1Variants>(builder));
    AddVariant(CMissionVariant::Create<CSouthAmericaCartelMansion01Mission1Variants>(builder));
    AddVariant(CMissionVariant::Create<CSouthAmericaFavela01Mission1Variants>(builder));
    AddVariant(CMissionVariant::Create<CSouthAmericaRiverPort01Mission1Variants>(builder));
}

CMissionVariants::~CMissionVariants() = default;

void CMissionVariants::AddVariant(std::unique_ptr<CMissionVariant> variant)
{
    // The id is read before the script is moved; the error message below needs it when the pointer
    // may already be empty.
    auto id = variant->MissionId();
    if (!_missions.TryAdd(id, std::move(variant)))
    {
        throw std::invalid_argument(Platform::Format("Mission {0} has more than one script.", Platform::EnumName(id)));
    }
}

const std::vector<EMissionVariant>& CMissionVariants::GetVariantIdsForMissionOrEmpty(EMissionId missionId) const
{
    // Static, because the caller gets a reference that has to outlive this call.
    static const std::vector<EMissionVariant> none;
    const auto* mission = _missions.Find(missionId);
    // Both branches are const lvalues of one type, so the result refers to the script's own list
    // and nothing is copied.
    return mission != nullptr ? (*mission)->GetVariantIds() : none;
}

const CMissionVariantConfig& CMissionVariants::GetVariantConfig(EMissionId missionId, EMissionVariant variantId) const
{
    const auto* mission = _missions.Find(missionId);
    if (mission == nullptr)
    {
        throw OrvaneEngine::COrvaneException(Platform::Format("Unknown mission id: {0}", Platform::EnumName(missionId)));
    }
    // An unknown variant is refused inside this call, with a message that names both variant and
    // level.
    return (*mission)->GetVariant(variantId);
}

void CMissionVariants::AddProvingGrounds()
{
    auto* base = _missions.Find(EMissionId::AfghanistanBase01Mission1);
    if (base == nullptr)
    {
        throw std::logic_error("The proving grounds are played on the air base, which has no script.");
    }
    // The constructor's builder ended with the constructor, so this call makes its own.
    CMissionBuilder builder;
    // The script is changed in place. GetVariantIdsForMissionOrEmpty hands out its live id list,
    // so finish walking that list before this call: adding an id may move its storage.
    CAfghanistanBase01Mission1Variants::AddProvingGrounds(**base, builder);
}

} // namespace ServerData
