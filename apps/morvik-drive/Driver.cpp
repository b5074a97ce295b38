#include "Driver.h"

#include "CommandInput.h"
#include "Showcase.h"
#include "ShowcaseCommand.h"

#include "data/missions/MissionVariants.h"
#include "data/net/CipherSetting.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/ETutorialType.h"
#include "data/values/EValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "engine/events/RootEventBus.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/menus/IMenuManager.h"
#include "engine/menus/MenuSignals.h"
#include "engine/reset/ResetGameSignal.h"
#include "engine/reset/RestartGameHandler.h"
#include "game/composition/GameComposition.h"
#include "game/messages/AccountSignals.h"
#include "game/messages/EconomySignals.h"
#include "game/messages/GameplaySignals.h"
#include "game/messages/LoadingRequests.h"
#include "game/messages/LoadingSignals.h"
#include "game/messages/MenuSignals.h"
#include "game/messages/ServerSignals.h"
#include "game/messages/TutorialTargets.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/sync/HitsDispatcher.h"
#include "game/tutorial/ITutorialManager.h"
#include "game/tutorial/ITutorialProcess.h"
#include "game/ui/armory/parts/ArmoryPartsViewList.h"
#include "game/ui/armory/parts/WeaponPartListCard.h"
#include "game/ui/armory/parts/WeaponPartsPanel.h"
#include "game/ui/map/PlayMissionHandler.h"
#include "game/ui/popups/NotEnoughCurrencyMenu.h"
#include "game/ui/tutorial/TutorialShootHelperMenu.h"
#include "game/ui/tutorial/UiTutorialHand.h"
#include "platform/content/Yaml.h"
#include "platform/core/DeviceClock.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/core/WorkerLockstep.h"
#include "platform/device/DataFolder.h"
#include "platform/render/resources/RenderAssets.h"
#include "platform/tcp/NetworkLink.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/Selectable.h"
#include "platform/ui/events/UiEventSystem.h"
#include "server/LocalServer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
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

/// A field of `state` by its name, or by a dotted path into it ("mission.id").
const CJson* FindField(const CJson& state, const std::string& path)
{
    const CJson* field = &state;
    std::size_t start = 0;
    while (field && start <= path.size())
    {
        std::size_t dot = path.find('.', start);
        std::string key = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        field = field->IsObject() ? field->Find(key) : nullptr;
        if (dot == std::string::npos)
        {
            break;
        }
        start = dot + 1;
    }
    return field;
}

} // namespace

std::filesystem::path CDriver::RemoteConfigFile(const std::filesystem::path& dataFolder, const std::filesystem::path& content) const
{
    if (_options.Config.empty())
    {
        return content / "settings" / "remote_config.yaml";
    }
    // The server hands out the shipped configuration with the overrides over it.
    CJson values = CJson::MakeObject();
    const CJson shipped = Platform::LoadYamlFile((content / "settings" / "remote_config.yaml").string());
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
    {
        std::ifstream file(ClockFile());
        file >> stopped;
    }
    // Taken once: only a run that ends as it should leaves its time for the next.
    std::error_code ignored;
    std::filesystem::remove(ClockFile(), ignored);
    if (stopped > 0)
    {
        return stopped;
    }
    if (std::filesystem::exists(std::filesystem::path(_options.DataDir) / "server"))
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
}

