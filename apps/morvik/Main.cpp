/*
 * Starts the game: it parses the command line, checks that the shipped files are there, locks the
 * player's data folder, then composes the game and runs it. Without --server it also starts a
 * server in this process and points the game at it; with --server the project settings lead to the
 * given address instead. The order of the locals matters, since they are destroyed in reverse: the
 * game goes first, then the local server, the application and last the folder lock. Exceptions
 * caught here end as a message on standard error and exit code 1.
 */
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/device/DataFolderLock.h"
#include "platform/device/Files.h"
#include "platform/render/resources/RenderAssets.h"
#include "data/net/ClientEndPoints.h"
#include "game/composition/GameComposition.h"
#include "game/save/SaveGameHandler.h"
#include "server/LocalServer.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv)
{
    CLI::App cli{"Morvik: a long-range shooting game."};
    std::string dataDir;
    std::string server;
    cli.set_version_flag("--version", std::string("morvik ") + MORVIK_VERSION);
    cli.add_option("--data-dir", dataDir, "Folder for all of the player's state (default: $XDG_DATA_HOME/morvik)");
    cli.add_option("--server", server, "Play against a separate morvik-server at HOST:PORT (its HTTP side at PORT+1)");
    CLI11_PARSE(cli, argc, argv);
    const auto content = Platform::CRenderAssets::DefaultContentFolder();
    if (!std::filesystem::is_directory(content / "shaders"))
    {
        // Without its files the game would open a black window that never takes a touch.
        std::cerr << "morvik: the game's files are missing (no content folder beside " << Platform::ProgramFolder().string()
                  << "): reinstall the game\n";
        return 1;
    }
    try
    {
        // An empty --data-dir is passed on as no value rather than as an empty path, so Resolve
        // can tell that the option was not given.
        auto folder = Platform::CDataFolder::Resolve(dataDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(dataDir));
        Platform::CDataFolder::Ensure(folder);
        // Held to the end of the process: a second copy on the same folder would overwrite this one's save.
        Platform::CDataFolderLock folderLock(folder);
        Platform::SApplicationSettings settings;
        Platform::CApplication app(settings);
        // Nothing leaves the machine: without --server the game's server and its HTTP side run in this process.
        std::unique_ptr<LocalServer::CLocalServer> localServer;
        Morvik::SProjectSettings project{folder, content, server};
        if (!server.empty())
        {
            project.HttpBaseUrl = ServerData::SServerAddress::Parse(server).HttpBaseUrl();
        }
        else
        {
            // The save file is looked for before the server or the game has run, so the answer
            // tells how the last session left the folder.
            localServer = std::make_unique<LocalServer::CLocalServer>(LocalServer::SLocalServerOptions::InGameProcess(
                folder, std::filesystem::exists(folder / Morvik::CSaveGameHandler::SaveFileName),
                LocalServer::SLocalServerOptions::ShippedRemoteConfig(content)));
            localServer->Start();
            // The addresses are read after Start, and must be in the settings before the game is
            // composed from them.
            project.Server = localServer->GameAddress();
            project.HttpBaseUrl = localServer->HttpBaseUrl();
        }
        Morvik::CGameComposition game(app, project);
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
        // filesystem_error derives from std::exception, so this handler must stay above the
        // general one or it would never be reached.
        std::cerr << "morvik: " << Platform::CDataFolder::DescribeError(error) << "\n";
        return 1;
    }
    catch (const std::exception& error)
    {
        std::cerr << "morvik: " << error.what() << "\n";
        return 1;
    }
}
