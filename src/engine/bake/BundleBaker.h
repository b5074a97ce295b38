#pragma once

#include "engine/bake/ContentBaker.h"
#include "engine/bundles/AssetBundleConfig.h"

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace OrvaneEngine
{

/// One bundle as content/bundles.yaml describes it: its id, name, delivery, the bundles it needs and the sources it
/// holds, matched by patterns below content/ ("templates/characters/*.yaml", "scenes/afghanistan/**").
struct SBundleSource
{
    std::int32_t Id = 0;
    std::string Name;
    EBundleType Delivery = EBundleType::Local;
    std::vector<std::int32_t> Dependencies;
    std::vector<std::string> Patterns;
    /// The sources the patterns match now, sorted.
    std::vector<std::string> Files;
};

/// Turns the bundle list into baked bundle folders under <out>/bundles/<name>/: every tree (a layout, scene or
/// template) with its includes and overrides expanded into one JSON tree, pictures as sprites, anything else as a
/// file; then the manifest with every asset's size and SHA-256; and the index of all of them (CBakedBundleIndex), which the
/// bundle manager's configs are read from.
class CBundleBaker final
{
public:
    static constexpr std::string_view ListSource = "bundles.yaml";

    /// Reads the list and matches its patterns against the sources. Throws CContentError naming the line at fault.
    static std::vector<SBundleSource> ReadList(const SBakeSettings& settings, const std::vector<std::string>& sources);
    /// Bakes one bundle; returns the files it read (below content/) and lists what it wrote in outputs.
    static std::set<std::string> Bake(const SBakeSettings& settings, const SBundleSource& bundle, std::vector<std::string>& outputs);
    /// Writes the index from the baked bundle folders; a file that would not change is left alone.
    static void WriteIndex(const SBakeSettings& settings, const std::vector<SBundleSource>& bundles);

    /// Where a source lands in its bundle: trees as .json, everything else as it is.
    static std::string AssetPath(const std::string& source);
    /// A pattern of plain names, '*' (any run of characters within a folder) and '**' (any run, folders included).
    static bool Matches(std::string_view pattern, std::string_view path);
};

} // namespace OrvaneEngine
