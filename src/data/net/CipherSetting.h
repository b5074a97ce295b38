#pragma once

#include "platform/crypto/Aes128Cbc.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ServerData
{

/// The cipher setting cannot be used: the file is missing or damaged while a saved game depends on it, or a file that
/// must exist does not. The start stops with this message, since any new key would leave the save unreadable.
class CCipherSettingError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The one key and initialisation vector that the game, its server and the save files share, kept outside the code in
/// the data folder's cipher.json as {"Key": hex, "Iv": hex} (32 hexadecimal digits each). It is made at random on the
/// first start and never changes afterwards. The game makes it before it starts its in-process server, which is then
/// given the same pair; a separate server reads the file with Load.
class CCipherSetting final
{
public:
    static constexpr std::string_view FileName = "cipher.json";

    /// The pair of the data folder's file. When the file is missing or damaged and no save depends on it, a new random
    /// pair is written owner-only (0600); a file readable by others is made owner-only again.
    /// Throws CCipherSettingError when the file is missing or damaged and a saved game exists.
    static Platform::SAes128Key LoadOrCreate(const std::filesystem::path& dataFolder, bool saveExists);
    /// The pair of an existing file; throws CCipherSettingError when it is missing or damaged.
    static Platform::SAes128Key Load(const std::filesystem::path& file);

    /// Throws CCipherSettingError unless the text is an object with a "Key" and an "Iv" of 32 hexadecimal digits each.
    static Platform::SAes128Key Parse(std::string_view text);
    static std::string ToText(const Platform::SAes128Key& key);
    static Platform::SAes128Key MakeRandom();
};

} // namespace ServerData
