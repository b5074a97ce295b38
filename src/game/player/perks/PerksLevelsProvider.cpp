/*
 * Reads the levels variant from remote config and clamps the count of active perks to that
 * variant's range.
 */
#include "game/player/perks/PerksLevelsProvider.h"

#include "platform/core/Log.h"
#include "game/config/remote/RemoteConfig.h"

#include <algorithm>

namespace Morvik
{

EPerksLevelsVariant CPerksLevelsProvider::Variant() const
{
    const int variant = _remoteConfig.GetValue(ERemoteConfigKey::PerksLevelsVariant).IntValue;
    // Checked before the cast, so only named variants leave this method.
    if (variant == 0 || variant == 1)
    {
        return static_cast<EPerksLevelsVariant>(variant);
    }
    Platform::LogWarning("Unknown perks levels variant {} in remote config, falling back to {}", variant,
                         Platform::EnumName(EPerksLevelsVariant::Original));
    return EPerksLevelsVariant::Original;
}

int CPerksLevelsProvider::GetLevel(int activePerkCount) const
{
    return std::clamp(activePerkCount, 0, GetMaxLevel());
}

int CPerksLevelsProvider::GetVfxLevel(int activePerkCount) const
{
    // Read once, so the limit and the branch below agree and an unknown value is logged once per
    // call.
    const EPerksLevelsVariant variant = Variant();
    const int maxLevel = variant == EPerksLevelsVariant::Extended ? ExtendedMaxLevel : OriginalMaxLevel;
    const int level = std::clamp(activePerkCount, 0, maxLevel);
    if (variant == EPerksLevelsVariant::Extended)
    {
        return level;
    }
    // The clamp keeps the index within 0 to 3: five perks give level 3 and effect level 4.
    return OriginalVfxLevels[static_cast<std::size_t>(level)];
}

} // namespace Morvik
