/*
 * Expands the key list twice, into constant arrays of rows and of names, and exposes each as a
 * span that stays valid for the whole program.
 */
#include "game/config/remote/RemoteConfigKeys.h"

#include <array>

namespace Morvik
{

namespace
{

#define MORVIK_REMOTE_CONFIG_ROW(name, id, key, kind, text)                                                                                \
    SRemoteConfigKeyInfo{ERemoteConfigKey::name, key, ERemoteConfigValueKind::kind, text},
constexpr std::array RemoteConfigRows{MORVIK_REMOTE_CONFIG_KEYS(MORVIK_REMOTE_CONFIG_ROW)};
#undef MORVIK_REMOTE_CONFIG_ROW

#define MORVIK_REMOTE_CONFIG_NAME(name, id, key, kind, text) Platform::SEnumEntry<ERemoteConfigKey>{ERemoteConfigKey::name, #name},
// None has no row in the key list, so it is added by hand, which leaves this array one entry
// longer than RemoteConfigRows.
constexpr std::array RemoteConfigNames{Platform::SEnumEntry<ERemoteConfigKey>{ERemoteConfigKey::None, "None"},
                                       MORVIK_REMOTE_CONFIG_KEYS(MORVIK_REMOTE_CONFIG_NAME)};
#undef MORVIK_REMOTE_CONFIG_NAME

} // namespace

std::span<const Platform::SEnumEntry<ERemoteConfigKey>> EnumTable(ERemoteConfigKey)
{
    return RemoteConfigNames;
}

std::span<const SRemoteConfigKeyInfo> RemoteConfigKeyTable()
{
    return RemoteConfigRows;
}

} // namespace Morvik
