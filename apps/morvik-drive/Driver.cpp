#include "Driver.h"

#include "platform/core/DeviceClock.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/device/DataFolder.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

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

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
    {
        return 0;
    }
    std::sort(values.begin(), values.end());
    auto index = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

CJson Fail(const std::string& error)
{
    CJson answer = CJson::MakeObject();
    answer.Set("ok", false);
    answer.Set("error", error);
    return answer;
}

/// Whether a state field equals or contains the wanted value, as `until` tests it.
bool Matches(const CJson& field, const std::string& wanted)
{
    if (field.IsArray())
    {
        for (const auto& item : field.AsArray())
        {
            if (Matches(item, wanted))
            {
                return true;
            }
        }
        return false;
    }
    if (field.IsString())
    {
        return field.AsString() == wanted;
    }
    return field.Dump() == wanted;
}

} // namespace

CDriver::CDriver(const SDriverOptions& options) : _options(options)
{
    Platform::CDataFolder::Ensure(options.DataDir);
    Platform::CRandomSeeds::SetMaster(options.Seed);
    Platform::CDeviceClock::UseSteppedTime(Platform::CDeviceClock::UnixMs());
    Platform::SApplicationSettings settings;
    settings.Window.Headless = true;
    settings.Window.Width = options.Width;
    settings.Window.Height = options.Height;
    settings.Window.VSync = false;
    settings.Audio.UseDevice = false;
    _app = std::make_unique<Platform::CApplication>(settings);
    _app->Loop().SetDrawing(false);
    AddCommands();
}

CDriver::~CDriver() = default;

