#include "game/composition/GameComposition.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/device/DataFolderLock.h"
#include "platform/render/resources/RenderAssets.h"

#include <CLI/CLI.hpp>
#include <iostream>

int main(int argc, char** argv)
{
    CLI::App cli{"Morvik: a long-range shooting game."};
    std::string dataDir;
    std::string server;
    cli.set_version_flag("--version", std::string("morvik ") + MORVIK_VERSION);
    cli.add_option("--data-dir", dataDir, "Folder for all of the player's state (default: $XDG_DATA_HOME/morvik)");
    cli.add_option("--server", server, "Play against a separate morvik-server at HOST:PORT");
    CLI11_PARSE(cli, argc, argv);
    try
    {
        auto folder = Platform::CDataFolder::Resolve(dataDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(dataDir));
        Platform::CDataFolder::Ensure(folder);
        // Held to the end of the process: a second copy on the same folder would overwrite this one's save.
        Platform::CDataFolderLock folderLock(folder);
        Platform::SApplicationSettings settings;
        Platform::CApplication app(settings);
        Morvik::CGameComposition game(app, {folder, Platform::CRenderAssets::DefaultContentFolder(), server});
        game.Start();
        app.Run();
        return 0;
    }
    catch (const Platform::CDataFolderInUseError& error)
    {
        std::cerr << "morvik: " << error.what() << "\n";
        return 1;
    }
    catch (const Platform::CDisplayError& error)
    {
        std::cerr << "morvik: " << error.what() << "\n";
        return 1;
    }
    catch (const std::filesystem::filesystem_error& error)
    {
        std::cerr << "morvik: cannot use the data folder: " << error.what() << "\n";
        return 1;
    }
}
