// The driver's run: the application, the game and its server, frames, clocks, and the command loop.

#include "Driver.h"

#include "platform/content/Yaml.h"
#include "platform/core/DeviceClock.h"
#include "platform/core/Log.h"
#include "platform/core/tasks/WorkerLockstep.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/render/resources/RenderAssets.h"
#include "game/composition/GameComposition.h"
#include "game/save/SaveGameHandler.h"
#include "game/sync/hits/HitsDispatcher.h"
#include "CommandInput.h"
#include "DriverParts.h"
#include "Showcase.h"

#include <algorithm>
#include <chrono>
#include <sstream>
#include <stdexcept>

namespace MorvikDrive
{

using Platform::CJson;

namespace
{

std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream stream(line);
    std::string word;
    while (stream >> word)
    {
        words.push_back(word);
    }
    return words;
}

/// Ends the running command when a stop signal comes, so the driver quits without playing it to its end.
class CStoppedBySignal final : public std::runtime_error
{
public:
    CStoppedBySignal() : std::runtime_error("stopped by a signal") {}
};

void ThrowIfStopped()
{
    if (CCommandInput::StopRequested())
    {
        throw CStoppedBySignal();
    }
}

} // namespace

CJson Fail(const std::string& error)
{
    CJson answer = CJson::MakeObject();
    answer.Set("ok", false);
    answer.Set("error", error);
    return answer;
}

std::filesystem::path CDriver::RemoteConfigFile(const std::filesystem::path& dataFolder, const std::filesystem::path& content) const
{
    if (_options.Config.empty())
    {
        return LocalServer::SLocalServerOptions::ShippedRemoteConfig(content);
    }
    // The server hands out the shipped configuration with the overrides over it.
    CJson values = CJson::MakeObject();
    const CJson shipped = Platform::LoadYamlFile(LocalServer::SLocalServerOptions::ShippedRemoteConfig(content).string());
    if (shipped.IsObject())
    {
        for (const auto& [key, value] : shipped.AsObject())
        {
            // The reader's own line marks are not values.
            if (key != "__line")
            {
                values.Set(key, value);
            }
        }
    }
    for (const auto& [key, value] : _options.Config)
    {
        values.Set(key, value);
    }
    auto file = dataFolder / "remote_config.json";
    Platform::CDataFolder::WriteFileAtomically(file, values.Dump());
    return file;
}

std::filesystem::path CDriver::ClockFile() const
{
    return std::filesystem::path(_options.DataDir) / "drive-clock.txt";
}

std::int64_t CDriver::TakeClockStart() const
{
    // A fresh folder starts at the same instant in every run, whatever the day or the hour; a folder that a run
    // played before goes on where that one stopped, as a player's phone does between two sessions. A run that was
    // killed left no time behind: its successor takes the real time, which is later than anything it saved.
    std::int64_t stopped = 0;
    std::istringstream(Platform::ReadFile(ClockFile()).value_or(std::string())) >> stopped;
    // Taken once: only a run that ends as it should leaves its time for the next.
    std::error_code ignored;
    std::filesystem::remove(ClockFile(), ignored);
    if (stopped > 0)
    {
        return stopped;
    }
    // The driver's own server keeps its store in the folder; a separate one leaves only the save there.
    const std::filesystem::path folder = _options.DataDir;
    if (std::filesystem::exists(folder / "server") || (!_options.Server.empty() && std::filesystem::exists(folder / "save.json")))
    {
        return std::max(FreshClockStartUnixMs, Platform::CDeviceClock::UnixMs());
    }
    return FreshClockStartUnixMs;
}

CDriver::CDriver(const SDriverOptions& options) : _options(options)
{
    Platform::CDataFolder::Ensure(options.DataDir);
    Platform::CRandomSeeds::SetMaster(options.Seed);
    Platform::CDeviceClock::UseSteppedTime(TakeClockStart());
    Platform::CWorkerLockstep::SetOn(true);
    // A scripted run starts no browser or mail program: the addresses are kept for `state` instead.
    Platform::CDevice::SetUrlOpener(
        [this](std::string_view url)
        {
            _openedUrls.emplace_back(url);
            Platform::LogInfo("the game opens {}", url);
            return true;
        });
    CreateApplication();
    StartGame();
    AddCommands();
}

void CDriver::CreateApplication()
{
    Platform::SApplicationSettings settings;
    settings.Window.Headless = true;
    settings.Window.Width = _options.Width;
    settings.Window.Height = _options.Height;
    settings.Window.VSync = false;
    settings.Audio.UseDevice = false;
    _app = std::make_unique<Platform::CApplication>(settings);
    _app->Loop().SetDrawing(false);
    _probe = std::make_unique<CGameProbe>(_options.Width, _options.Height);
}

CDriver::~CDriver()
{
    // The game goes before the application whose loop and scenes it uses, and the server after both.
    _showcase.reset();
    _probe.reset();
    _game.reset();
    _app.reset();
    _server.reset();
    Platform::CDevice::SetUrlOpener(nullptr);
}

void CDriver::StartGame()
{
    // Composed as the game composes itself: with its own server in this process, or against a separate one.
    const std::filesystem::path folder = _options.DataDir;
    const auto content = Platform::CRenderAssets::DefaultContentFolder();
    Morvik::SProjectSettings project{folder, content};
    if (!_options.Server.empty())
    {
        _separateServer.emplace(_options.Server);
        _separateServer->AttachClock();
        project.Server = _options.Server;
        project.HttpBaseUrl = _separateServer->HttpBaseUrl();
    }
    else
    {
        _serverOptions = LocalServer::SLocalServerOptions::InGameProcess(
            folder, std::filesystem::exists(folder / Morvik::CSaveGameHandler::SaveFileName), RemoteConfigFile(folder, content));
        _server = std::make_unique<LocalServer::CLocalServer>(_serverOptions);
        _server->Start();
        // A restarted server listens where the game already knows to find it.
        _serverOptions.Port = _server->Port();
        _serverOptions.HttpPort = _server->HttpPort();
        project.Server = _server->GameAddress();
        project.HttpBaseUrl = _server->HttpBaseUrl();
    }
    // The driver also plays the variants that show what no campaign script uses.
    project.ProvingGrounds = true;
    _game = std::make_unique<Morvik::CGameComposition>(*_app, project);
    _game->Start();
}

