#include "data/features/perks/PerksConfig.h"

namespace ServerData
{

CPerksConfig::CPerksConfig()
{
    // Minutes: how long a perk runs, and what a lucky-wheel win adds to it while it runs.
    // clang-format off
    CPerkConfigBuilder()
        .NewConfig()
        //       perk                       run  wheel
        .AddPerk(EPerkId::Silencer,         7,   7)
        .AddPerk(EPerkId::ThermalVision,    7,   7)
        .AddPerk(EPerkId::ParalyzingAmmo,   7,   7)
        .AddPerk(EPerkId::ExplosiveAmmo,    7,   7)
        .AddPerk(EPerkId::ForceAmmo,        7,   7)
        .AddPerk(EPerkId::ReloadSpeed,      7,   0)
        .AddPerk(EPerkId::MagazineSize,     7,   0)
        .AddPerk(EPerkId::BleedingAmmo,     7,   7)
        .AddPerk(EPerkId::PiercingAmmo,     7,   7)
        .AddPerk(EPerkId::FireAmmo,         7,   7)
        .Build(*this);
    // clang-format on
}

} // namespace ServerData
