#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/device/WriteFailures.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

namespace Platform
{

/// A stored preference: a 32-bit integer, a 64-bit integer or a text. The kind is kept, so a value read as another kind is absent.
using CPreferenceValue = std::variant<std::int32_t, std::int64_t, std::string>;

/// A key-value file of preferences. Changes stay in memory until Save, which replaces the file atomically
/// (a temporary file, flushed to disk, then renamed over it) and readable by its owner only.
/// A file that cannot be read is set aside with ".corrupt" added to its name and the store starts empty.
class CPreferencesFile final
{
public:
    explicit CPreferencesFile(std::filesystem::path file);

    const CPreferenceValue* Find(std::string_view key) const { return _values.Find(std::string(key)); }
    bool Contains(std::string_view key) const { return _values.Contains(std::string(key)); }
    void Set(std::string_view key, CPreferenceValue value);
    bool Erase(std::string_view key);
    void Clear();

    /// Writes the file now when anything changed since the last save. Returns false, having logged why, when it fails.
    bool Save();
    bool IsDirty() const { return _dirty; }
    /// Why the latest save failed; None after a good one.
    EWriteFailure Failure() const { return _failures.Current(); }
    const std::filesystem::path& File() const { return _file; }

private:
    void Load();

    std::filesystem::path _file;
    COrderedMap<std::string, CPreferenceValue> _values;
    bool _dirty = false;
    CWriteFailures _failures{"The preferences cannot be saved", "The preferences are saved again"};
};

} // namespace Platform
