#include "platform/app/Window.h"
#include "platform/core/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/device/DataFolderLock.h"
#include "data/net/ClientEndPoints.h"
#include "CommandInput.h"
#include "Driver.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
    CLI::App cli{"Plays Morvik from a script: commands on standard input, one JSON answer a line."};
    MorvikDrive::SDriverOptions options;
    std::string size = "540x960";
    std::vector<std::string> config;
    cli.add_option("--data-dir", options.DataDir, "Folder for all of the player's state")->required();
    cli.add_option("--seed", options.Seed, "Seed of every random source");
    cli.add_option("--size", size, "Screenshot size, WxH");
    cli.add_option("--config", config, "Override a remote-configuration value, KEY=VALUE");
    cli.add_option("--server", options.Server, "Play against a separate morvik-server at HOST:PORT (its HTTP side at PORT+1)");
    std::string launchUrl;
    cli.add_option("--launch-url", launchUrl, "Start the game from a link, as a phone opens an app from one");
    cli.add_option("--rasterise-every", options.RasteriseEvery,
                   "Rasterise one drawn frame in N; the others do all else that drawing does (shots always rasterise)")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(cli, argc, argv);
    if (!launchUrl.empty())
    {
        // PENDING: the game has no handling of the links that open it yet; once it has, the link goes to it here.
        std::cerr << "morvik-drive: --launch-url: links are not handled yet\n";
        return 2;
    }
    if (!options.Server.empty())
    {
        try
        {
            ServerData::SServerAddress::Parse(options.Server);
        }
        catch (const std::invalid_argument& error)
        {
            std::cerr << "morvik-drive: --server: " << error.what() << "\n";
            return 2;
        }
        if (!config.empty())
        {
            // The overrides go into what the driver's own server serves; a separate one serves its own file.
            std::cerr << "morvik-drive: --config changes the configuration of the driver's own server; with --server, give "
                         "morvik-server a --remote-config file instead\n";
            return 2;
        }
    }
    if (std::sscanf(size.c_str(), "%dx%d", &options.Width, &options.Height) != 2 || options.Width <= 0 || options.Height <= 0)
    {
        std::cerr << "morvik-drive: --size takes WxH, such as 540x960\n";
        return 2;
    }
    for (const auto& pair : config)
    {
        auto equals = pair.find('=');
        if (equals == std::string::npos)
        {
            std::cerr << "morvik-drive: --config takes KEY=VALUE\n";
            return 2;
        }
        options.Config.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
    }
    try
    {
        Platform::CDataFolder::Ensure(options.DataDir);
        // Held to the end of the process: a second copy on the same folder would overwrite this one's save.
        Platform::CDataFolderLock folderLock(options.DataDir);
        // Caught before the game boots: a stop during the boot still quits cleanly.
        MorvikDrive::CCommandInput input(STDIN_FILENO);
        int status = 0;
        {
            MorvikDrive::CDriver driver(options);
            status = driver.Run([&input] { return input.NextLine(); }, std::cout);
        }
        // The game's teardown, after the last command, counts too: an error logged while its scenes go fails the run
        // as one logged during play does.
        return status == 0 && Platform::CLog::ErrorCount() == 0 ? 0 : 1;
    }
    catch (const Platform::CDataFolderInUseError& error)
    {
        std::cerr << "morvik-drive: " << error.what() << "\n";
        return 1;
    }
    catch (const std::filesystem::filesystem_error& error)
    {
        std::cerr << "morvik-drive: " << Platform::CDataFolder::DescribeError(error) << "\n";
        return 1;
    }
    catch (const Platform::CDisplayError& error)
    {
        std::cerr << "morvik-drive: " << error.what() << "\n";
        return 1;
    }
    catch (const std::exception& error)
    {
        std::cerr << "morvik-drive: " << error.what() << "\n";
        return 1;
    }
}