void CDriver::RunFrames(int count)
{
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < count && !_app->IsQuitRequested(); ++i)
    {
        auto start = Clock::now();
        Platform::CDeviceClock::Advance(std::chrono::microseconds(16'667));
        _app->Step(FrameSeconds);
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        (_app->Loop().IsDrawing() ? _frameMs : _cpuMs).push_back(ms);
        if (_app->Loop().IsDrawing())
        {
            const auto& stats = _app->Renderer().LastFrameStats();
            _drawCallsMax = std::max(_drawCallsMax, stats.DrawCalls);
            _trianglesMax = std::max(_trianglesMax, stats.Triangles);
        }
        ++_perfFrames;
    }
}

CJson CDriver::State() const
{
    CJson state = CJson::MakeObject();
    state.Set("ok", true);
    // The game's own fields (menus, connection, currencies, mission) join this as its features arrive.
    state.Set("mode", "Boot");
    state.Set("menus", CJson::MakeArray());
    state.Set("errors", Platform::CLog::ErrorCount());
    return state;
}

void CDriver::Pointer(Platform::SWindowEvent::EKind kind, Platform::vec2 at)
{
    // The same path as the mouse: the window's events, which the input system turns into touches.
    Platform::SWindowEvent event{kind};
    event.X = at.x;
    event.Y = at.y;
    _pointer = at;
    _app->Window().Events(event);
}

std::optional<Platform::vec2> CDriver::FindButton(const std::string& name) const
{
    for (const auto& element : _app->Ui().VisibleElements())
    {
        if (element.Kind == Platform::SUiElementInfo::EKind::Button && element.Name == name)
        {
            return Platform::vec2(element.Rect.x + element.Rect.z / 2, element.Rect.y + element.Rect.w / 2);
        }
    }
    return std::nullopt;
}

CJson CDriver::Ui() const
{
    CJson texts = CJson::MakeArray();
    CJson buttons = CJson::MakeArray();
    for (const auto& element : _app->Ui().VisibleElements())
    {
        CJson item = CJson::MakeObject();
        item.Set("name", element.Name);
        item.Set("text", element.Text);
        CJson rect = CJson::MakeArray();
        for (int i = 0; i < 4; ++i)
        {
            rect.PushBack(CJson(std::round(element.Rect[i])));
        }
        item.Set("rect", rect);
        if (element.Kind == Platform::SUiElementInfo::EKind::Text)
        {
            item.Set("clipped", element.Clipped);
            texts.PushBack(item);
        }
        else
        {
            item.Set("enabled", element.Enabled);
            buttons.PushBack(item);
        }
    }
    CJson answer = CJson::MakeObject();
    answer.Set("ok", true);
    answer.Set("texts", texts);
    answer.Set("buttons", buttons);
    return answer;
}

CJson CDriver::Perf()
{
    CJson perf = CJson::MakeObject();
    perf.Set("ok", true);
    perf.Set("frames", _perfFrames);
    perf.Set("cpuMsP50", Percentile(_cpuMs, 0.5));
    perf.Set("cpuMsP99", Percentile(_cpuMs, 0.99));
    perf.Set("frameMsP50", Percentile(_frameMs, 0.5));
    perf.Set("frameMsP99", Percentile(_frameMs, 0.99));
    std::uint64_t allocations = AllocationCount() - _perfAllocations;
    perf.Set("drawCallsMax", _drawCallsMax);
    perf.Set("trianglesMax", _trianglesMax);
    perf.Set("allocationsPerFrame", _perfFrames > 0 ? static_cast<double>(allocations) / _perfFrames : 0.0);
    perf.Set("rssMb", ResidentMegabytes());
    _cpuMs.clear();
    _frameMs.clear();
    _perfFrames = 0;
    _drawCallsMax = 0;
    _trianglesMax = 0;
    _perfAllocations = AllocationCount();
    return perf;
}

void CDriver::AddCommands()
{
    auto ok = []
    {
        CJson answer = CJson::MakeObject();
        answer.Set("ok", true);
        return answer;
    };
    _commands["wait"] = [this, ok](const std::vector<std::string>& args)
    {
        double seconds = args.empty() ? 0 : std::stod(args[0]);
        RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
        return ok();
    };
    _commands["state"] = [this](const std::vector<std::string>&) { return State(); };
    _commands["until"] = [this](const std::vector<std::string>& args)
    {
        if (args.size() < 2)
        {
            return Fail("until FIELD VALUE [SECONDS]");
        }
        double seconds = args.size() > 2 ? std::stod(args[2]) : 30.0;
        int frames = static_cast<int>(std::lround(seconds / FrameSeconds));
        for (int i = 0; i <= frames; ++i)
        {
            CJson state = State();
            if (const CJson* field = state.Find(args[0]); field && Matches(*field, args[1]))
            {
                return state;
            }
            RunFrames(1);
        }
        return Fail(Platform::Format("{0} did not become {1} within {2} s", args[0], args[1], seconds));
    };
    _commands["perf"] = [this](const std::vector<std::string>&) { return Perf(); };
    _commands["draw"] = [this, ok](const std::vector<std::string>& args)
    {
        if (args.empty() || (args[0] != "on" && args[0] != "off"))
        {
            return Fail("draw on|off");
        }
        _app->Loop().SetDrawing(args[0] == "on");
        return ok();
    };
    _commands["shot"] = [this, ok](const std::vector<std::string>& args)
    {
        if (args.empty())
        {
            return Fail("shot FILE");
        }
        // Time stands still between commands, so drawing the frame now shows the state the script reached.
        _app->Renderer().DrawFrame();
        _app->Renderer().SaveScreenshot(args[0]);
        return ok();
    };
    _commands["ui"] = [this](const std::vector<std::string>&) { return Ui(); };
    _commands["tap"] = [this, ok](const std::vector<std::string>& args)
    {
        Platform::vec2 at{};
        if (args.size() == 2)
        {
            at = {std::stof(args[0]), std::stof(args[1])};
        }
        else if (args.size() == 1)
        {
            auto found = FindButton(args[0]);
            if (!found)
            {
                return Fail("no visible button named " + args[0]);
            }
            at = *found;
        }
        else
        {
            return Fail("tap NAME or tap X Y");
        }
        Pointer(Platform::SWindowEvent::EKind::PointerDown, at);
        RunFrames(1);
        Pointer(Platform::SWindowEvent::EKind::PointerUp, at);
        RunFrames(1);
        return ok();
    };
    _commands["press"] = [this, ok](const std::vector<std::string>& args)
    {
        if (args.size() != 2)
        {
            return Fail("press X Y");
        }
        Pointer(Platform::SWindowEvent::EKind::PointerDown, {std::stof(args[0]), std::stof(args[1])});
        RunFrames(1);
        return ok();
    };
    _commands["move"] = [this, ok](const std::vector<std::string>& args)
    {
        if (args.size() != 2)
        {
            return Fail("move X Y");
        }
        Pointer(Platform::SWindowEvent::EKind::PointerMove, {std::stof(args[0]), std::stof(args[1])});
        RunFrames(1);
        return ok();
    };
    _commands["release"] = [this, ok](const std::vector<std::string>&)
    {
        Pointer(Platform::SWindowEvent::EKind::PointerUp, _pointer);
        RunFrames(1);
        return ok();
    };
    _commands["wheel"] = [this, ok](const std::vector<std::string>& args)
    {
        Platform::SWindowEvent event{Platform::SWindowEvent::EKind::Wheel};
        event.Wheel = args.empty() ? 1.0f : std::stof(args[0]);
        _app->Window().Events(event);
        RunFrames(1);
        return ok();
    };
    _commands["back"] = [this, ok](const std::vector<std::string>&)
    {
        _app->Window().Events(Platform::SWindowEvent{Platform::SWindowEvent::EKind::Back});
        RunFrames(1);
        return ok();
    };
    _commands["clock"] = [ok](const std::vector<std::string>& args)
    {
        double seconds = args.empty() ? 0 : std::stod(args[0]);
        Platform::CDeviceClock::Advance(std::chrono::microseconds(std::llround(seconds * 1e6)));
        return ok();
    };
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
    std::string line;
    while (std::getline(input, line))
    {
        CJson answer = Execute(line);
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
    // The end of input quits as closing the window would.
    _app->RequestQuit();
    RunFrames(1);
    return _allOk && Platform::CLog::ErrorCount() == 0 ? 0 : 1;
}

} // namespace MorvikDrive
