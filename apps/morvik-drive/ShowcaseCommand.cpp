/*
 * Answers two driver commands that change how the game looks, each with a JSON object. The first
 * sets the renderer's level directly and lays the showcase over the running game, held in a
 * pointer the caller owns, so that later calls find it and only report its state. The second goes
 * through the player's settings, found with the probe. Both throw on a word they do not know
 * before anything is changed.
 */
#include "ShowcaseCommand.h"

#include "platform/app/Application.h"
#include "platform/render/resources/RenderAssets.h"
#include "game/player/settings/UserGameSettings.h"
#include "GameProbe.h"
#include "Showcase.h"

#include <algorithm>
#include <stdexcept>

namespace MorvikDrive
{

Platform::CJson ShowcaseCommand(Platform::CApplication& app, std::unique_ptr<MorvikShowcase::CShowcase>& showcase,
                                const std::vector<std::string>& args)
{
    // Without an argument the level stays as it is; words after the first are ignored.
    if (!args.empty())
    {
        const std::string& level = args[0];
        if (level != "low" && level != "medium" && level != "high")
        {
            throw std::invalid_argument("showcase [low|medium|high]");
        }
        app.Quality().SetLevel(level == "low"      ? Platform::EGraphicsQuality::Low
                               : level == "medium" ? Platform::EGraphicsQuality::Medium
                                                   : Platform::EGraphicsQuality::High);
    }
    // Built after the level is set, so that the frame drawn below already uses it.
    if (!showcase)
    {
        showcase = std::make_unique<MorvikShowcase::CShowcase>(app, MorvikShowcase::CShowcase::SourceContent(),
                                                               Platform::CRenderAssets::DefaultContentFolder(), true);
        // The view and the backdrop get their pictures when a frame is drawn; the next frame's canvas shows them,
        // even when the script does not draw every frame.
        app.Renderer().DrawFrame();
        app.Step(1.0f / 60.0f);
    }
    Platform::CJson answer = showcase->State();
    answer.Set("ok", Platform::CJson(true));
    return answer;
}

Platform::CJson QualityCommand(CGameProbe& probe, const std::vector<std::string>& args)
{
    static const std::pair<const char*, Morvik::EGraphicsQuality> levels[] = {{"low", Morvik::EGraphicsQuality::Low},
                                                                              {"medium", Morvik::EGraphicsQuality::Medium},
                                                                              {"high", Morvik::EGraphicsQuality::High},
                                                                              {"ultra", Morvik::EGraphicsQuality::Ultra}};
    auto* settings = probe.Find<Morvik::CUserGameSettings>();
    if (!settings)
    {
        throw std::runtime_error("quality: the player's settings are not loaded yet");
    }
    if (!args.empty())
    {
        // The match is exact and minds the case: "high" is found, "High" is refused.
        auto found = std::ranges::find_if(levels, [&](const auto& level) { return args[0] == level.first; });
        if (found == std::end(levels))
        {
            throw std::invalid_argument("quality low|medium|high|ultra");
        }
        settings->SetGraphicQuality(found->second);
    }
    Platform::CJson answer = Platform::CJson::MakeObject();
    answer.Set("ok", Platform::CJson(true));
    // The level is read back from the settings, not echoed from the argument, so the answer also
    // serves a call without one. A stored level outside the table leaves "quality" out.
    for (const auto& [name, level] : levels)
    {
        if (settings->GraphicQuality() == level)
        {
            answer.Set("quality", Platform::CJson(name));
        }
    }
    return answer;
}

} // namespace MorvikDrive
