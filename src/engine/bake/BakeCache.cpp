/*
 * Remembers, for each bake step, its version, the hashes of the sources it read and the outputs it
 * made, so that an unchanged step can be skipped. The constructor loads this record, IsFresh
 * compares a step with it, Record replaces a step's entry after a bake, and Save writes everything
 * back. Both IsFresh and Record mark a step as visited; Save drops the steps nobody visited and
 * deletes their outputs, so it must come after every step has been asked about. One mutex guards
 * the entries, the visited steps and the hashes found so far.
 */
#include "engine/bake/BakeCache.h"

#include "platform/core/Log.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"

#include <algorithm>
#include <sstream>

namespace OrvaneEngine
{

using Platform::CJson;

CBakeCache::CBakeCache(std::filesystem::path content, std::filesystem::path file) : _content(std::move(content)), _file(std::move(file))
{
    const auto text = Platform::ReadFile(_file);
    if (!text)
    {
        return;
    }
    try
    {
        CJson json = CJson::Parse(*text);
        for (const auto& [step, entry] : json.AsObject())
        {
            SEntry out;
            out.Version = static_cast<std::uint32_t>(entry.GetInt("version", 0));
            for (const auto& [name, hash] : entry.At("sources").AsObject())
            {
                // Hashes are stored as hexadecimal text, the form Save writes: 255 is "ff".
                out.Sources[name] = std::stoull(hash.AsString(), nullptr, 16);
            }
            if (const CJson* outputs = entry.Find("outputs"))
            {
                for (const CJson& output : outputs->AsArray())
                {
                    out.Outputs.push_back(output.AsString());
                }
            }
            _entries[step] = std::move(out);
        }
    }
    catch (const std::exception& failure)
    {
        // A damaged cache only costs a full bake.
        Platform::LogWarning("bake cache {} unreadable, baking everything: {}", _file.string(), failure.what());
        // Steps read before the fault are dropped as well, so no half-loaded record is used.
        _entries.clear();
    }
}

std::uint64_t CBakeCache::HashFile(const std::filesystem::path& file)
{
    const auto bytes = Platform::ReadFile(file);
    if (!bytes)
    {
        return 0;
    }
    std::uint64_t hash = 1469598103934665603ull;
    for (const char byte : *bytes)
    {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    }
    // 0 stands for a file that could not be read, so a real hash of 0 is moved to 1.
    return hash == 0 ? 1 : hash;
}

std::uint64_t CBakeCache::HashSource(const std::string& name)
{
    {
        std::lock_guard lock(_mutex);
        auto found = _hashes.find(name);
        if (found != _hashes.end())
        {
            return found->second;
        }
    }
    // Read without the lock, so other threads need not wait for the disk. Two threads may hash the
    // same file at once; the second merely stores its result again.
    std::uint64_t hash = HashFile(_content / name);
    std::lock_guard lock(_mutex);
    _hashes[name] = hash;
    return hash;
}

bool CBakeCache::IsFresh(const std::string& step, std::uint32_t version, const std::vector<std::filesystem::path>& outputs)
{
    SEntry entry;
    {
        std::lock_guard lock(_mutex);
        _visited.insert(step);
        auto found = _entries.find(step);
        if (found == _entries.end())
        {
            return false;
        }
        entry = found->second;
    }
    // A step recorded without sources has nothing to compare and always bakes again.
    if (entry.Version != version || entry.Sources.empty())
    {
        return false;
    }
    // The outputs planned, and those a step named only once it baked (an atlas's pages, a level's surfaces).
    auto present = [](const std::filesystem::path& output) { return std::filesystem::exists(output); };
    if (!std::all_of(outputs.begin(), outputs.end(), present) || !std::all_of(entry.Outputs.begin(), entry.Outputs.end(), present))
    {
        return false;
    }
    // Comes last because hashing reads whole files, while the checks above are cheap.
    for (const auto& [name, hash] : entry.Sources)
    {
        if (HashSource(name) != hash)
        {
            return false;
        }
    }
    return true;
}

void CBakeCache::Record(const std::string& step, std::uint32_t version, const std::set<std::string>& sources,
                        const std::vector<std::filesystem::path>& outputs)
{
    SEntry entry;
    entry.Version = version;
    for (const auto& output : outputs)
    {
        entry.Outputs.push_back(output.string());
    }
    // HashSource takes the mutex itself, so this loop runs before the lock below.
    for (const auto& name : sources)
    {
        entry.Sources[name] = HashSource(name);
    }
    std::lock_guard lock(_mutex);
    _visited.insert(step);
    // A step recorded for the first time gets an empty entry here, and so has no old outputs to
    // remove.
    auto& recorded = _entries[step];
    // What the step made last time and no longer makes (an atlas down to fewer pages) goes, unless another step
    // makes it now.
    for (const auto& output : recorded.Outputs)
    {
        const auto madeBy = [&output](const auto& other)
        { return std::ranges::find(other.second.Outputs, output) != other.second.Outputs.end(); };
        if (std::ranges::find(entry.Outputs, output) == entry.Outputs.end() &&
            std::ranges::none_of(_entries, [&](const auto& other) { return other.first != step && madeBy(other); }))
        {
            std::error_code ignored;
            std::filesystem::remove(output, ignored);
        }
    }
    recorded = std::move(entry);
}

void CBakeCache::Save()
{
    CJson json = CJson::MakeObject();
    std::lock_guard lock(_mutex);
    for (const auto& [step, entry] : _entries)
    {
        if (!_visited.contains(step))
        {
            for (const auto& output : entry.Outputs)
            {
                std::error_code ignored;
                std::filesystem::remove(output, ignored);
            }
            continue;
        }
        CJson out = CJson::MakeObject();
        out.Set("version", entry.Version);
        CJson sources = CJson::MakeObject();
        for (const auto& [name, hash] : entry.Sources)
        {
            std::ostringstream hex;
            hex << std::hex << hash;
            sources.Set(name, hex.str());
        }
        out.Set("sources", std::move(sources));
        CJson outputs = CJson::MakeArray();
        for (const auto& output : entry.Outputs)
        {
            outputs.PushBack(output);
        }
        out.Set("outputs", std::move(outputs));
        json.Set(step, std::move(out));
    }
    std::filesystem::path temporary = _file;
    temporary += ".tmp";
    // Written beside the real file and then renamed over it, so a save that stops halfway leaves
    // the previous cache readable.
    Platform::WriteFile(temporary, json.Dump(1));
    std::filesystem::rename(temporary, _file);
}

} // namespace OrvaneEngine
