/*
 * Loads and writes the JSON index of the baked bundles. Load reads the file and passes its text to
 * Parse, which fills and validates one config per entry and keeps their order. Write produces the
 * same layout.
 */
#include "engine/bundles/BakedBundleIndex.h"

#include "platform/content/Fields.h"
#include "platform/core/text/Format.h"
#include "platform/json/Json.h"
#include "engine/bundles/BundleManifest.h"

namespace OrvaneEngine
{

using namespace Platform;

std::vector<CAssetBundleConfig> CBakedBundleIndex::Load(const std::filesystem::path& contentFolder)
{
    std::filesystem::path file = contentFolder / FileName;
    std::error_code error;
    // No index means no bundles, not a failure. The error code keeps this call from throwing, so a
    // query that fails also gives an empty list.
    if (!std::filesystem::exists(file, error))
    {
        return {};
    }
    const std::string text = ReadBundleFile(file);
    try
    {
        return Parse(text);
    }
    catch (const CBundleFormatError& failure)
    {
        // Parse knows only the text, so the file's path is added here.
        throw CBundleFormatError(Format("{0}: {1}", file.string(), failure.what()));
    }
}

std::vector<CAssetBundleConfig> CBakedBundleIndex::Parse(std::string_view text)
{
    std::vector<CAssetBundleConfig> configs;
    try
    {
        CJson json = CJson::Parse(text);
        for (const CJson& entry : json.At("bundles").AsArray())
        {
            CAssetBundleConfig config;
            ReadRecord(config, entry);
            // One invalid entry rejects the whole index, and no partial list is returned.
            config.Validate();
            configs.push_back(std::move(config));
        }
    }
    catch (const CBundleFormatError&)
    {
        // Already the type callers expect, so its message passes unchanged.
        throw;
    }
    catch (const std::exception& failure)
    {
        // A damaged index is a damaged package: the game must not open bundles it cannot check.
        throw CBundleFormatError(Format("the bundle index is not usable: {0}", failure.what()));
    }
    return configs;
}

std::string CBakedBundleIndex::Write(const std::vector<CAssetBundleConfig>& configs)
{
    CJson list = CJson::MakeArray();
    for (const auto& config : configs)
    {
        list.PushBack(WriteRecord(config));
    }
    CJson json = CJson::MakeObject();
    // Parse looks up this same key, so both must change together.
    json.Set("bundles", std::move(list));
    return json.Dump(2) + "\n";
}

} // namespace OrvaneEngine
