/*
 * Turns the AES key and initialisation vector into a small JSON text and back, and keeps that text
 * in a file. LoadOrCreate goes through Load and Parse to ReadHex, and each step reports damage as
 * CCipherSettingError, with Load adding the file's path to what Parse found. LoadOrCreate catches
 * that one type to choose between stopping and writing a new random pair, so other exceptions pass
 * through it and never cause a key to be replaced.
 */
#include "data/net/CipherSetting.h"

#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"

namespace ServerData
{

namespace CipherSettingDetail
{

namespace fs = std::filesystem;

// The array's size sets the length wanted: 16 bytes need exactly 32 digits. A bad digit throws
// with the earlier bytes already written, so the array is of use only after a normal return.
void ReadHex(const Platform::CJson& setting, std::string_view name, std::array<std::uint8_t, Platform::SAes128Key::Size>& out)
{
    const Platform::CJson* value = setting.Find(name);
    if (!value || !value->IsString())
    {
        throw CCipherSettingError("the cipher setting has no text \"" + std::string(name) + "\"");
    }
    const std::string& text = value->AsString();
    if (text.size() != out.size() * 2)
    {
        throw CCipherSettingError("the cipher setting's \"" + std::string(name) + "\" must be " + std::to_string(out.size() * 2) +
                                  " hexadecimal digits");
    }
    for (std::size_t i = 0; i < out.size(); ++i)
    {
        int high = Platform::HexDigitValue(text[2 * i]);
        int low = Platform::HexDigitValue(text[2 * i + 1]);
        if (high < 0 || low < 0)
        {
            throw CCipherSettingError("the cipher setting's \"" + std::string(name) + "\" holds a character that is not hexadecimal");
        }
        // The first digit of a pair is the high half of the byte: "a7" gives 10 * 16 + 7 = 167.
        out[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
}

// Any permission bit for group or others triggers the change, not just reading: mode 0644 becomes
// 0600, while 0700 is left alone. A failure here throws a filesystem error, which LoadOrCreate
// does not take for damage, so the good key stays.
void MakeOwnerOnly(const fs::path& file)
{
    auto others = fs::perms::group_all | fs::perms::others_all;
    if ((fs::status(file).permissions() & others) != fs::perms::none)
    {
        Platform::LogWarning("{} was readable by others; it is owner-only again", file.string());
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    }
}

Platform::SAes128Key Create(const fs::path& file)
{
    Platform::SAes128Key key = CCipherSetting::MakeRandom();
    // The pair is stored before it is returned, so a write that throws leaves no caller working
    // with a key that is not on disk.
    Platform::CDataFolder::WriteFileAtomically(file, CCipherSetting::ToText(key));
    return key;
}

} // namespace CipherSettingDetail

Platform::SAes128Key CCipherSetting::Parse(std::string_view text)
{
    Platform::CJson setting;
    try
    {
        setting = Platform::CJson::Parse(text, 4);
    }
    catch (const Platform::CJsonParseError& error)
    {
        throw CCipherSettingError(std::string("the cipher setting is not JSON: ") + error.what());
    }
    // A bare array or number is valid JSON too, so this is checked before members are looked up by
    // name.
    if (!setting.IsObject())
    {
        throw CCipherSettingError("the cipher setting is not a JSON object");
    }
    Platform::SAes128Key key;
    CipherSettingDetail::ReadHex(setting, "Key", key.Key);
    CipherSettingDetail::ReadHex(setting, "Iv", key.Iv);
    return key;
}

std::string CCipherSetting::ToText(const Platform::SAes128Key& key)
{
    Platform::CJson setting = Platform::CJson::MakeObject();
    setting.Set("Key", Platform::ToLowerHex(key.Key));
    setting.Set("Iv", Platform::ToLowerHex(key.Iv));
    return setting.Dump();
}

Platform::SAes128Key CCipherSetting::MakeRandom()
{
    Platform::SAes128Key key;
    Platform::FillSecureRandom(key.Key);
    Platform::FillSecureRandom(key.Iv);
    return key;
}

Platform::SAes128Key CCipherSetting::Load(const std::filesystem::path& file)
{
    const auto missing = [&] { return CCipherSettingError("the cipher setting " + file.string() + " is missing or cannot be read"); };
    std::error_code error;
    // The error code form keeps a missing file from throwing a filesystem error, which
    // LoadOrCreate would not catch.
    auto size = std::filesystem::file_size(file, error);
    if (error)
    {
        throw missing();
    }
    // A setting is two short texts; anything much larger is not one, and is not read.
    constexpr std::uintmax_t maxSize = 4096;
    if (size > maxSize)
    {
        throw CCipherSettingError("the cipher setting " + file.string() + " is damaged: it is far too large");
    }
    // The read can still fail after the size was found, for instance for want of permission, and
    // gives the same error.
    const auto text = Platform::ReadFile(file);
    if (!text)
    {
        throw missing();
    }
    try
    {
        return Parse(*text);
    }
    catch (const CCipherSettingError& damage)
    {
        throw CCipherSettingError("the cipher setting " + file.string() + " is damaged: " + damage.what());
    }
}

Platform::SAes128Key CCipherSetting::LoadOrCreate(const std::filesystem::path& dataFolder, bool saveExists)
{
    namespace fs = std::filesystem;
    fs::path file = dataFolder / FileName;
    // Absence is settled here, before Load, so that a first start makes its file without a
    // warning.
    bool present = fs::exists(file);
    if (!present)
    {
        if (saveExists)
        {
            throw CCipherSettingError("the cipher setting " + file.string() +
                                      " is missing, but a saved game in the same folder needs it; restore the file to keep that game");
        }
        return CipherSettingDetail::Create(file);
    }
    try
    {
        Platform::SAes128Key key = Load(file);
        CipherSettingDetail::MakeOwnerOnly(file);
        return key;
    }
    catch (const CCipherSettingError& error)
    {
        // A file that exists but cannot be read arrives here as well as a damaged one. Only
        // saveExists decides whether it is replaced.
        if (saveExists)
        {
            throw CCipherSettingError(std::string(error.what()) +
                                      "; a saved game in the same folder needs it, so restore the file to keep that game");
        }
        Platform::LogWarning("{}; nothing is stored under it yet, so a new one is made", error.what());
        return CipherSettingDetail::Create(file);
    }
}

} // namespace ServerData
