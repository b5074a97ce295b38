#include "engine/bake/BakeSteps.h"

#include "platform/content/Yaml.h"
#include "platform/device/Files.h"
#include "engine/bake/AtlasBaker.h"
#include "engine/bake/BundleBaker.h"
#include "engine/bake/ContentValidator.h"
#include "engine/bake/TextKeys.h"
#include "engine/bundles/BakedBundleIndex.h"
#include "engine/modelkit/ContentFiles.h"
#include "engine/modelkit/ModelBuilder.h"
#include "engine/synth/SoundSynth.h"
#include "engine/synth/WavFile.h"

#include <algorithm>

namespace OrvaneEngine
{

namespace
{

// Raise a version when its step makes different output from the same sources, so every output is made again.
constexpr std::uint32_t ModelStepVersion = 4;
constexpr std::uint32_t SoundStepVersion = 1;
constexpr std::uint32_t AtlasStepVersion = 4;
constexpr std::uint32_t BundleStepVersion = 2;
constexpr std::uint32_t BundleIndexStepVersion = 1;
constexpr std::uint32_t CheckStepVersion = 1;

/// The folders a tree's includes are looked up in.
constexpr std::initializer_list<std::string_view> TreeFolders = {"layouts/", "templates/", "scenes/"};

bool HasExtension(const std::string& name, std::string_view extension)
{
    return name.size() > extension.size() && name.ends_with(extension);
}

std::string WithoutExtension(const std::string& name)
{
    auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

void AddModelStep(const std::string& source, std::vector<SBakeStep>& steps)
{
    SBakeStep step;
    step.Id = "model:" + source;
    step.Source = source;
    step.Version = ModelStepVersion;
    std::string out = WithoutExtension(source);
    // The buffer's name carries its content's hash, so it is known once the model is built.
    step.Outputs = {out + ".gltf"};
    step.Run = [source, out](const SBakeSettings& settings, std::vector<std::string>& outputs)
    {
        CContentFiles files(settings.Content);
        SBuiltModel model = BuildModel(files, source);
        const auto buffer = model.Gltf.Write(settings.Out / (out + ".gltf"));
        outputs.push_back((std::filesystem::path(out).parent_path() / buffer.filename()).generic_string());
        return files.ReadFiles();
    };
    steps.push_back(std::move(step));
}

/// The WAV files of a recipe: name.wav, or name_1.wav to name_N.wav for N variants.
std::vector<std::string> SoundOutputs(const std::string& out, int variants)
{
    if (variants <= 1)
    {
        return {out + ".wav"};
    }
    std::vector<std::string> outputs;
    for (int v = 1; v <= variants; ++v)
    {
        outputs.push_back(out + "_" + std::to_string(v) + ".wav");
    }
    return outputs;
}

void AddSoundStep(const std::string& source, const SBakeSettings& settings, std::vector<SBakeStep>& steps)
{
    SBakeStep step;
    step.Id = "sound:" + source;
    step.Source = source;
    step.Version = SoundStepVersion;
    std::string out = WithoutExtension(source);
    int variants = 1;
    try
    {
        variants = static_cast<int>(Platform::LoadYamlFile((settings.Content / source).string()).GetInt("variants", 1));
    }
    catch (const std::exception&)
    {
        // The step reports the fault when it runs.
    }
    step.Outputs = SoundOutputs(out, variants);
    step.Run = [source, out](const SBakeSettings& s, std::vector<std::string>&)
    {
        auto recipe = SSoundRecipe::FromJson(Platform::LoadYamlFile((s.Content / source).string()), "content/" + source);
        auto variants = SynthesizeSound(recipe);
        auto names = SoundOutputs(out, recipe.Variants);
        for (std::size_t v = 0; v < variants.size(); ++v)
        {
            SWavSound::FromFloat(variants[v], recipe.Channels, recipe.SampleRate).Write(s.Out / names[v]);
        }
        return std::set<std::string>{};
    };
    steps.push_back(std::move(step));
}

/// Folds a text into an FNV-1a hash, with a separator so that lists of texts hash apart.
std::uint32_t MixText(std::uint32_t hash, std::string_view text)
{
    for (char c : text)
    {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return (hash ^ 0xffu) * 16777619u;
}

/// An atlas is made again when the files its patterns match change, a new icon included: the step's version folds
/// in the list.
std::uint32_t AtlasVersion(const std::string& source, const SBakeSettings& settings)
{
    std::uint32_t hash = 2166136261u ^ AtlasStepVersion;
    std::vector<std::string> files;
    try
    {
        files = CAtlasBaker(settings.Content, settings.Out).SourceFiles(source);
    }
    catch (const std::exception&)
    {
        // The step reports the fault when it runs.
    }
    for (const auto& file : files)
    {
        hash = MixText(hash, file);
    }
    return hash;
}

void AddAtlasStep(const std::string& source, const SBakeSettings& settings, std::vector<SBakeStep>& steps)
{
    SBakeStep step;
    step.Id = "atlas:" + source;
    step.Source = source;
    step.Version = AtlasVersion(source, settings);
    step.Outputs = {"atlases/" + std::filesystem::path(source).stem().string() + ".json"};
    step.Run = [source](const SBakeSettings& s, std::vector<std::string>& outputs)
    {
        std::set<std::string> read;
        outputs = CAtlasBaker(s.Content, s.Out).Bake(source, read);
        return read;
    };
    steps.push_back(std::move(step));
}

/// A bundle is made again when the set of sources it holds changes, not only when one of them does: the step's
/// version folds in the list.
std::uint32_t BundleVersion(const SBundleSource& bundle)
{
    std::uint32_t hash = 2166136261u ^ BundleStepVersion;
    auto mix = [&hash](std::string_view text) { hash = MixText(hash, text); };
    mix(bundle.Name);
    mix(std::to_string(bundle.Id));
    for (auto dependency : bundle.Dependencies)
    {
        mix(std::to_string(dependency));
    }
    for (const auto& file : bundle.Files)
    {
        mix(file);
    }
    return hash;
}

void AddBundleSteps(const std::vector<std::string>& sources, const SBakeSettings& settings, std::vector<SBakeStep>& steps)
{
    std::vector<SBundleSource> bundles;
    try
    {
        bundles = CBundleBaker::ReadList(settings, sources);
    }
    catch (const std::exception& failure)
    {
        std::string what = failure.what();
        SBakeStep step;
        step.Id = "bundles:list";
        step.Source = std::string(CBundleBaker::ListSource);
        step.Always = true;
        step.Run = [what](const SBakeSettings&, std::vector<std::string>&) -> std::set<std::string> { throw std::runtime_error(what); };
        steps.push_back(std::move(step));
        return;
    }
    for (const auto& bundle : bundles)
    {
        SBakeStep step;
        step.Id = "bundle:" + bundle.Name;
        step.Source = std::string(CBundleBaker::ListSource);
        step.Version = BundleVersion(bundle);
        step.Outputs = {"bundles/" + bundle.Name + "/manifest.json"};
        step.Run = [bundle](const SBakeSettings& s, std::vector<std::string>& outputs) { return CBundleBaker::Bake(s, bundle, outputs); };
        steps.push_back(std::move(step));
    }
    // The index reads every manifest, so it follows the bundles, and is made again when anything a bundle holds
    // changes: the list, a bundled file, or a tree one of them includes.
    std::set<std::string> bundled = SourcesBelow(sources, TreeFolders);
    bundled.insert(std::string(CBundleBaker::ListSource));
    for (const auto& bundle : bundles)
    {
        bundled.insert(bundle.Files.begin(), bundle.Files.end());
    }
    SBakeStep index;
    index.Id = "bundles:index";
    index.Source = std::string(CBundleBaker::ListSource);
    index.Phase = 2;
    index.Version = VersionOver(BundleIndexStepVersion, bundled);
    index.Outputs = {std::string(CBakedBundleIndex::FileName)};
    index.ReadsProgram = true;
    index.Run = [bundles, bundled](const SBakeSettings& s, std::vector<std::string>&)
    {
        CBundleBaker::WriteIndex(s, bundles);
        return bundled;
    };
    steps.push_back(std::move(index));
}

} // namespace

void CopySource(const SBakeSettings& settings, const std::string& source)
{
    Platform::CopyFile(settings.Content / source, settings.Out / source);
}

std::set<std::string> SourcesBelow(const std::vector<std::string>& sources, std::initializer_list<std::string_view> folders)
{
    std::set<std::string> below;
    for (const auto& source : sources)
    {
        if (std::any_of(folders.begin(), folders.end(), [&source](std::string_view folder) { return source.starts_with(folder); }))
        {
            below.insert(source);
        }
    }
    return below;
}

std::uint32_t VersionOver(std::uint32_t version, const std::set<std::string>& names)
{
    std::uint32_t hash = 2166136261u ^ version;
    for (const auto& name : names)
    {
        hash = MixText(hash, name);
    }
    return hash;
}

void PlanStepsFor(const std::string& source, const SBakeSettings& settings, std::vector<SBakeStep>& steps)
{
    if (source.starts_with("atlases/") && HasExtension(source, ".yaml"))
    {
        AddAtlasStep(source, settings, steps);
        return;
    }
    if (source.starts_with("palettes/") || source.starts_with("icons/") || source.starts_with("atlases/") ||
        source.starts_with("rifles/") || source == CBundleBaker::ListSource)
    {
        // Read by the steps that use them.
        return;
    }
    if (source.starts_with("models/") && HasExtension(source, ".yaml"))
    {
        if (!source.starts_with("models/skeletons/"))
        {
            AddModelStep(source, steps);
        }
        return;
    }
    if (source.starts_with("sounds/") && HasExtension(source, ".yaml"))
    {
        AddSoundStep(source, settings, steps);
        return;
    }
    SBakeStep step;
    step.Id = "copy:" + source;
    step.Source = source;
    step.Outputs = {source};
    step.Run = [source](const SBakeSettings& s, std::vector<std::string>&)
    {
        // Every YAML file is read before it ships, so a broken one fails here with its line, not in the game.
        if (HasExtension(source, ".yaml"))
        {
            Platform::LoadYamlFile(s.Content / source, "content/" + source);
        }
        CopySource(s, source);
        return std::set<std::string>{};
    };
    steps.push_back(std::move(step));
}

void AddWholeContentSteps(const std::vector<std::string>& sources, const SBakeSettings& settings, std::vector<SBakeStep>& steps)
{
    if (std::find(sources.begin(), sources.end(), CBundleBaker::ListSource) != sources.end())
    {
        AddBundleSteps(sources, settings, steps);
    }
    std::vector<std::string> checked;
    for (const auto& source : sources)
    {
        if (CContentValidator::IsTree(source) || CContentValidator::IsAnimation(source))
        {
            checked.push_back(source);
        }
    }
    if (checked.empty())
    {
        return;
    }
    // One step checks every layout, scene and clip after the assets they name are baked. Scenes and their
    // components are not made for many threads, so the checks run one after another; they take a second or so.
    // Besides the trees, the checks read the texts, the clips, the atlases and whatever asset a field names,
    // baked or not, so they run again when any source changes, and when the program knows other components.
    const std::set<std::string> all(sources.begin(), sources.end());
    SBakeStep step;
    step.Id = "check:content";
    step.Source = checked.front();
    step.Phase = 1;
    step.Version = VersionOver(CheckStepVersion, all);
    step.ReadsProgram = true;
    step.Run = [checked, all](const SBakeSettings& s, std::vector<std::string>&)
    {
        auto keys = CLanguageFileKeys::Load(s.Content);
        CContentValidator validator(s, keys.get());
        // A template included by many layouts, or checked on its own too, reports each fault once.
        std::set<std::string> problems;
        std::set<std::string> read;
        for (const auto& source : checked)
        {
            auto found = validator.Validate(source, read);
            problems.insert(found.begin(), found.end());
        }
        if (!problems.empty())
        {
            std::string message;
            for (const auto& problem : problems)
            {
                message += (message.empty() ? "" : "\n") + problem;
            }
            throw std::runtime_error(message);
        }
        return all;
    };
    steps.push_back(std::move(step));
}

} // namespace OrvaneEngine
