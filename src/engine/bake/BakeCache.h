#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace OrvaneEngine
{

/// Remembers what each output was baked from, so that a bake redoes only the outputs whose sources changed.
/// An entry keeps the hash of every source file the output read and of the step's version; an output is up to
/// date while its files exist and every source still hashes the same. Kept as JSON in the output folder.
class CBakeCache final
{
public:
    CBakeCache(std::filesystem::path content, std::filesystem::path file);

    /// Whether the outputs of a step are still good: same version, same sources, outputs present (those given and
    /// those recorded).
    bool IsFresh(const std::string& step, std::uint32_t version, const std::vector<std::filesystem::path>& outputs);
    /// Records a step's sources (names below the content folder) and outputs after it baked, and deletes the outputs
    /// it recorded before that it no longer makes.
    void Record(const std::string& step, std::uint32_t version, const std::set<std::string>& sources,
                const std::vector<std::filesystem::path>& outputs);
    /// Drops every entry that the bake did not visit, deleting its outputs (their sources are gone), and writes
    /// the cache.
    void Save();

    /// FNV-1a over a file's bytes; 0 for a missing file.
    static std::uint64_t HashFile(const std::filesystem::path& file);

private:
    struct SEntry
    {
        std::uint32_t Version = 0;
        std::map<std::string, std::uint64_t> Sources;
        std::vector<std::string> Outputs;
    };
    std::uint64_t HashSource(const std::string& name);

    std::filesystem::path _content;
    std::filesystem::path _file;
    std::mutex _mutex;
    std::map<std::string, SEntry> _entries;
    std::set<std::string> _visited;
    std::map<std::string, std::uint64_t> _hashes;
};

} // namespace OrvaneEngine
