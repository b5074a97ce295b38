#include "data/campaign/modes/DuelConfig.h"

namespace ServerData
{

CDuelConfig::CDuelConfig()
{
    // Duels score enemy kills, and tank and drone kills score nothing, so the maps are fights against soldiers that
    // fit in a minute: about a dozen enemies, and at most a truck whose crew counts.
    using enum EMissionVariant;
    AddDuelMap(EMissionId::AfghanistanBase01Mission1, Variant1);
    AddDuelMap(EMissionId::AfghanistanBase01Mission1, Variant2);
    AddDuelMap(EMissionId::IraqEmbassy01Mission1, Variant4);
}

} // namespace ServerData