void CDriver::RestartServer()
{
    _server.reset();
    _server = std::make_unique<LocalServer::CLocalServer>(_serverOptions);
    _server->Start();
}

std::optional<std::string> CDriver::ServerFaultRefusal() const
{
    if (!_separateServer)
    {
        return std::nullopt;
    }
    return "the server at " + _separateServer->Address() + " runs in a process of its own, which the driver neither stops nor starts";
}

void CDriver::AwaitWorkers()
{
    // What another thread is doing for the game lands on the next frame, however long it takes; a stuck thread is
    // waited for only so long, and then said so.
    if (!Platform::CWorkerLockstep::WaitForPending(WorkerLimit))
    {
        Platform::LogWarning("work on another thread is still under way after {} s; the run goes on without it",
                             std::chrono::duration_cast<std::chrono::seconds>(WorkerLimit).count());
    }
}

void CDriver::RunFrames(int count)
{
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < count && !_app->IsQuitRequested(); ++i)
    {
        ThrowIfStopped();
        if (_drawEvery > 1)
        {
            _app->Loop().SetDrawing(_framesSinceDraw++ % _drawEvery == 0);
        }
        const bool drawing = _app->Loop().IsDrawing();
        const bool rasterised = drawing && _drawnSinceRaster++ % _options.RasteriseEvery == 0;
        _app->Renderer().SetRasterising(rasterised);
        auto start = Clock::now();
        Platform::CDeviceClock::Advance(std::chrono::microseconds(16'667));
        if (_separateServer)
        {
            // Before the frame, so that what the frame sends meets the server at the time the game has.
            _separateServer->FollowClock();
        }
        _app->Step(FrameSeconds);
        _probe->Listen();
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        AwaitWorkers();
        // A frame drawn but not rasterised is neither: it did the drawing's work on this side alone.
        if (!drawing || rasterised)
        {
            (drawing ? _frameMs : _cpuMs).push_back(ms);
        }
        if (drawing)
        {
            const auto& stats = _app->Renderer().LastFrameStats();
            _drawCallsMax = std::max(_drawCallsMax, stats.DrawCalls);
            _trianglesMax = std::max(_trianglesMax, stats.Triangles);
        }
        ++_perfFrames;
        ++_frames;
    }
    // Also when nothing ran: a command that runs no frame is still stopped.
    ThrowIfStopped();
}

CJson CDriver::State()
{
    CJson state = CJson::MakeObject();
    state.Set("ok", true);
    _probe->FillState(state);
    CJson urls = CJson::MakeArray();
    for (const std::string& url : _openedUrls)
    {
        urls.PushBack(url);
    }
    state.Set("openedUrls", urls);
    state.Set("errors", Platform::CLog::ErrorCount());
    return state;
}

std::string ObjectPath(const Platform::CObject& object)
{
    std::string path = object.Name();
    for (const Platform::CObject* parent = object.Parent(); parent; parent = parent->Parent())
    {
        path = parent->Name() + "/" + path;
    }
    return path;
}

CJson CDriver::Execute(const std::string& line)
{
    auto words = Words(line.substr(0, line.find('#')));
    if (words.empty())
    {
        return CJson();
    }
    auto command = _commands.find(words[0]);
    if (command == _commands.end())
    {
        return Fail("unknown command: " + words[0]);
    }
    try
    {
        return command->second(std::vector<std::string>(words.begin() + 1, words.end()));
    }
    catch (const std::exception& error)
    {
        return Fail(words[0] + ": " + error.what());
    }
}

int CDriver::Run(std::istream& input, std::ostream& output)
{
    return Run(
        [&input]() -> std::optional<std::string>
        {
            std::string line;
            if (std::getline(input, line))
            {
                return line;
            }
            return std::nullopt;
        },
        output);
}

int CDriver::Run(const std::function<std::optional<std::string>()>& nextLine, std::ostream& output)
{
    while (auto line = nextLine())
    {
        CJson answer = Execute(*line);
        if (answer.IsNull())
        {
            continue;
        }
        if (!answer.At("ok").AsBool())
        {
            _allOk = false;
        }
        output << answer.Dump() << std::endl;
    }
    // The end of input, or a stop signal, quits as closing the window would: the game saves, then the server stops.
    if (CCommandInput::StopRequested())
    {
        Platform::LogInfo("stopping on a signal");
    }
    _app->RequestQuit();
    _app->NotifyQuit();
    // What the close queued for the server leaves before the game is torn down, as every run's last step.
    if (auto* dispatcher = _probe->Find<Morvik::CHitsDispatcher>())
    {
        dispatcher->Flush();
    }
    try
    {
        Platform::CDataFolder::WriteFileAtomically(ClockFile(), std::to_string(Platform::CDeviceClock::UnixMs()));
    }
    catch (const std::filesystem::filesystem_error& error)
    {
        // The run still ends as it should, and fails; the next run on the folder takes the real time, as after a kill.
        Platform::LogError("the device clock is not left for the next run: {}", Platform::CDataFolder::DescribeError(error));
    }
    return _allOk && Platform::CLog::ErrorCount() == 0 ? 0 : 1;
}

} // namespace MorvikDrive
