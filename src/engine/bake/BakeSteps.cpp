#include "engine/bake/BakeSteps.h"

#include "engine/modelkit/ContentFiles.h"
#include "engine/modelkit/ModelBuilder.h"

namespace OrvaneEngine
{

namespace
{

constexpr std::uint32_t ModelStepVersion = 1;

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
    step.Outputs = {out + ".gltf", out + ".bin"};
    step.Run = [source, out](const SBakeSettings& settings)
    {
        CContentFiles files(settings.Content);
        SBuiltModel model = BuildModel(files, source);
        model.Gltf.Write(settings.Out / (out + ".gltf"));
        return files.ReadFiles();
    };
    steps.push_back(std::move(step));
}

} // namespace

void CopySource(const SBakeSettings& settings, const std::string& source)
{
    std::filesystem::path to = settings.Out / source;
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy_file(settings.Content / source, to, std::filesystem::copy_options::overwrite_existing);
}

void PlanStepsFor(const std::string& source, const SBakeSettings& settings, std::vector<SBakeStep>& steps)
{
    (void)settings;
    if (source.starts_with("palettes/") || source.starts_with("icons/") || source.starts_with("atlases/"))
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
    SBakeStep step;
    step.Id = "copy:" + source;
    step.Source = source;
    step.Outputs = {source};
    step.Run = [source](const SBakeSettings& s)
    {
        CopySource(s, source);
        return std::set<std::string>{};
    };
    steps.push_back(std::move(step));
}

void AddWholeContentSteps(const std::vector<std::string>& sources, const SBakeSettings& settings, std::vector<SBakeStep>& steps)
{
    (void)sources;
    (void)settings;
    (void)steps;
}

} // namespace OrvaneEngine
