// morvik-bake: turns the sources under content/ into the game's runtime files, and draws any model, clip or
// layout to a PNG.
//
//     morvik-bake --out build/content                     bake what changed
//     morvik-bake --render content/models/x.yaml --png x.png [--size 720x720] [--yaw 30] [--pitch 15]
//     morvik-bake --render content/templates/x.yaml --png x.png [--state Reload] [--time 0.8]
//     morvik-bake --check-texts                           check the language files against English

#include "platform/core/Log.h"
#include "platform/device/Files.h"
#include "engine/bake/ContentBaker.h"
#include "engine/bake/PreviewRenderer.h"
#include "engine/bake/WorkerPool.h"
#include "engine/lifecycle/instantiation/BuiltInResources.h"
#include "engine/translation/LanguageFiles.h"
#include "engine/translation/TranslationValidator.h"
#include "game/composition/GameResourceConfigs.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

namespace
{

/// content/ of the repository: beside the build folder that holds this program, else in the working folder.
std::filesystem::path DefaultContent()
{
    // With the program in R/build/bin, two steps up from its folder lead to R, so this names
    // R/content.
    std::filesystem::path beside = Platform::ProgramFolder().parent_path().parent_path() / "content";
    // The fallback is relative and is not checked for existence; main makes it absolute against
    // the working folder.
    return std::filesystem::is_directory(beside) ? beside : std::filesystem::path("content");
}

/// content/ of the build folder that holds this program.
std::filesystem::path DefaultOut()
{
    // One step up, where DefaultContent takes two: a program in R/build/bin bakes into
    // R/build/content, apart from the sources in R/content.
    return Platform::ProgramFolder().parent_path() / "content";
}

} // namespace

// Picks one job in a fixed order: version, text check, render, then bake when none of those was
// asked for. It exits with 0 on success, 1 when the work fails and 2 when the render options are
// unusable; a command line that does not parse exits with CLI11's own code.
int main(int argc, char** argv)
{
    CLI::App app{"Bakes the game's content: models, sounds, icons, and checks of layouts and scenes"};
    OrvaneEngine::SBakeSettings settings;
    // Set before the options are bound: CLI11 writes to a bound variable only when its option is
    // given, so these stay as the defaults.
    settings.Content = DefaultContent();
    settings.Out = DefaultOut();
    // 0 stands for "not given" and leaves the shared pool's thread count alone.
    unsigned jobs = 0;
    std::string render;
    std::string png;
    std::string size = "720x720";
    // Optional, so that an angle left out stays distinct from an explicit 0 when it is handed to
    // the preview.
    std::optional<float> yaw;
    std::optional<float> pitch;
    std::string model;
    float time = 0;
    std::string state;
    std::vector<std::string> parameters;
    std::string quality = "low";
    bool version = false;
    bool checkTexts = false;
    app.add_option("--content", settings.Content, "the source folder (content/)");
    app.add_option("--out", settings.Out, "where baked files go (build/content)");
    app.add_option("--jobs", jobs, "threads to bake with (one a core)");
    app.add_flag("--force", settings.Force, "bake everything, not only what changed");
    app.add_flag("--verbose", settings.Verbose, "name each step and its time");
    app.add_option("--render", render, "a model, clip or layout to draw instead of baking");
    app.add_option("--png", png, "the picture to write");
    app.add_option("--size", size, "picture size, WIDTHxHEIGHT");
    app.add_option("--yaw", yaw, "degrees around the model");
    app.add_option("--pitch", pitch, "degrees above it");
    app.add_option("--model", model, "the model a clip moves");
    app.add_option("--time", time, "the moment of the clip, in seconds");
    app.add_option("--state", state, "the animator state a scene or template is drawn in");
    app.add_option("--param", parameters, "an animator parameter set first, Name=value");
    app.add_option("--quality", quality, "low, medium or high")->check(CLI::IsMember({"low", "medium", "high"}));
    app.add_flag("--version", version, "print the version");
    app.add_flag("--check-texts", checkTexts, "log each badly formed line of the language files and fail when there is one");
    // This macro returns from main by itself after --help or a parse error, so nothing below runs
    // on a half-read command line.
    CLI11_PARSE(app, argc, argv);
    if (version)
    {
        std::printf("morvik-bake %s\n", MORVIK_VERSION);
        return 0;
    }
    if (jobs > 0)
    {
        OrvaneEngine::CWorkerPool::SetSharedThreads(jobs);
    }
    // Relative paths are resolved here, once, so every mode below gets folders that no longer
    // depend on the working folder.
    settings.Content = std::filesystem::absolute(settings.Content);
    settings.Out = std::filesystem::absolute(settings.Out);
    // Each level's walkable surface is built in the bake, from the game's own scenes.
    settings.Planners.push_back(
        [](const std::vector<std::string>& sources, const OrvaneEngine::SBakeSettings& bake, std::vector<OrvaneEngine::SBakeStep>& steps)
        { Morvik::AddWalkableSurfaceSteps(Morvik::MissionLevelScenes(), sources, bake, steps); });
    try
    {
        // Comes before the render test, so --check-texts wins when both are given, and nothing is
        // drawn or baked.
        if (checkTexts)
        {
            OrvaneEngine::CBuiltInResources resources;
            OrvaneEngine::CLanguageFiles::AddFolder(resources, settings.Content / "texts");
            return OrvaneEngine::CTranslationValidator::ValidateAll(resources) == 0 ? 0 : 1;
        }
        if (!render.empty())
        {
            if (png.empty())
            {
                std::fprintf(stderr, "morvik-bake: --render needs --png\n");
                return 2;
            }
            OrvaneEngine::SPreviewSettings preview;
            preview.Content = settings.Content;
            preview.Out = settings.Out;
            preview.Source = render;
            preview.Png = png;
            // The count is tested first, so the sizes are compared only once both numbers were
            // read: "720" yields one number and is refused, "8x720" yields two but fails the lower
            // limit of 16.
            if (std::sscanf(size.c_str(), "%dx%d", &preview.Width, &preview.Height) != 2 || preview.Width < 16 || preview.Height < 16 ||
                preview.Width > 4096 || preview.Height > 4096)
            {
                std::fprintf(stderr, "morvik-bake: --size is WIDTHxHEIGHT, 16 to 4096 each\n");
                return 2;
            }
            preview.Yaw = yaw;
            preview.Pitch = pitch;
            preview.Model = model;
            preview.Time = time;
            preview.State = state;
            preview.Parameters = parameters;
            preview.Quality = quality;
            // No result is looked at here: a failed render changes the exit status only by
            // throwing, which the handler below turns into 1.
            OrvaneEngine::RenderPreview(preview);
            return 0;
        }
        OrvaneEngine::CContentBaker baker(settings);
        auto failures = baker.Run();
        // Every failure the run returned is printed on its own line, and a single one is enough to
        // make the exit status 1.
        for (const auto& failure : failures)
        {
            std::fprintf(stderr, "%s\n", failure.c_str());
        }
        return failures.empty() ? 0 : 1;
    }
    catch (const std::exception& failure)
    {
        std::fprintf(stderr, "morvik-bake: %s\n", failure.what());
        return 1;
    }
}
