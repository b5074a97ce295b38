// Missions: the list, loading one, and autoplay, which plays one to its end as a player would.

#include "Driver.h"

#include "platform/core/text/Format.h"
#include "engine/events/RootEventBus.h"
#include "data/missions/MissionVariants.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/ui/map/PlayMissionHandler.h"
#include "DriverParts.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <string>

namespace MorvikDrive
{

using Platform::CJson;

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

CJson CDriver::OpenLuckyWheel()
{
    // The wheel spins for the mission about to start and then starts it: only the map has one to give it.
    auto* play = _probe->Mode() == "MainMenu" ? _probe->Find<Morvik::CPlayMissionHandler>() : nullptr;
    auto* bus = _probe->Find<OrvaneEngine::CRootEventBus>();
    if (!play || !bus)
    {
        return Fail("open LuckyWheelMenu: the wheel opens only on the main menu, for the next campaign mission (now " + _probe->Mode() +
                    ")");
    }
    Morvik::SMissionPlayData mission;
    try
    {
        mission = play->GetPlayData();
    }
    catch (const std::exception& failure)
    {
        return Fail(std::string("open LuckyWheelMenu: ") + failure.what());
    }
    bus->Send(Morvik::COpenLuckyWheelMenuSignal(mission));
    RunFrames(1);
    CJson answer = CJson::MakeObject();
    answer.Set("ok", true);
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
            skipShownSince = _frames;
        }
        else if (static_cast<float>(_frames - *skipShownSince) * FrameSeconds > StuckKillCameraSeconds)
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

CJson CDriver::Autoplay(std::optional<float> seconds, std::optional<std::string> until)
{
    if (!_probe->InMission())
    {
        return Fail("autoplay: no mission is being played");
    }
    // A mission already over answers how it ended: a finger playing on would press the result screen's buttons.
    if (_probe->MissionOver())
    {
        CJson answer = CJson::MakeObject();
        answer.Set("ok", true);
        answer.Set("result", _probe->LastResult());
        answer.Set("shots", 0);
        return answer;
    }
    const int ended = _probe->MissionsEnded();
    int shots = 0;
    int idleFrames = 0;
    auto count = _probe->TargetCount();
    // Misses and the chosen enemy of an earlier mission say nothing about this one.
    _missesInARow = 0;
    _lastAimOnTarget = false;
    _aimsShortInARow = 0;
    _lastTrackedId.reset();
    // Two minutes of the game's time without a kill, a new wave or the end is no progress.
    const int patience = static_cast<int>(120 / FrameSeconds);
    const int startFrame = _frames;
    std::optional<int> skipShownSince;
    while (_probe->MissionsEnded() == ended)
    {
        // Play stops once the screen shows the element asked for, touchable or not, and fails when it never does.
        if (until && std::ranges::any_of(_app->Ui().VisibleElements(),
                                         [&until](const Platform::SUiElementInfo& element) { return element.Name == *until; }))
        {
            CJson answer = CJson::MakeObject();
            answer.Set("ok", true);
            answer.Set("result", "Playing");
            answer.Set("shots", shots);
            answer.Set("seconds", static_cast<double>(_frames - startFrame) * FrameSeconds);
            return answer;
        }
        if (seconds && static_cast<float>(_frames - startFrame) * FrameSeconds >= *seconds)
        {
            if (until)
            {
                return Fail(Platform::Format("play: {0} did not show within {1} s", *until, *seconds));
            }
            CJson answer = CJson::MakeObject();
            answer.Set("ok", true);
            answer.Set("result", "Playing");
            answer.Set("shots", shots);
            return answer;
        }
        const int before = _frames;
        if (FollowTutorial())
        {
            idleFrames += _frames - before;
            continue;
        }
        if (PlayStep(skipShownSince))
        {
            ++shots;
        }
        idleFrames += _frames - before;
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
    if (until)
    {
        return Fail(Platform::Format("play: the mission ended {0} before {1} showed", _probe->LastResult(), *until));
    }
    CJson answer = CJson::MakeObject();
    answer.Set("ok", true);
    answer.Set("result", _probe->LastResult());
    answer.Set("shots", shots);
    return answer;
}

} // namespace MorvikDrive
