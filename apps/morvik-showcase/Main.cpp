/*
 * Runs the showcase on its own in one of two ways. With a picture file named, it steps a fixed
 * number of frames offscreen, saves a picture, prints the showcase's state as JSON and quits.
 * Without one, it opens a window and hands control to the application's loop until that returns.
 * An exception on either way ends in a line on standard error and exit code 1.
 */
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/render/resources/RenderAssets.h"
#include "Showcase.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv)
{
    CLI::App cli{"morvik-showcase: the platform at work in one view (a lit street, a walker who falls, fire, water, a menu)."};
    std::string size = "540x960";
    std::string quality = "high";
    std::string shot;
    float seconds = 5;
    cli.set_version_flag("--version", std::string("morvik-showcase ") + MORVIK_VERSION);
    cli.add_option("--size", size, "Window size, WIDTHxHEIGHT");
    cli.add_option("--quality", quality, "low, medium or high")->check(CLI::IsMember({"low", "medium", "high"}));
    cli.add_option("--shot", shot, "Draw offscreen for --seconds, write this PNG and quit");
    cli.add_option("--seconds", seconds, "How long the offscreen run lasts before its picture");
    CLI11_PARSE(cli, argc, argv);
    try
    {
        Platform::SApplicationSettings settings;
        // The text is split at the first 'x': "540x960" gives a width of 540 and a height of 960.
        // A half that does not start with a number makes std::stoi throw, which the last handler
        // reports.
        auto x = size.find('x');
        if (x == std::string::npos)
        {
            throw std::invalid_argument("--size takes WIDTHxHEIGHT, not " + size);
        }
        settings.Window.Title = "Morvik showcase";
        settings.Window.Width = std::stoi(size.substr(0, x));
        settings.Window.Height = std::stoi(size.substr(x + 1));
        settings.Window.Headless = !shot.empty();
        settings.Window.VSync = shot.empty();
        settings.Audio.UseDevice = false;
        Platform::CApplication app(settings);
        app.Quality().SetLevel(quality == "low"      ? Platform::EGraphicsQuality::Low
                               : quality == "medium" ? Platform::EGraphicsQuality::Medium
                                                     : Platform::EGraphicsQuality::High);
        // Declared after the application, so that it is destroyed first: its destructor still uses
        // what it holds of the application.
        MorvikShowcase::CShowcase showcase(app, MorvikShowcase::CShowcase::SourceContent(), Platform::CRenderAssets::DefaultContentFolder(),
                                           false);
        if (!shot.empty())
        {
            // Time is counted in steps, not by the wall clock: 5 seconds are 300 steps of 1/60 s,
            // however long each takes. With 0 seconds no step is made here, and a picture is still
            // written.
            for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame)
            {
                app.Step(1.0f / 60.0f);
            }
            // Drawn after the last step, so that the picture matches the state printed below.
            app.Renderer().DrawFrame();
            app.Renderer().SaveScreenshot(shot);
            std::cout << showcase.State().Dump() << std::endl;
            return 0;
        }
        // std::endl flushes, so that a program reading the output gets the line before the loop
        // takes over.
        std::cout << "showcase ready" << std::endl;
        app.Run();
        app.NotifyQuit();
        return 0;
    }
    catch (const Platform::CDisplayError& error)
    {
        std::cerr << "morvik-showcase: " << error.what() << "\n";
        return 1;
    }
    catch (const std::exception& error)
    {
        std::cerr << "morvik-showcase: " << error.what() << "\n";
        return 1;
    }
}
