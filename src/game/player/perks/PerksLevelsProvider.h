#pragma once

#include "platform/core/text/EnumNames.h"

#include <array>

namespace Morvik
{

class IRemoteConfig;

enum class EPerksLevelsVariant : int
{
    Original = 0,
    Extended = 1,
};
ENUM_NAMES(EPerksLevelsVariant, Original, Extended)

/// Turns the number of running perks into the level of the perk slider and of the menu effects.
class CPerksLevelsProvider final
{
public:
    static constexpr int OriginalMaxLevel = 3;
    static constexpr int ExtendedMaxLevel = 6;
    static constexpr std::array<int, 4> OriginalVfxLevels{0, 1, 3, 4};

    explicit CPerksLevelsProvider(IRemoteConfig& remoteConfig) : _remoteConfig(remoteConfig) {}

    bool AreExtendedLevelsEnabled() const { return Variant() == EPerksLevelsVariant::Extended; }
    int GetMaxLevel() const { return AreExtendedLevelsEnabled() ? ExtendedMaxLevel : OriginalMaxLevel; }
    int GetLevel(int activePerkCount) const;
    int GetVfxLevel(int activePerkCount) const;

private:
    EPerksLevelsVariant Variant() const;

    IRemoteConfig& _remoteConfig;
};

} // namespace Morvik
