// The commands a script line names, each with what it answers.

#include "Driver.h"

#include "platform/core/DeviceClock.h"
#include "platform/core/text/Format.h"
#include "platform/tcp/NetworkLink.h"
#include "engine/events/RootEventBus.h"
#include "engine/reset/RestartGameHandler.h"
#include "game/messages/ui/MenuSignals.h"
#include "DriverParts.h"
#include "ShowcaseCommand.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <system_error>

namespace MorvikDrive
{

using Platform::CJson;

namespace
{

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

/// The entry of a list at a step of a dotted path, when the step is a number within the list.
const CJson* FindEntry(const CJson& list, const std::string& step)
{
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), index);
    if (step.empty() || error != std::errc() || end != step.data() + step.size() || index >= list.AsArray().size())
    {
        return nullptr;
    }
    return &list.AsArray()[index];
}

/// A field of `state` by its name, or by a dotted path into it ("mission.id"); a number steps into a list by its
/// place, counted from 0 ("menusSeen.0" is the first menu opened).
const CJson* FindField(const CJson& state, const std::string& path)
{
    const CJson* field = &state;
    std::size_t start = 0;
    while (field && start <= path.size())
    {
        std::size_t dot = path.find('.', start);
        std::string key = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (field->IsObject())
        {
            field = field->Find(key);
        }
        else
        {
            field = field->IsArray() ? FindEntry(*field, key) : nullptr;
        }
        if (dot == std::string::npos)
        {
            break;
        }
        start = dot + 1;
    }
    return field;
}

} // namespace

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
    _commands["restart"] = [this, ok](const std::vector<std::string>&)
    {
        auto* handler = _probe->Find<OrvaneEngine::IRestartGameHandler>();
        if (!handler)
        {
            return Fail("no restart handler");
        }
        handler->RestartGame(nullptr);
        return ok();
    };
    _commands["counts"] = [this](const std::vector<std::string>&) { return Counts(); };
    // What a touch would press is worked out only where it is asked for: a raycast a button every frame made
    // `until` three times as costly, and `advance` reads the state at every step.
    _commands["state"] = [this](const std::vector<std::string>&)
    {
        CJson state = State();
        state.Set("touchable", TouchableButtons());
        return state;
    };
    _commands["until"] = [this](const std::vector<std::string>& args)
    {
        if (args.size() < 2)
        {
            return Fail("until FIELD VALUE [SECONDS]");
        }
        double seconds = args.size() > 2 ? std::stod(args[2]) : 30.0;
        int frames = static_cast<int>(std::lround(seconds / FrameSeconds));
        // "!VALUE" waits until the field neither equals nor contains the value (or is absent).
        const bool negated = args[1].size() > 1 && args[1][0] == '!';
        const std::string wanted = negated ? args[1].substr(1) : args[1];
        for (int i = 0; i <= frames; ++i)
        {
            CJson state = State();
            if (args[0] == "touchable")
            {
                state.Set("touchable", TouchableButtons());
            }
            const CJson* field = FindField(state, args[0]);
            if ((field && Matches(*field, wanted)) != negated)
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
        // One frame in N loads and keeps all that a screen draws, for a tenth of the software renderer's time at
        // N = 10: long plays measure memory that way.
        int every = -1;
        if (!args.empty())
        {
            every = args[0] == "on" ? 1 : args[0] == "off" ? 0 : Platform::ParseInt32(args[0]).value_or(-1);
        }
        if (every < 0)
        {
            return Fail("draw on|off|N");
        }
        _drawEvery = every;
        _framesSinceDraw = 0;
        _drawnSinceRaster = 0;
        _app->Loop().SetDrawing(every > 0);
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
    _commands["autoplay"] = [this](const std::vector<std::string>& args)
    {
        if (args.empty())
        {
            return Autoplay();
        }
        if (args.size() != 1 || args[0] != "win")
        {
            return Fail("autoplay [win]");
        }
        // A script that must win says so, so that a lost mission fails it instead of passing unnoticed.
        CJson answer = Autoplay();
        if (answer.GetBool("ok", false) && answer.GetString("result", "") != "Success")
        {
            CJson lost = Fail("autoplay win: the mission ended " + answer.GetString("result", ""));
            lost.Set("shots", answer.At("shots"));
            return lost;
        }
        return answer;
    };
    _commands["play"] = [this](const std::vector<std::string>& args)
    {
        if (args.size() == 3 && args[1] == "until")
        {
            return Autoplay(std::stof(args[0]), args[2]);
        }
        return args.size() != 1 ? Fail("play SECONDS [until NAME]") : Autoplay(std::stof(args[0]));
    };
    _commands["showcase"] = [this](const std::vector<std::string>& args) { return ShowcaseCommand(*_app, _showcase, args); };
    _commands["quality"] = [this](const std::vector<std::string>& args) { return QualityCommand(*_probe, args); };
    _commands["killcam"] = [this](const std::vector<std::string>& args)
    {
        if (args.size() == 1 || (args.size() == 2 && args[1] == "end"))
        {
            return KillCamera(args[0], args.size() == 2);
        }
        return Fail("killcam FILE [end]");
    };
    _commands["advance"] = [this](const std::vector<std::string>& args) { return Advance(args.empty() ? 1 : std::stoi(args[0])); };
    _commands["aim"] = [this](const std::vector<std::string>& args)
    {
        if (!_probe->InMission())
        {
            return Fail("aim: no mission is being played");
        }
        static const std::map<std::string, ETargetKind> kinds{{"pilot", ETargetKind::Pilot},       {"driver", ETargetKind::Driver},
                                                              {"keydrone", ETargetKind::KeyDrone}, {"enemy", ETargetKind::Enemy},
                                                              {"rope", ETargetKind::Rope},         {"barrel", ETargetKind::Barrel},
                                                              {"head", ETargetKind::Head}};
        const auto kind = args.empty() ? kinds.end() : kinds.find(args[0]);
        if (args.size() > 1 || (!args.empty() && kind == kinds.end()))
        {
            return Fail("aim [pilot|driver|keydrone|enemy|rope|barrel|head]");
        }
        CJson answer = CJson::MakeObject();
        answer.Set("ok", true);
        answer.Set("aimed", Aim(kind == kinds.end() ? ETargetKind::Any : kind->second));
        // Whether the cross-hair came to rest on it, rather than the drag running out first, and whether the line of
        // fire meets it there rather than something in front.
        answer.Set("onTarget", _lastAimOnTarget);
        answer.Set("clear", _lastAimOnTarget && _lastTrackedId && _probe->LineOfFireMeets(*_lastTrackedId));
        return answer;
    };
    _commands["missions"] = [this](const std::vector<std::string>&) { return Missions(); };
    _commands["mission"] = [this](const std::vector<std::string>& args)
    {
        if (args.size() != 2)
        {
            return Fail("mission ID VARIANT");
        }
        return LoadMission(args[0], args[1]);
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
    // `press X Y` and `move X Y`: one pointer event at a point, then a frame.
    auto pointerAt = [this, ok](Platform::SWindowEvent::EKind kind, std::string usage)
    {
        return [this, ok, kind, usage](const std::vector<std::string>& args)
        {
            if (args.size() != 2)
            {
                return Fail(usage);
            }
            Pointer(kind, {std::stof(args[0]), std::stof(args[1])});
            RunFrames(1);
            return ok();
        };
    };
    _commands["press"] = pointerAt(Platform::SWindowEvent::EKind::PointerDown, "press X Y");
    _commands["move"] = pointerAt(Platform::SWindowEvent::EKind::PointerMove, "move X Y");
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
    _commands["server"] = [this, ok](const std::vector<std::string>& args)
    {
        if (args.empty() || (args[0] != "stop" && args[0] != "start"))
        {
            return Fail("server stop|start");
        }
        if (auto refusal = ServerFaultRefusal())
        {
            return Fail("server " + args[0] + ": " + *refusal);
        }
        if (args[0] == "stop")
        {
            _server->Stop();
        }
        else
        {
            RestartServer();
        }
        RunFrames(1);
        return ok();
    };
    _commands["network"] = [this, ok](const std::vector<std::string>& args)
    {
        if (args.empty() || (args[0] != "off" && args[0] != "on"))
        {
            return Fail("network off|on");
        }
        Platform::CNetworkLink::SetUp(args[0] == "on");
        RunFrames(1);
        return ok();
    };
    _commands["grant"] = [this](const std::vector<std::string>& args)
    {
        if (args.size() != 2)
        {
            return Fail("grant ENTITY COUNT");
        }
        return Grant(args[0], std::stoi(args[1]));
    };
    _commands["skip"] = [this](const std::vector<std::string>& args)
    {
        if (args.size() != 1)
        {
            return Fail("skip COUNT");
        }
        return Skip(std::stoi(args[0]));
    };
    // A menu that only a later feature opens (the league tutorial's) is opened so, as the game's own code asks for it.
    // The explanation menu is asked for with the hint it explains: `open ExplanationMenu HeadshotMania`.
    _commands["open"] = [this, ok](const std::vector<std::string>& args)
    {
        const auto id = !args.empty() && args.size() <= 2 ? Platform::EnumParse<Morvik::EMenuId>(args[0]) : std::nullopt;
        const auto hint = args.size() == 2 ? Platform::EnumParse<Morvik::EHintType>(args[1]) : std::nullopt;
        auto* bus = _probe->Find<OrvaneEngine::CRootEventBus>();
        if (!id || !bus || (args.size() == 2 && (!hint || *id != Morvik::EMenuId::ExplanationMenu)))
        {
            return Fail(id && !bus ? "open: the game is not loaded yet" : "open MENU (a menu's name), or open ExplanationMenu HINT");
        }
        if (*id == Morvik::EMenuId::LuckyWheelMenu)
        {
            return OpenLuckyWheel();
        }
        if (hint)
        {
            bus->Send(Morvik::COpenExplanationMenuSignal(*hint));
            RunFrames(1);
            return ok();
        }
        bus->Send(Morvik::COpenMenuSignal(*id, false));
        RunFrames(1);
        return ok();
    };
    _commands["monkey"] = [this](const std::vector<std::string>& args) { return Monkey(args.empty() ? 10.0 : std::stod(args[0])); };
    _commands["clock"] = [this, ok](const std::vector<std::string>& args)
    {
        double seconds = args.empty() ? 0 : std::stod(args[0]);
        // Both clocks move or neither does: the device clock moved alone would put the game ahead of its server.
        if (auto refusal = _separateServer ? _separateServer->ClockRefusal() : std::nullopt)
        {
            return Fail("clock: " + *refusal);
        }
        Platform::CDeviceClock::Advance(std::chrono::microseconds(std::llround(seconds * 1e6)));
        if (_separateServer)
        {
            _separateServer->FollowClock(true);
        }
        return ok();
    };
}

} // namespace MorvikDrive
