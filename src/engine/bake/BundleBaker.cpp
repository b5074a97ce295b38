/*
 * Turns the bundle list into bundle folders and an index over them. ReadList parses the list and
 * resolves each bundle's patterns to concrete source names with Matches. Bake takes one resulting
 * SBundleSource, empties its folder, writes every source as an asset and finishes with the
 * manifest. WriteIndex then reads the baked folders back, so it must run after the bundles are
 * baked. The functions share no state beyond their arguments and the files on disk, and a faulty
 * list is reported by throwing CContentError.
 */
#include "engine/bake/BundleBaker.h"

#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/lifetime/Errors.h"
#include "platform/core/text/Format.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"
#include "engine/bake/ContentValidator.h"
#include "engine/bundles/BakedBundleIndex.h"
#include "engine/bundles/BundleManifest.h"

#include <set>

namespace OrvaneEngine
{

using namespace Platform;

namespace BundleBakerDetail
{

/// The line markers the YAML reader adds are for error messages at bake time; the game needs none of them.
CJson WithoutMarkers(const CJson& node)
{
    // Copies the tree recursively rather than editing it, so the node passed in keeps its markers.
    // Scalars fall through to the end and are returned as they are.
    if (node.IsObject())
    {
        CJson clean = CJson::MakeObject();
        for (const auto& [key, value] : node.AsObject())
        {
            // The mark of an included tree's root stays, and so does the mark of fields an including tree's set
            // wrote: their references resolve within those trees when the game loads it.
            if (!key.starts_with("__") || key == Platform::IncludedRootMark || key == Platform::SetScopeMark)
            {
                clean.Set(key, WithoutMarkers(value));
            }
        }
        return clean;
    }
    if (node.IsArray())
    {
        CJson clean = CJson::MakeArray();
        for (const auto& item : node.AsArray())
        {
            clean.PushBack(WithoutMarkers(item));
        }
        return clean;
    }
    return node;
}

// The comparison is case-sensitive: "a.png" is a picture, "a.PNG" ships as a plain file.
bool IsPicture(const std::string& source)
{
    return source.ends_with(".png") || source.ends_with(".jpg") || source.ends_with(".jpeg");
}

// A null list means the key was absent and gives no dependencies; a value of another type throws
// instead of being taken as empty. Whether the ids exist is checked later, in ReadList.
std::vector<std::int32_t> ReadIds(const CJson* list, const std::string& where)
{
    std::vector<std::int32_t> ids;
    if (!list)
    {
        return ids;
    }
    if (!list->IsArray())
    {
        throw CContentError(where + ": dependencies must be a list of bundle ids");
    }
    for (const auto& id : list->AsArray())
    {
        if (!id.IsInteger())
        {
            throw CContentError(where + ": dependencies must be a list of bundle ids");
        }
        ids.push_back(id.AsInt32());
    }
    return ids;
}

} // namespace BundleBakerDetail

namespace BundleD = BundleBakerDetail;

// Consumes the pattern from the left and recurses on what remains, so the whole path must match,
// not just a part of it.
bool CBundleBaker::Matches(std::string_view pattern, std::string_view path)
{
    if (pattern.empty())
    {
        return path.empty();
    }
    if (pattern.starts_with("**"))
    {
        std::string_view rest = pattern.substr(2);
        // "a/**/b" also matches "a/b".
        if (rest.starts_with("/") && Matches(rest.substr(1), path))
        {
            return true;
        }
        for (std::size_t skip = 0; skip <= path.size(); ++skip)
        {
            if (Matches(rest, path.substr(skip)))
            {
                return true;
            }
        }
        return false;
    }
    if (pattern.front() == '*')
    {
        for (std::size_t skip = 0; skip <= path.size(); ++skip)
        {
            if (Matches(pattern.substr(1), path.substr(skip)))
            {
                return true;
            }
            if (skip < path.size() && path[skip] == '/')
            {
                break;
            }
        }
        return false;
    }
    return !path.empty() && pattern.front() == path.front() && Matches(pattern.substr(1), path.substr(1));
}

std::string CBundleBaker::AssetPath(const std::string& source)
{
    if (CContentValidator::IsTree(source))
    {
        // Cuts the five characters of ".yaml", so "scenes/a.yaml" becomes "scenes/a.json". This
        // holds only while IsTree accepts nothing but names with that ending.
        return source.substr(0, source.size() - 5) + ".json";
    }
    return source;
}

std::vector<SBundleSource> CBundleBaker::ReadList(const SBakeSettings& settings, const std::vector<std::string>& sources)
{
    const std::string file = "content/" + std::string(ListSource);
    CJson list = LoadYamlFile(settings.Content / ListSource, file);
    const CJson* entries = list.IsObject() ? list.Find("bundles") : nullptr;
    if (!entries || !entries->IsArray())
    {
        throw CContentError(file + ": expected a list under \"bundles\"");
    }
    std::vector<SBundleSource> bundles;
    std::set<std::int32_t> ids;
    std::set<std::string> names;
    for (const CJson& entry : entries->AsArray())
    {
        std::string where = WithLine(file, entry);
        SBundleSource bundle;
        try
        {
            // These reads share one try so that whatever they throw is reported with the place of
            // the entry in front.
            bundle.Id = entry.At("id").AsInt32();
            bundle.Name = entry.At("name").AsString();
            bundle.Delivery = EnumParse<EBundleType>(entry.GetString("delivery", "Local")).value();
        }
        catch (const std::exception& failure)
        {
            throw CContentError(where + ": a bundle needs an id, a name and a delivery of Local or Remote (" + failure.what() + ")");
        }
        if (!CBundleManifest::IsValidBundleName(bundle.Name))
        {
            throw CContentError(where + ": \"" + bundle.Name + "\" cannot name a bundle");
        }
        // Ids and names must each be unique: dependencies refer to bundles by id, while the name
        // picks the output folder, where a second bundle would wipe the first.
        if (!ids.insert(bundle.Id).second || !names.insert(bundle.Name).second)
        {
            throw CContentError(where + ": bundle " + bundle.Name + " (" + std::to_string(bundle.Id) + ") is listed twice");
        }
        bundle.Dependencies = BundleD::ReadIds(entry.Find("dependencies"), where);
        if (const CJson* patterns = entry.Find("files"); patterns && patterns->IsArray())
        {
            for (const auto& pattern : patterns->AsArray())
            {
                bundle.Patterns.push_back(pattern.AsString());
            }
        }
        // Walking the sources on the outside keeps Files in the order of sources, which
        // BundleVersion hashes in turn. A source may still land in several bundles.
        for (const auto& source : sources)
        {
            for (const auto& pattern : bundle.Patterns)
            {
                if (Matches(pattern, source))
                {
                    bundle.Files.push_back(source);
                    // One match is enough; going on would list a source twice when two patterns
                    // cover it.
                    break;
                }
            }
        }
        bundles.push_back(std::move(bundle));
    }
    // Checked only after the whole list is read, so a bundle may depend on one listed further
    // down.
    for (const auto& bundle : bundles)
    {
        for (auto dependency : bundle.Dependencies)
        {
            if (!ids.contains(dependency))
            {
                throw CContentError(Format("{0}: bundle {1} depends on bundle {2}, which is not listed", file, bundle.Name, dependency));
            }
        }
    }
    return bundles;
}

// If a source fails halfway, the old folder is already gone and no manifest has been written. As
// the manifest is a planned output of the step, its absence keeps the bundle from counting as
// fresh on the next bake.
std::set<std::string> CBundleBaker::Bake(const SBakeSettings& settings, const SBundleSource& bundle, std::vector<std::string>& outputs)
{
    // The list itself counts as read, since it decides what the bundle holds.
    std::set<std::string> read{std::string(ListSource)};
    const std::filesystem::path folder = CBakedBundleIndex::BundleFolder(settings.Out) / bundle.Name;
    const std::string below = std::string(CBakedBundleIndex::Folder) + "/" + bundle.Name + "/";
    // Made afresh, so that an asset dropped from the bundle leaves nothing behind.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    CBundleManifest manifest;
    manifest.Id = bundle.Id;
    manifest.Name = bundle.Name;
    manifest.Dependencies = bundle.Dependencies;
    // Keeps a pointer to read, so read has to be declared first and outlive it. The same set is
    // returned at the end as the step's sources.
    CIncludedTrees includes(settings.Content, &read);
    CTemplateLoader loader(includes.Source());
    // The caller passes in the planned outputs, which already name the manifest; clearing them
    // keeps it from being listed twice.
    outputs.clear();
    for (const auto& source : bundle.Files)
    {
        read.insert(source);
        std::string path = AssetPath(source);
        std::filesystem::path target = folder / path;
        std::filesystem::create_directories(target.parent_path());
        std::string kind(CBundleManifest::FileKind);
        if (CContentValidator::IsTree(source))
        {
            kind = CBundleManifest::TemplateKind;
            std::string where = "content/" + source;
            // Expansion runs on the tree with its markers still in place, so that errors can name
            // a line; they are stripped only when the result is written.
            CJson tree = loader.Expand(LoadYamlFile(settings.Content / source, where), where);
            WriteFile(target, BundleD::WithoutMarkers(tree).Dump());
            if (source.starts_with("scenes/"))
            {
                // Scenes are listed by bare file name: "scenes/north/camp.yaml" is recorded as
                // "camp".
                manifest.Scenes.push_back(std::filesystem::path(source).stem().string());
            }
        }
        else
        {
            if (BundleD::IsPicture(source))
            {
                kind = CBundleManifest::SpriteKind;
            }
            Platform::CopyFile(settings.Content / source, target);
        }
        // Describes the file as it lies in the bundle folder, so it has to be written or copied
        // before this call.
        manifest.Assets.push_back(CBundleManifest::DescribeFile(folder, path, kind));
        outputs.push_back(below + path);
    }
    // Set after the loop, when the manifest's assets and scenes are complete.
    manifest.Version = manifest.ComputeVersion();
    WriteFile(folder / CBundleManifest::FileName, manifest.Write());
    outputs.push_back(below + std::string(CBundleManifest::FileName));
    return read;
}

void CBundleBaker::WriteIndex(const SBakeSettings& settings, const std::vector<SBundleSource>& bundles)
{
    std::vector<CAssetBundleConfig> configs;
    for (const auto& bundle : bundles)
    {
        // Delivery comes from the list because Bake does not put it in the manifest; the rest is
        // read from the baked folder.
        configs.push_back(
            CAssetBundleConfig::FromBakedFolder(CBakedBundleIndex::BundleFolder(settings.Out) / bundle.Name, bundle.Delivery));
    }
    WriteFileIfChanged(settings.Out / CBakedBundleIndex::FileName, CBakedBundleIndex::Write(configs));
}

} // namespace OrvaneEngine
