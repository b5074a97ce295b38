#include "ShowcaseCommand.h"

#include "Showcase.h"
#include "platform/app/Application.h"
#include "platform/render/resources/RenderAssets.h"

namespace MorvikDrive
{

Platform::CJson ShowcaseCommand(Platform::CApplication& app, std::unique_ptr<MorvikShowcase::CShowcase>& showcase,
                                const std::vector<std::string>& args)
{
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

} // namespace MorvikDrive
