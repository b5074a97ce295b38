#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace OrvaneEngine
{

/// The text keys that exist, which the baker checks every key named in content against.
class ITextKeys
{
public:
    virtual ~ITextKeys() = default;
    virtual bool Contains(std::string_view key) const = 0;
    /// Where the keys come from, for messages ("content/texts/en.txt").
    virtual std::string Source() const = 0;
};

/// The keys of the English language file, content/texts/en.* (the name in any case): lines of four quoted
/// fields, "key":"comment":"max length":"text", after a header line, read and checked by the translation check's
/// reader and rules; or, as YAML, a map of key to text.
class CLanguageFileKeys final : public ITextKeys
{
public:
    /// The file's keys, or null when content has no English language file. Throws CContentError, with the line, for
    /// a line that breaks the language files' rules (four quoted fields, no typographic quotes or dashes, a text).
    static std::unique_ptr<CLanguageFileKeys> Load(const std::filesystem::path& content);

    bool Contains(std::string_view key) const override { return _keys.contains(key); }
    std::string Source() const override { return _source; }
    const std::set<std::string, std::less<>>& Keys() const { return _keys; }
    /// Below the content folder, for the bake cache.
    const std::string& File() const { return _file; }

private:
    std::string _source;
    std::string _file;
    std::set<std::string, std::less<>> _keys;
};

} // namespace OrvaneEngine
