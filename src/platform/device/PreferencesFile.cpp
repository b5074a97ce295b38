/*
 * Keeps typed preferences in memory and mirrors them to one JSON file. The constructor loads the
 * document; Set, Erase and Clear then change the map alone and mark it dirty when something really
 * changed. Save builds the whole document anew and drops the mark once the write went through. A
 * value sits under the name of its kind, so a 32-bit 5 is stored as {"Int": 5} and comes back as
 * 32 bits.
 */
#include "platform/device/PreferencesFile.h"

#include "platform/core/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"

namespace Platform
{

namespace PreferencesDetail
{

constexpr int FormatVersion = 1;

CJson ToJson(const CPreferenceValue& value)
{
    CJson entry = CJson::MakeObject();
    std::visit(
        [&entry](const auto& held)
        {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::int32_t>)
            {
                entry.Set("Int", held);
            }
            else if constexpr (std::is_same_v<T, std::int64_t>)
            {
                entry.Set("Long", held);
            }
            else
            {
                entry.Set("Text", held);
            }
        },
        value);
    return entry;
}

CPreferenceValue FromJson(const CJson& entry)
{
    if (const auto* value = entry.Find("Int"))
    {
        return value->AsInt32();
    }
    if (const auto* value = entry.Find("Long"))
    {
        return value->AsInt();
    }
    return entry.At("Text").AsString();
}

} // namespace PreferencesDetail

CPreferencesFile::CPreferencesFile(std::filesystem::path file) : _file(std::move(file))
{
    Load();
}

void CPreferencesFile::Load()
{
    const auto text = ReadFile(_file);
    if (!text)
    {
        // Nothing to read, as before the first Save: the store stays empty and no file is set
        // aside.
        return;
    }
    try
    {
        auto document = CJson::Parse(*text);
        for (const auto& [key, entry] : document.At("Values").AsObject())
        {
            _values.Insert(key, PreferencesDetail::FromJson(entry));
        }
    }
    catch (const std::exception& error)
    {
        // Entries read before the fault go too, so that the store never holds half a file.
        _values.Clear();
        auto aside = _file;
        aside += ".corrupt";
        std::error_code renameError;
        std::filesystem::rename(_file, aside, renameError);
        LogWarning("The preferences in {} cannot be read ({}); they were moved to {} and start empty", _file.string(), error.what(),
                   aside.string());
    }
}

void CPreferencesFile::Set(std::string_view key, CPreferenceValue value)
{
    std::string name(key);
    // Variants compare their kind as well, so a 64-bit 5 over a 32-bit 5 is a change.
    if (const auto* current = _values.Find(name); current && *current == value)
    {
        return;
    }
    _values.Insert(name, std::move(value));
    _dirty = true;
}

bool CPreferencesFile::Erase(std::string_view key)
{
    bool erased = _values.Erase(std::string(key));
    _dirty = _dirty || erased;
    return erased;
}

void CPreferencesFile::Clear()
{
    // Asked before the map is emptied: clearing an empty store leaves nothing to save.
    _dirty = _dirty || !_values.Empty();
    _values.Clear();
}

bool CPreferencesFile::Save()
{
    if (!_dirty)
    {
        return true;
    }
    CJson values = CJson::MakeObject();
    for (const auto& [key, value] : _values)
    {
        values.Set(key, PreferencesDetail::ToJson(value));
    }
    CJson document = CJson::MakeObject();
    document.Set("Version", PreferencesDetail::FormatVersion);
    document.Set("Values", std::move(values));
    try
    {
        CDataFolder::WriteFileAtomically(_file, document.Dump(2));
        // Only after the write: when that throws, the store stays dirty and the next Save tries
        // again.
        _dirty = false;
        _failures.Succeeded();
        return true;
    }
    catch (...)
    {
        _failures.Failed(std::current_exception());
        return false;
    }
}

} // namespace Platform