void CDriver::StartGame()
{
    // Composed as the game composes itself, with its own server in this process.
    const std::filesystem::path folder = _options.DataDir;
    const auto content = Platform::CRenderAssets::DefaultContentFolder();
    LocalServer::SLocalServerOptions server;
    server.DataDir = folder / "server";
    std::filesystem::create_directories(server.DataDir);
    server.Key = ServerData::CCipherSetting::LoadOrCreate(folder, std::filesystem::exists(folder / "save.json"));
    server.RemoteConfigFile = RemoteConfigFile(folder, content);
    _serverOptions = server;
    _server = std::make_unique<LocalServer::CLocalServer>(server);
    _server->Start();
    // A restarted server listens where the game already knows to find it.
    _serverOptions.Port = _server->Port();
    _serverOptions.HttpPort = _server->HttpPort();
    Morvik::SProjectSettings project{folder, content, "127.0.0.1:" + std::to_string(_server->Port()),
                                     "http://127.0.0.1:" + std::to_string(_server->HttpPort())};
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
        auto start = Clock::now();
        Platform::CDeviceClock::Advance(std::chrono::microseconds(16'667));
        _app->Step(FrameSeconds);
        _probe->Listen();
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        AwaitWorkers();
        (_app->Loop().IsDrawing() ? _frameMs : _cpuMs).push_back(ms);
        if (_app->Loop().IsDrawing())
        {
            const auto& stats = _app->Renderer().LastFrameStats();
            _drawCallsMax = std::max(_drawCallsMax, stats.DrawCalls);
            _trianglesMax = std::max(_trianglesMax, stats.Triangles);
        }
        ++_perfFrames;
    }
    // Also when nothing ran: a command that runs no frame is still stopped.
    ThrowIfStopped();
}

CJson CDriver::State()
{
    CJson state = CJson::MakeObject();
    state.Set("ok", true);
    _probe->FillState(state);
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

CJson CDriver::Missions()
{
    auto* variants = _probe->Find<ServerData::CMissionVariants>();
    if (!variants)
    {
        return Fail("the mission scripts are not loaded yet");
    }
    CJson missions = CJson::MakeArray();
    for (auto id : variants->GetMissionIds())
    {
        for (auto variant : variants->GetVariantIdsForMissionOrEmpty(id))
        {
            CJson item = CJson::MakeObject();
            item.Set("id", Platform::EnumName(id));
            item.Set("variant", Platform::EnumName(variant));
            missions.PushBack(item);
        }
    }
    CJson answer = CJson::MakeObject();
    answer.Set("ok", true);
    answer.Set("missions", missions);
    return answer;
}

CJson CDriver::LoadMission(const std::string& idName, const std::string& variantName)
{
    auto id = Platform::EnumParse<ServerData::EMissionId>(idName);
    auto variant = Platform::EnumParse<ServerData::EMissionVariant>(variantName);
    auto* variants = _probe->Find<ServerData::CMissionVariants>();
    auto* bus = _probe->Find<OrvaneEngine::CRootEventBus>();
    if (!variants || !bus)
    {
        return Fail("the game has not booted far enough to load a mission");
    }
    if (!id || !variant ||
        std::ranges::find(variants->GetVariantIdsForMissionOrEmpty(*id), *variant) == variants->GetVariantIdsForMissionOrEmpty(*id).end())
    {
        return Fail("no mission script " + idName + " " + variantName);
    }
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    int started = _probe->MissionsStarted();
    bus->ProcessTask(Morvik::CLoadMissionByIdTask(ServerData::CMissionId(*id, *variant)));
    // Two minutes of the game's time is far more than any load takes; a load that never ends is a failure.
    for (int frame = 0; frame < static_cast<int>(120 / FrameSeconds); ++frame)
    {
        if (_probe->MissionsStarted() > started && _probe->TakesInput())
        {
            CJson answer = CJson::MakeObject();
            answer.Set("ok", true);
            answer.Set("loadMs", std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            return answer;
        }
        RunFrames(1);
    }
    if (_probe->MissionsStarted() > started)
    {
        return Fail("the mission " + idName + " " + variantName + " started, but input stayed locked by: " + _probe->InputLockNames());
    }
    return Fail("the mission " + idName + " " + variantName + " did not start within 120 s");
}

bool CDriver::AimAndShoot()
{
    if (!Aim())
    {
        return false;
    }
    Pointer(Platform::SWindowEvent::EKind::PointerUp, _pointer);
    RunFrames(1);
    _lastShotFrame = _perfFrames;
    return true;
}

namespace
{
/// The urgent ones first, then the enemies in sight, nearest the cross-hair first.
void SortByAimOrder(std::vector<STargetOnScreen>& targets, Platform::vec2 centre)
{
    std::sort(targets.begin(), targets.end(),
              [centre](const STargetOnScreen& a, const STargetOnScreen& b)
              {
                  if (a.Urgent != b.Urgent)
                  {
                      return a.Urgent;
                  }
                  if (a.Visible != b.Visible)
                  {
                      return a.Visible;
                  }
                  return glm::distance(Platform::vec2(a.X, a.Y), centre) < glm::distance(Platform::vec2(b.X, b.Y), centre);
              });
}
} // namespace

Platform::vec2 CDriver::FingerStart(Platform::vec2 centre, Platform::vec2 towards, bool besideButtons) const
{
    // A drag can only turn the view as far as the finger can travel on the glass, so it goes down on the side away
    // from the enemy, as a player's thumb does; never on a button, nor near the screen's edges.
    const Platform::vec2 start = glm::clamp(centre - (towards - centre), centre * 0.3f, centre * 1.7f);
    if (!besideButtons)
    {
        return OnAButton(start) ? centre : start;
    }
    // Off a button it keeps to the far side along the axis the view has further to turn, which the drag needs most.
    const bool acrossMost = std::abs(towards.x - centre.x) * centre.y >= std::abs(towards.y - centre.y) * centre.x;
    for (Platform::vec2 at : {start, acrossMost ? Platform::vec2(start.x, centre.y) : Platform::vec2(centre.x, start.y)})
    {
        if (!OnAButton(at))
        {
            return at;
        }
    }
    return centre;
}

bool CDriver::OnAButton(Platform::vec2 at) const
{
    return std::ranges::any_of(_app->Ui().VisibleElements(),
                               [at](const Platform::SUiElementInfo& element)
                               {
                                   return element.Kind == Platform::SUiElementInfo::EKind::Button && at.x >= element.Rect.x &&
                                          at.x <= element.Rect.x + element.Rect.z && at.y >= element.Rect.y &&
                                          at.y <= element.Rect.y + element.Rect.w;
                               });
}

bool CDriver::Aim(ETargetKind kind)
{
    const Platform::vec2 centre(static_cast<float>(_options.Width) / 2, static_cast<float>(_options.Height) / 2);
    auto targets = _probe->Targets(kind);
    if (targets.empty())
    {
        return false;
    }
    // After shots that killed nothing the next one is tried, since the one in the middle may stand behind something
    // the bullet cannot pass. The choice is made before the scope rises and kept while it zooms.
    SortByAimOrder(targets, centre);
    // While something must be stopped first (an explosive truck driving at the allies) nothing else is chosen.
    if (targets.front().Urgent)
    {
        std::erase_if(targets, [](const STargetOnScreen& target) { return !target.Urgent; });
    }
    // The next one is taken among those in sight while there are any: going round all of them would in time pick one
    // behind cover (or a tank's part that its turret hides) and shoot the wall in front of it while the others fire.
    const auto inSight =
        static_cast<std::size_t>(std::ranges::count_if(targets, [](const STargetOnScreen& target) { return target.Visible; }));
    STargetOnScreen tracked = targets[_missesInARow % (inSight > 0 ? inSight : targets.size())];
    // An index into the order would pick another enemy once the view has turned (the order is by distance from the
    // cross-hair), swinging between two on either side and never reaching either.
    if (!_lastAimOnTarget && _lastTrackedId)
    {
        auto same = std::ranges::find_if(targets, [this](const STargetOnScreen& target) { return target.Id == *_lastTrackedId; });
        if (same != targets.end())
        {
            tracked = *same;
        }
    }
    _lastTrackedId = tracked.Id;
    // An aim at one kind may have far to turn, to a helicopter at the edge of the view, so its finger keeps to the far
    // side beside a button; autoplay keeps the placement its missions are played with.
    Platform::vec2 finger = FingerStart(centre, Platform::vec2(tracked.X, tracked.Y), kind != ETargetKind::Any);
    // Holding the finger down raises the scope.
    Pointer(Platform::SWindowEvent::EKind::PointerDown, finger);
    // Right after a shot the scope is still up (it lowers 0.6 s after the finger leaves), so the next aim starts sooner.
    RunFrames(_perfFrames - _lastShotFrame < 36 ? 12 : 40);
    // The chosen enemy is followed as the view turns, until it falls; how fast it goes is read off its way so far.
    SAmbush ambush{tracked.World, _perfFrames};
    auto follow = [this, kind, &tracked, &ambush]() -> bool
    {
        for (const auto& target : _probe->Targets(kind))
        {
            if (target.Id == tracked.Id)
            {
                tracked = target;
                ambush.Track(tracked.World, _perfFrames);
                return true;
            }
        }
        return false;
    };
    // How far the view turns for a pixel of drag is the game's own, so the gain and direction are learnt as it goes.
    Platform::vec2 gain(0.3f);
    // How far the chosen enemy moved on its own during the last drag: one walking to cover is led by as much, or the
    // cross-hair trails behind him.
    Platform::vec2 drift(0.0f);
    _lastAimOnTarget = false;
    // An enemy behind cover is held in the cross-hair until it shows itself, for a while, rather than shooting the
    // wall in front of it.
    constexpr int aimSteps = 120;
    constexpr int waitForSightSteps = 60;
    int onTargetSteps = 0;
    int stuckSteps = 0;
    // While the rifle reloads its scope is down: the finger waits on the glass until the magazine is in and the scope
    // comes back up. Nothing is aimed meanwhile, nor is that time counted as waiting for sight.
    constexpr int reloadFrames = 600;
    int scopeDownFrames = 0;
    for (int step = 0; step < aimSteps + waitForSightSteps && follow(); ++step)
    {
        for (; !_probe->ScopeRaised() && scopeDownFrames < reloadFrames; scopeDownFrames += 6)
        {
            RunFrames(6);
        }
        if (!follow())
        {
            break;
        }
        // A truck driving at the allies crosses the view faster than the cross-hair follows it, so it is met on the
        // road ahead, on a still point of its way.
        const std::optional<Platform::vec3> waitAt = tracked.Urgent ? ambush.PointAhead(tracked.World) : std::nullopt;
        const std::optional<Platform::vec2> waitOnScreen = waitAt ? _probe->OnScreen(*waitAt) : std::nullopt;
        const Platform::vec2 aimedAt = waitOnScreen ? *waitOnScreen : Platform::vec2(tracked.X, tracked.Y);
        const Platform::vec2 offset = aimedAt - centre;
        if (tracked.Urgent && tracked.Visible && _probe->LineOfFireMeets(tracked.Id))
        {
            _lastAimOnTarget = true;
            break;
        }
        if (waitOnScreen && glm::length(offset) < 3.0f)
        {
            // Held there until the truck runs into the line of fire; one that has gone by is met further on.
            if (WaitForLineOfFire(tracked, ambush, *waitAt, follow))
            {
                _lastAimOnTarget = true;
                break;
            }
            continue;
        }
        if (glm::length(offset) < 3.0f)
        {
            _lastAimOnTarget = true;
            // Let go only once the cross-hair shows the enemy itself rather than the edge of the cover in front of it,
            // or one walking behind a post, as a careful player waits for the clear shot.
            if ((tracked.Visible && _probe->LineOfFireMeets(tracked.Id)) || ++onTargetSteps > waitForSightSteps)
            {
                break;
            }
        }
        else if (step >= aimSteps)
        {
            break;
        }
        const Platform::vec2 intended = offset + drift;
        const Platform::vec2 wanted = finger + intended * gain;
        const Platform::vec2 next = glm::clamp(wanted, Platform::vec2(1), centre * 2.0f - 1.0f);
        // A finger pressed against the edge of the glass turns the view no further that way: let go and take hold
        // again on the other side.
        const bool againstEdge = (next.x != wanted.x && std::abs(offset.x) >= 3.0f) || (next.y != wanted.y && std::abs(offset.y) >= 3.0f);
        stuckSteps = againstEdge ? stuckSteps + 1 : 0;
        if (stuckSteps > 8)
        {
            break;
        }
        const Platform::vec2 dragged = next - finger;
        // The view's answer is read off the still point of the world where the enemy stood, never off the enemy,
        // whose own walk would read as the view turning the wrong way and swing the aim to and fro.
        const Platform::vec3 still = waitOnScreen ? *waitAt : tracked.World;
        Pointer(Platform::SWindowEvent::EKind::PointerMove, next);
        finger = next;
        RunFrames(3);
        // The view follows the finger with some lag and goes on turning after it stops; a drag is judged once the view
        // has come to rest, or an overshoot still under way reads as the wrong direction.
        std::optional<Platform::vec2> stillNow = _probe->OnScreen(still);
        for (int settle = 0; settle < 20 && stillNow; ++settle)
        {
            const Platform::vec2 before = *stillNow;
            RunFrames(1);
            stillNow = _probe->OnScreen(still);
            if (stillNow && glm::distance(before, *stillNow) < 1.5f)
            {
                break;
            }
        }
        if (!stillNow || !follow())
        {
            break;
        }
        // A point on the road ahead stays where it is: nothing is led.
        drift = waitOnScreen ? Platform::vec2(0.0f) : Platform::vec2(tracked.X, tracked.Y) - *stillNow;
        // How far the still point moved for each pixel of drag, once the view came to rest, is the view's answer.
        const Platform::vec2 turned = offset - (*stillNow - centre);
        for (int axis = 0; axis < 2; ++axis)
        {
            // Only an axis the finger moved on, and that the view answered, tells how it answers.
            if (std::abs(dragged[axis]) < 1.0f || std::abs(turned[axis]) < 1.0f)
            {
                continue;
            }
            // Nor does an answer far off any the view gives: a view turned as far as it goes barely moves and would
            // teach a drag of thousands of pixels, and a wide swing sideways moves points far from the middle up or
            // down by itself, which would teach the wrong way up.
            const float answer = dragged[axis] / turned[axis];
            constexpr float leastGain = 0.05f;
            constexpr float mostGain = 3.0f;
            if (std::abs(answer) < leastGain || std::abs(answer) > mostGain)
            {
                continue;
            }
            gain[axis] = answer * gain[axis] < 0 ? answer : 0.5f * (gain[axis] + answer);
        }
    }
    return true;
}

void CDriver::SAmbush::Track(Platform::vec3 world, int frame)
{
    if (frame - SeenFrame >= 6)
    {
        Velocity = (world - Seen) / (static_cast<float>(frame - SeenFrame) * FrameSeconds);
        Seen = world;
        SeenFrame = frame;
    }
}

std::optional<Platform::vec3> CDriver::SAmbush::PointAhead(Platform::vec3 now)
{
    // A truck standing still, or nearly, is simply aimed at.
    constexpr float movingSpeed = 2.0f;
    if (glm::length(Velocity) < movingSpeed)
    {
        Point.reset();
        return std::nullopt;
    }
    // About the time the cross-hair takes to come round to a still point from where it is.
    constexpr float leadSeconds = 2.0f;
    if (!Point || glm::dot(*Point - now, Velocity) < 0.0f)
    {
        Point = now + Velocity * leadSeconds;
    }
    return Point;
}

bool CDriver::WaitForLineOfFire(STargetOnScreen& tracked, SAmbush& ambush, Platform::vec3 waitAt, const std::function<bool()>& follow)
{
    const int frames = static_cast<int>(4.0f / FrameSeconds);
    for (int frame = 0; frame < frames && follow(); ++frame)
    {
        if (_probe->LineOfFireMeets(tracked.Id))
        {
            return true;
        }
        // Gone by without meeting the line: the next point is taken further on.
        if (glm::dot(waitAt - tracked.World, ambush.Velocity) < -2.0f)
        {
            ambush.Point.reset();
            return false;
        }
        RunFrames(1);
    }
    return false;
}

void CDriver::Click(Platform::vec2 at)
{
    Pointer(Platform::SWindowEvent::EKind::PointerDown, at);
    RunFrames(1);
    Pointer(Platform::SWindowEvent::EKind::PointerUp, at);
    RunFrames(1);
}

bool CDriver::FollowTutorial()
{
    auto* menus = _probe->Find<OrvaneEngine::IMenuManager>();
    if (!menus)
    {
        return false;
    }
    auto opened = [menus](Morvik::EMenuId id) -> OrvaneEngine::IMenu*
    {
        if (!menus->IsMenuActive(static_cast<std::int32_t>(id)))
        {
            return nullptr;
        }
        auto& menu = menus->GetMenu(static_cast<std::int32_t>(id));
        return menu.State() == OrvaneEngine::EMenuState::Opened ? &menu : nullptr;
    };
    const Platform::vec2 centre(static_cast<float>(_options.Width) / 2, static_cast<float>(_options.Height) / 2);
    if (opened(Morvik::EMenuId::TutorialCommentator))
    {
        // The whole screen goes on: the first click completes the line, the next closes it.
        Click(centre);
        RunFrames(20);
        return true;
    }
    if (auto* helper = dynamic_cast<Morvik::CTutorialShootHelperMenu*>(opened(Morvik::EMenuId::TutorialShootHelper));
        helper && helper->WaitsForContinue())
    {
        Click(centre);
        RunFrames(20);
        return true;
    }
    return false;
}

namespace
{

std::string ObjectPath(const Platform::CObject& object)
{
    std::string path = object.Name();
    for (const Platform::CObject* parent = object.Parent(); parent; parent = parent->Parent())
    {
        path = parent->Name() + "/" + path;
    }
    return path;
}

} // namespace

bool CDriver::TouchReaches(const Platform::SUiElementInfo& element)
{
    // A finger at the control's centre presses the topmost thing there that the input locks let through: a dialog's
    // overlay hides the screen below it, and a menu still opening takes no touch at all.
    const Platform::vec2 centre(element.Rect.x + element.Rect.z / 2, element.Rect.y + element.Rect.w / 2);
    const auto hits = _app->Ui().Events().RaycastAll(Platform::vec2(centre.x, Platform::CCanvas::ScreenSize().y - centre.y));
    if (hits.empty() || !hits.front().Object)
    {
        return false;
    }
    const std::string hit = ObjectPath(*hits.front().Object);
    return hit == element.Path || hit.starts_with(element.Path + "/");
}

bool CDriver::PlayTakesATouch()
{
    const auto elements = _app->Ui().VisibleElements();
    return std::ranges::any_of(elements,
                               [this](const Platform::SUiElementInfo& element)
                               {
                                   return element.Kind == Platform::SUiElementInfo::EKind::Button && element.Enabled &&
                                          element.Name == "Play" && TouchReaches(element);
                               });
}

bool CDriver::ClickControlAt(const std::string& path)
{
    for (const auto& element : _app->Ui().VisibleElements())
    {
        if (element.Kind == Platform::SUiElementInfo::EKind::Button && element.Enabled &&
            (element.Path == path || element.Path.starts_with(path + "/")) && TouchReaches(element))
        {
            Click(Platform::vec2(element.Rect.x + element.Rect.z / 2, element.Rect.y + element.Rect.w / 2));
            RunFrames(30);
            return true;
        }
    }
    return false;
}

bool CDriver::ClickRectCentre(const Platform::CRectTransform& rect)
{
    const auto* canvas = rect.Object().GetComponentInParent<Platform::CCanvas>();
    if (!canvas || !rect.Object().ActiveInHierarchy())
    {
        return false;
    }
    const Platform::vec2 centre = rect.WorldRect().Center();
    const auto hits = _app->Ui().Events().RaycastAll(canvas->CanvasToScreen(centre));
    if (hits.empty() || !hits.front().Object)
    {
        return false;
    }
    // The topmost thing there, or the nearest of its parents that takes a click, must be the rect or lie inside it.
    const std::string path = ObjectPath(rect.Object());
    for (const Platform::CObject* object = hits.front().Object.Get(); object; object = object->Parent())
    {
        const auto selectables = object->GetComponents<Platform::CSelectable>();
        const auto pressable = std::ranges::find_if(
            selectables, [](const Platform::CSelectable* selectable)
            { return selectable->IsActiveAndEnabled() && dynamic_cast<const Platform::IPointerClickHandler*>(selectable); });
        if (pressable == selectables.end())
        {
            continue;
        }
        const std::string hit = ObjectPath(*object);
        if (!(*pressable)->IsInteractable() || (hit != path && !hit.starts_with(path + "/")))
        {
            return false;
        }
        Click(canvas->CanvasToWindow(centre));
        RunFrames(30);
        return true;
    }
    return false;
}

bool CDriver::FollowTutorialHand()
{
    auto* hand = _probe->FindInScenes<Morvik::CUiTutorialHand>();
    if (!hand || !hand->IsShown())
    {
        return false;
    }
    auto* target = dynamic_cast<Morvik::CTutorialRectTarget*>(hand->Target().get());
    if (!target)
    {
        return false;
    }
    try
    {
        const auto& rect = target->RectTransform();
        return ClickControlAt(ObjectPath(rect.Object())) || ClickRectCentre(rect);
    }
    catch (const Platform::CReferenceError&)
    {
        // The control went while the hand still pointed at it.
        return false;
    }
}

bool CDriver::ChooseRequiredPart()
{
    auto* handler = _probe->Find<Morvik::CPlayMissionHandler>();
    auto* panel = _probe->FindInScenes<Morvik::CWeaponPartsPanel>();
    if (!handler || handler->IsWeaponReady() || !panel || !panel->SelectedCard())
    {
        return false;
    }
    const auto remaining = panel->RemainingRequirements();
    if (remaining.empty() || std::find(remaining.begin(), remaining.end(), panel->SelectedCard()->Type()) != remaining.end())
    {
        return false;
    }
    auto* card = panel->PartsList().FindCard(remaining.front());
    return card && ClickControlAt(ObjectPath(card->Object()));
}

std::string CDriver::UpgradeInView(const Morvik::CNotEnoughCurrencyMenu* shortage) const
{
    std::string said;
    auto* panel = _probe->FindInScenes<Morvik::CWeaponPartsPanel>();
    if (const auto* card = panel ? panel->SelectedCard() : nullptr; card && card->Object().ActiveInHierarchy())
    {
        said = Platform::Format(" ({0} at level {1} of {2}", Platform::EnumName(card->Type()), card->Level(), card->MaxLevel());
        said += shortage ? Platform::Format(", short of {0} cash)", shortage->MissingCurrency()->Count()) : std::string(")");
    }
    return said;
}

bool CDriver::BuyRequiredUpgrade()
{
    auto* handler = _probe->Find<Morvik::CPlayMissionHandler>();
    if (!handler || handler->IsWeaponReady())
    {
        return false;
    }
    // The dialog that says the rifle is not ready leads to the armory through its own button. Short of cash for the
    // upgrade, a player takes a mission's pay for an advert while adverts play, or else tops up the missing amount
    // with gold while the gold lasts, or else goes to earn it in a mission of the map (the chapter's defend mission)
    // and comes back.
    auto* menus = _probe->Find<OrvaneEngine::IMenuManager>();
    auto* shortage = menus && menus->IsMenuActive(static_cast<std::int32_t>(Morvik::EMenuId::NotEnoughCurrency))
                         ? _probe->FindInScenes<Morvik::CNotEnoughCurrencyMenu>()
                         : nullptr;
    const bool adsPlay = _probe->AdsRefused() == _adsRefusedAtStart;
    // The menu's price is set when it opens.
    const bool goldSuffices = shortage && shortage->GetPrice()->Count() <= static_cast<int>(State().At("hard").AsInt());
    for (const char* wanted : {"/WeaponMissionNeededDialog/Panel/Buttons/GoToSlot/GoTo", "/NotEnoughCurrencyMenu/Card/Ads",
                               "/NotEnoughCurrencyMenu/Card/Buy", "/NotEnoughCurrencyMenu/Card/Mission", "/UpgradeSlot/UpgradeButton"})
    {
        const std::string_view path(wanted);
        if ((path.ends_with("/Ads") && !adsPlay) || (path.ends_with("/Buy") && !goldSuffices) ||
            (path.ends_with("/Mission") && (adsPlay || goldSuffices)))
        {
            continue;
        }
        for (const auto& element : _app->Ui().VisibleElements())
        {
            if (element.Kind == Platform::SUiElementInfo::EKind::Button && element.Enabled && element.Path.ends_with(wanted) &&
                TouchReaches(element))
            {
                Platform::LogInfo("advance: the rifle is not ready, pressed {}{}", element.Path, UpgradeInView(shortage));
                Click(Platform::vec2(element.Rect.x + element.Rect.z / 2, element.Rect.y + element.Rect.w / 2));
                RunFrames(60);
                return true;
            }
        }
    }
    return false;
}

bool CDriver::PressMapTab()
{
    for (const auto& element : _app->Ui().VisibleElements())
    {
        if (element.Kind == Platform::SUiElementInfo::EKind::Button && element.Enabled && element.Name == "Map" && TouchReaches(element))
        {
            Click(Platform::vec2(element.Rect.x + element.Rect.z / 2, element.Rect.y + element.Rect.w / 2));
            RunFrames(30);
            return true;
        }
    }
    return false;
}

bool CDriver::TutorialLetsTheViewAim()
{
    // The first mission's tutorial keeps a lock that lets touches reach only the game view and its two buttons.
    auto* tutorials = _probe->Find<Morvik::ITutorialManager>();
    auto* process = tutorials ? tutorials->CurrentProcess() : nullptr;
    return process && process->Type() == ServerData::ETutorialType::TutorialMission && tutorials->IsRunning();
}

bool CDriver::PlayStep(std::optional<int>& skipShownSince)
{
    // Longer than any kill camera's flight.
    constexpr float StuckKillCameraSeconds = 10.0f;
    // A kill camera whose bullet never arrives holds the slowed time with its skip button up; after a while a player
    // presses it, as every kill camera allows.
    if (auto skip = FindButton("SkipBulletTime"))
    {
        if (!skipShownSince)
        {
            skipShownSince = _perfFrames;
        }
        else if (static_cast<float>(_perfFrames - *skipShownSince) * FrameSeconds > StuckKillCameraSeconds)
        {
            Click(*skip);
            RunFrames(30);
            skipShownSince.reset();
            return false;
        }
    }
    else
    {
        skipShownSince.reset();
    }
    const auto targetsBefore = _probe->TargetCount();
    if (!AimAndShoot())
    {
        RunFrames(30);
        return false;
    }
    // The bolt is worked and a kill camera may fly.
    RunFrames(24);
    // A shot that left before the enemy was reached keeps it chosen: the next aim goes on turning towards it.
    // Turning to another one then would swing between two enemies far apart and never reach either.
    if (_probe->TargetCount() != targetsBefore)
    {
        _missesInARow = 0;
    }
    else if (_lastAimOnTarget)
    {
        ++_missesInARow;
    }
    return true;
}

CJson CDriver::Autoplay(std::optional<float> seconds)
{
    if (!_probe->InMission())
    {
        return Fail("autoplay: no mission is being played");
    }
    const int ended = _probe->MissionsEnded();
    int shots = 0;
    int idleFrames = 0;
    auto count = _probe->TargetCount();
    // Misses and the chosen enemy of an earlier mission say nothing about this one.
    _missesInARow = 0;
    _lastAimOnTarget = false;
    _lastTrackedId.reset();
    // Two minutes of the game's time without a kill, a new wave or the end is no progress.
    const int patience = static_cast<int>(120 / FrameSeconds);
    const int startFrame = _perfFrames;
    std::optional<int> skipShownSince;
    while (_probe->MissionsEnded() == ended)
    {
        if (seconds && static_cast<float>(_perfFrames - startFrame) * FrameSeconds >= *seconds)
        {
            CJson answer = CJson::MakeObject();
            answer.Set("ok", true);
            answer.Set("result", "Playing");
            answer.Set("shots", shots);
            return answer;
        }
        const int before = _perfFrames;
        if (FollowTutorial())
        {
            idleFrames += _perfFrames - before;
            continue;
        }
        if (PlayStep(skipShownSince))
        {
            ++shots;
        }
        idleFrames += _perfFrames - before;
        if (auto now = _probe->TargetCount(); now != count)
        {
            count = now;
            idleFrames = 0;
        }
        if (idleFrames > patience)
        {
            CJson answer = Fail(Platform::Format("autoplay: no progress for two minutes after {0} shots", shots));
            answer.Set("ui", Ui());
            answer.Set("state", State());
            return answer;
        }
    }
    CJson answer = CJson::MakeObject();
    answer.Set("ok", true);
    answer.Set("result", _probe->LastResult());
    answer.Set("shots", shots);
    return answer;
}

CJson CDriver::KillCamera(const std::string& file, bool lastFrame)
{
    if (!_probe->InMission())
    {
        return Fail("killcam: no mission is being played");
    }
    const int ended = _probe->MissionsEnded();
    // The camera is drawn a third of a second into its flight, once the bullet has left the rifle.
    constexpr int intoFlight = 20;
    int misses = 0;
    for (int shots = 0; shots < 100 && _probe->MissionsEnded() == ended;)
    {
        if (FollowTutorial())
        {
            continue;
        }
        if (!AimAndShoot())
        {
            // Twenty seconds with nothing to aim at: say what the screen shows rather than wait for ever.
            if (++misses > 40)
            {
                CJson answer = Fail("killcam: nothing to aim at for twenty seconds");
                answer.Set("state", State());
                return answer;
            }
            RunFrames(30);
            continue;
        }
        misses = 0;
        ++shots;
        for (int frame = 0; frame < 90; ++frame)
        {
            if (_probe->KillCameraFlying())
            {
                CJson view;
                if (lastFrame)
                {
                    // Every frame is drawn until the camera hands back, so the file holds the flight's last picture.
                    for (int drawn = 0; _probe->KillCameraFlying(); ++drawn)
                    {
                        if (drawn > 1200)
                        {
                            return Fail(
                                Platform::Format("killcam: the kill camera still flies after 20 s: {0}", _probe->KillCameraState()));
                        }
                        _app->Renderer().DrawFrame();
                        _app->Renderer().SaveScreenshot(file);
                        view = _probe->KillCameraView();
                        RunFrames(1);
                    }
                }
                else
                {
                    RunFrames(intoFlight);
                    _app->Renderer().DrawFrame();
                    _app->Renderer().SaveScreenshot(file);
                }
                CJson answer = CJson::MakeObject();
                answer.Set("ok", true);
                answer.Set("shots", shots);
                if (lastFrame)
                {
                    answer.Set("view", view);
                }
                return answer;
            }
            RunFrames(1);
        }
    }
    return Fail("killcam: the mission ended or a hundred shots went by without a kill camera");
}

namespace
{

/// The buttons that move a player on, most decisive first: consent, the choice of progress (a player who comes back
/// keeps this device's), the tutorial's hints, the result screen's claims, the end of an advert watched for its
/// reward, the way back into a mission paused by a stray touch, another try at a mission lost, the main menu's play.
/// An entry with a slash names the end of a control's path, any other a control's name. Anything else on screen is
/// left alone: an advert runs to its end rather than being closed.
const std::vector<std::string>& AdvanceButtons()
{
    static const std::vector<std::string> names = {
        "Accept",     "/UserMigrationDialog/Panel/Local/Use", "Ok",     "Got",  "Next",       "Claim", "Collect", "Continue",
        "AdContinue", "/PauseMenu/Footer/Card/Resume",        "Replay", "Play", "PlayButton", "Close", "Skip",
    };
    return names;
}

bool MenuOpen(const CJson& state, const std::string& menu)
{
    const CJson& menus = state.At("menus");
    for (std::size_t i = 0; i < menus.Size(); ++i)
    {
        if (menus.At(i).AsString() == menu)
        {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<std::string> CDriver::PressNextButton()
{
    const auto elements = _app->Ui().VisibleElements();
    for (const auto& wanted : AdvanceButtons())
    {
        for (const auto& element : elements)
        {
            const bool named = wanted.find('/') == std::string::npos ? element.Name == wanted : element.Path.ends_with(wanted);
            if (element.Kind == Platform::SUiElementInfo::EKind::Button && element.Enabled && named && TouchReaches(element))
            {
                const Platform::vec2 at(element.Rect.x + element.Rect.z / 2, element.Rect.y + element.Rect.w / 2);
                Pointer(Platform::SWindowEvent::EKind::PointerDown, at);
                RunFrames(2);
                Pointer(Platform::SWindowEvent::EKind::PointerUp, at);
                RunFrames(30);
                return element.Name;
            }
        }
    }
    return std::nullopt;
}

CJson CDriver::Advance(int count)
{
    const auto won = [this] { return static_cast<int>(State().At("missionsWon").AsInt()); };
    // The player's save is read during the boot: missions counted before it is are not the player's.
    for (int frames = 0; State().At("mode").AsString() == "Boot" && frames < static_cast<int>(120 / FrameSeconds); frames += 30)
    {
        RunFrames(30);
    }
    const int goal = won() + count;
    // Two minutes of the game's time in which nothing on screen changes is no progress; so is a game that keeps
    // logging errors as it is pressed on (a play button that fails each time).
    const int patience = static_cast<int>(120 / FrameSeconds);
    constexpr int errorPatience = 5;
    const int errorsBefore = Platform::CLog::ErrorCount();
    _adsRefusedAtStart = _probe->AdsRefused();
    constexpr int maxRetries = 3;
    int losses = 0;
    int replaysPressed = 0;
    int idleFrames = 0;
    std::string last;
    // In a mission the state changes every frame (the enemies move), so progress there is a kill or the end.
    int missionIdleFrames = 0;
    auto missionTargets = _probe->TargetCount();
    int missionsEnded = _probe->MissionsEnded();
    std::string playing;
    int playStart = _perfFrames;
    int missionsStarted = -1;
    std::optional<int> skipShownSince;
    while (true)
    {
        CJson state = State();
        if (_probe->InMission() && _probe->MissionsStarted() != missionsStarted)
        {
            missionsStarted = _probe->MissionsStarted();
            replaysPressed = 0;
            _missesInARow = 0;
            _lastAimOnTarget = false;
            _lastTrackedId.reset();
            const CJson& mission = state.At("mission");
            playing = mission.At("id").AsString() + " " + mission.At("variant").AsString();
            playStart = _perfFrames;
        }
        if (_probe->MissionsEnded() != missionsEnded)
        {
            missionsEnded = _probe->MissionsEnded();
            Platform::LogInfo("advance: {} ended in {} after {:.0f} s of play", playing, _probe->LastResult(),
                              static_cast<float>(_perfFrames - playStart) * FrameSeconds);
            playing.clear();
            // A mission lost again and again is no progress: the same one is tried again a few times, as a player would.
            losses = _probe->LastResult() == "Failed" ? losses + 1 : 0;
            if (losses > maxRetries)
            {
                CJson answer = Fail(Platform::Format("advance: a mission was lost {0} times in a row", losses));
                answer.Set("state", State());
                return answer;
            }
        }
        const bool onMainMenu = state.At("mode").AsString() == "MainMenu" && state.At("menus").Size() == 0;
        // The map is the main menu's tab with the play button.
        const bool onMap = onMainMenu && FindButton("Play").has_value();
        // Ended only once the player could press play: a touch during the map's tutorial scroll does nothing.
        if (state.At("missionsWon").AsInt() >= goal && onMap && PlayTakesATouch())
        {
            break;
        }
        const int before = _perfFrames;
        if (FollowTutorial() || ChooseRequiredPart() || FollowTutorialHand())
        {
            // Clicked on through a tutorial's line or hint, or pressed what its hand points at.
        }
        else if (BuyRequiredUpgrade())
        {
            // The rifle needed a better part for the mission, and the armory was opened on it.
        }
        else if (state.At("energy").AsInt() <= 0 && (onMap || MenuOpen(state, "NotEnoughEnergy")))
        {
            // Energy refills with time; a player would come back later, to the map or to another try at a mission.
            Platform::LogInfo("advance: out of energy, the clock moves on 30 minutes");
            Platform::CDeviceClock::Advance(std::chrono::minutes(30));
            RunFrames(30);
        }
        else if (auto pressed = PressNextButton())
        {
            // Pressed: the screen moves on by itself. Another try that never starts the mission moves nothing on.
            if (*pressed == "Replay" && ++replaysPressed > maxRetries)
            {
                CJson answer = Fail(Platform::Format("advance: another try was pressed {0} times and no mission started", replaysPressed));
                answer.Set("ui", Ui());
                answer.Set("state", State());
                return answer;
            }
        }
        else if (onMainMenu && !onMap && PressMapTab())
        {
            // Left on another tab of the main menu (the armory after a new rifle came), a player goes back to the map.
        }
        else if (_probe->InMission() && (_probe->TakesInput() || TutorialLetsTheViewAim()))
        {
            // The mission is played as autoplay plays it.
            PlayStep(skipShownSince);
        }
        else
        {
            RunFrames(30);
        }
        idleFrames += _perfFrames - before;
        std::string now = State().Dump();
        if (now != last)
        {
            last = std::move(now);
            idleFrames = 0;
        }
        if (const auto targets = _probe->TargetCount(); _probe->InMission() && targets == missionTargets)
        {
            missionIdleFrames += _perfFrames - before;
        }
        else
        {
            missionTargets = targets;
            missionIdleFrames = 0;
        }
        const bool failing = Platform::CLog::ErrorCount() - errorsBefore >= errorPatience;
        if (missionIdleFrames > patience)
        {
            CJson answer = Fail(Platform::Format("advance: no kill for two minutes in {0}", playing));
            answer.Set("ui", Ui());
            answer.Set("state", State());
            return answer;
        }
        if (idleFrames > patience || failing)
        {
            CJson answer = Fail(Platform::Format(failing ? "advance: the game keeps logging errors after {0} of {1} missions"
                                                         : "advance: no progress for two minutes after {0} of {1} missions",
                                                 won() - (goal - count), count));
            answer.Set("ui", Ui());
            answer.Set("state", State());
            return answer;
        }
    }
    CJson answer = CJson::MakeObject();
    answer.Set("ok", true);
    answer.Set("missionsWon", won());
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

namespace
{
std::optional<ServerData::EValueEntity> ParseEntity(const std::string& text)
{
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    {
        return static_cast<ServerData::EValueEntity>(std::stoi(text));
    }
    return Platform::EnumParse<ServerData::EValueEntity>(text);
}

bool IsConsumable(ServerData::EValueEntity id)
{
    const int number = static_cast<int>(id);
    return number >= static_cast<int>(ServerData::EValueEntity::HardCurrency) && number < static_cast<int>(ServerData::EValueEntity::NoAds);
}
} // namespace

CJson CDriver::Skip(int count)
{
    auto* user = _probe->Find<Morvik::CUser>();
    if (!user)
    {
        return Fail("skip: the player is not loaded yet");
    }
    // Booked as a save from further on would have them: won, without their rewards, and saved when the game quits.
    auto& campaign = user->PlayModes().GetCampaign();
    for (int i = 0; i < count; ++i)
    {
        auto chapter = campaign.GetLastUnlockedChapter();
        auto mission = chapter ? chapter->GetLastUnlockedCampaignMission() : nullptr;
        if (!mission)
        {
            return Fail("skip: no campaign mission is left to skip");
        }
        campaign.CompleteMission(chapter->Id(), mission->Type(), mission->Index());
    }
    RunFrames(1);
    CJson answer = CJson::MakeObject();
    answer.Set("ok", true);
    answer.Set("missionsWon", State().At("missionsWon"));
    return answer;
}

CJson CDriver::Grant(const std::string& entityName, int count)
{
    using ServerData::EEntityModificationSource;
    auto id = ParseEntity(entityName);
    if (!id || *id == ServerData::EValueEntity::None)
    {
        return Fail("grant: no value entity named " + entityName);
    }
    auto* bus = _probe->Find<OrvaneEngine::CRootEventBus>();
    auto* user = _probe->Find<Morvik::CUser>();
    if (!bus || !user)
    {
        return Fail("grant: the player is not loaded yet");
    }
    const bool consumable = IsConsumable(*id);
    std::shared_ptr<ServerData::IValueEntity> entity;
    if (consumable)
    {
        // Taking away stops at nothing left: the player model books whatever spend it is sent.
        const int owned = user->OwnedValueEntities().GetConsumable(*id)->Count();
        if (count < 0)
        {
            count = -std::min(-count, std::max(owned, 0));
        }
        entity = ServerData::CConsumableValueEntity::CreateNew(*id, std::abs(count));
    }
    else
    {
        entity = ServerData::CTagValueEntity::CreateNew(*id);
    }
    if (count > 0)
    {
        bus->Send(Morvik::CEntitiesGainedSignal(EEntityModificationSource::Test, "driver", entity));
    }
    else if (count < 0)
    {
        bus->Send(Morvik::CEntitiesSpendSignal(EEntityModificationSource::Test, "driver", {entity}));
    }
    RunFrames(1);
    CJson answer = CJson::MakeObject();
    answer.Set("ok", true);
    answer.Set("entity", Platform::EnumName(*id));
    if (consumable)
    {
        answer.Set("owned", user->OwnedValueEntities().GetConsumable(*id)->Count());
    }
    else
    {
        answer.Set("owned", user->OwnedValueEntities().HaveEntity(*entity));
    }
    return answer;
}

CJson CDriver::Monkey(double seconds)
{
    // Its own stream of the run's seed, so the same seed and script repeat the same presses; a later call goes on
    // along the stream rather than pressing the same places again.
    if (!_monkeyRandom)
    {
        _monkeyRandom.emplace(_options.Seed ^ 0x6d6f6e6b6579ull);
    }
    Platform::CRandomSource& random = *_monkeyRandom;
    const int frames = static_cast<int>(std::lround(seconds / FrameSeconds));
    const auto width = static_cast<float>(_options.Width);
    const auto height = static_cast<float>(_options.Height);
    auto anywhere = [&] { return Platform::vec2(random.Range(0.0f, width - 1), random.Range(0.0f, height - 1)); };
    int taps = 0;
    int drags = 0;
    int backs = 0;
    int frame = 0;
    while (frame < frames)
    {
        const int roll = random.Next(100);
        if (roll < 70)
        {
            const Platform::vec2 at = anywhere();
            Pointer(Platform::SWindowEvent::EKind::PointerDown, at);
            RunFrames(1);
            Pointer(Platform::SWindowEvent::EKind::PointerUp, at);
            RunFrames(1);
            frame += 2;
            ++taps;
        }
        else if (roll < 92)
        {
            const Platform::vec2 from = anywhere();
            const Platform::vec2 to = anywhere();
            const int steps = random.Range(4, 12);
            Pointer(Platform::SWindowEvent::EKind::PointerDown, from);
            RunFrames(1);
            for (int step = 1; step <= steps; ++step)
            {
                const float t = static_cast<float>(step) / static_cast<float>(steps);
                Pointer(Platform::SWindowEvent::EKind::PointerMove, from + (to - from) * t);
                RunFrames(1);
            }
            Pointer(Platform::SWindowEvent::EKind::PointerUp, to);
            RunFrames(1);
            frame += steps + 2;
            ++drags;
        }
        else
        {
            _app->Window().Events(Platform::SWindowEvent{Platform::SWindowEvent::EKind::Back});
            RunFrames(1);
            frame += 1;
            ++backs;
        }
        // A pause between presses: several a second, as an impatient thumb.
        const int pause = random.Range(3, 10);
        RunFrames(pause);
        frame += pause;
    }
    CJson answer = CJson::MakeObject();
    answer.Set("ok", true);
    answer.Set("taps", taps);
    answer.Set("drags", drags);
    answer.Set("backs", backs);
    answer.Set("mode", _probe->Mode());
    return answer;
}

CJson CDriver::Counts()
{
    CJson answer = CJson::MakeObject();
    answer.Set("ok", true);
    const auto countTree = [](const auto& self, const Platform::CObject& object) -> int
    {
        int count = 1;
        for (const Platform::CObject* child : object.Children())
        {
            count += self(self, *child);
        }
        return count;
    };
    int roots = 0;
    int objects = 0;
    for (Platform::CObject* root : _probe->SceneRoots())
    {
        ++roots;
        objects += countTree(countTree, *root);
    }
    answer.Set("roots", roots);
    answer.Set("objects", objects);
    answer.Set("scenes", static_cast<int>(OrvaneEngine::CEngineHost::Current().Scenes().Scenes().size()));
    if (auto* bus = _probe->Find<OrvaneEngine::CRootEventBus>())
    {
        // The signals that every boot subscribes to afresh: a count that grows from one restart to the next is a leak.
        CJson subscribers = CJson::MakeObject();
        const auto count = [&subscribers, bus]<class T>(const char* name)
        { subscribers.Set(name, static_cast<int>(bus->SubscriberCount(typeid(T)))); };
        count.operator()<OrvaneEngine::CResetGameSignal>("ResetGame");
        count.operator()<Morvik::CGameModeLoadedSignal>("GameModeLoaded");
        count.operator()<Morvik::CGameModeActivatedSignal>("GameModeActivated");
        count.operator()<Morvik::CGameTimeTickSignal>("GameTimeTick");
        count.operator()<Morvik::CRemoteConfigFetchedSignal>("RemoteConfigFetched");
        count.operator()<Morvik::CServerTimeMidnightSignal>("ServerTimeMidnight");
        count.operator()<Morvik::CUserSetSignal>("UserSet");
        count.operator()<Morvik::CUserAuthCompletedSignal>("UserAuthCompleted");
        count.operator()<Morvik::CApplicationPauseSignal>("ApplicationPause");
        count.operator()<OrvaneEngine::CMenuCloseEndSignal>("MenuCloseEnd");
        count.operator()<Morvik::CCloseMenuSignal>("CloseMenu");
        answer.Set("subscribers", subscribers);
    }
    answer.Set("rssMb", ResidentMegabytes());
    return answer;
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
            if (const CJson* field = FindField(state, args[0]); field && Matches(*field, args[1]))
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
    _commands["autoplay"] = [this](const std::vector<std::string>&) { return Autoplay(); };
    _commands["play"] = [this](const std::vector<std::string>& args)
    { return args.empty() ? Fail("play: how many seconds?") : Autoplay(std::stof(args[0])); };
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
        static const std::map<std::string, ETargetKind> kinds{{"pilot", ETargetKind::Pilot}, {"keydrone", ETargetKind::KeyDrone}};
        const auto kind = args.empty() ? kinds.end() : kinds.find(args[0]);
        if (args.size() > 1 || (!args.empty() && kind == kinds.end()))
        {
            return Fail("aim [pilot|keydrone]");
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
    _commands["server"] = [this, ok](const std::vector<std::string>& args)
    {
        if (args.empty() || (args[0] != "stop" && args[0] != "start"))
        {
            return Fail("server stop|start");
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
    _commands["monkey"] = [this](const std::vector<std::string>& args) { return Monkey(args.empty() ? 10.0 : std::stod(args[0])); };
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
    Platform::CDataFolder::WriteFileAtomically(ClockFile(), std::to_string(Platform::CDeviceClock::UnixMs()));
    return _allOk && Platform::CLog::ErrorCount() == 0 ? 0 : 1;
}

} // namespace MorvikDrive
