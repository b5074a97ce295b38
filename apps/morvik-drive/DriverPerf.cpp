// Perf, counts and monkey: the frame figures, what the scenes hold, and random presses.

#include "Driver.h"

#include "platform/core/AllocationCount.h"
#include "platform/device/Files.h"
#include "engine/events/RootEventBus.h"
#include "engine/lifecycle/EngineHost.h"
#include "engine/menus/MenuSignals.h"
#include "engine/reset/ResetGameSignal.h"
#include "services/purchasing/LocalStore.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "DriverParts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace MorvikDrive
{

using Platform::CJson;

namespace
{

// Nearest rank: the smallest value with at least this share of the list at or below it. Ten values
// and 0.5 give ceil(5) - 1 = 4, the fifth smallest; 0.99 gives ceil(9.9) - 1 = 9, the largest. The
// fraction must be above 0. The list comes by value, so the sort leaves the caller's own order
// alone.
double Percentile(std::vector<double> values, double fraction)
{
    // With no values, the unsigned size() - 1 below would wrap round and index far past the end.
    if (values.empty())
    {
        return 0;
    }
    std::sort(values.begin(), values.end());
    auto index = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

// The kernel counts in pages, so the figure is scaled by the page size: 25600 resident pages of
// 4096 bytes are 100 MB.
double ResidentMegabytes()
{
    long pages = 0;
    long resident = 0;
    // The first number is the whole address space, read only to get past it; the second is the
    // resident part. A file that cannot be read becomes an empty string, which leaves the result
    // at 0.
    std::istringstream(Platform::ReadFile("/proc/self/statm").value_or(std::string())) >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace

// Answers for the span since the previous call and then starts a new one, so two calls in a row do
// not give the same figures. Whoever wants a clean measurement calls it once before the stretch to
// be measured and once after.
CJson CDriver::Perf()
{
    CJson perf = CJson::MakeObject();
    perf.Set("ok", true);
    perf.Set("frames", _perfFrames);
    perf.Set("cpuMsP50", Percentile(_cpuMs, 0.5));
    perf.Set("cpuMsP99", Percentile(_cpuMs, 0.99));
    perf.Set("frameMsP50", Percentile(_frameMs, 0.5));
    perf.Set("frameMsP99", Percentile(_frameMs, 0.99));
    perf.Set("drawCallsMax", _drawCallsMax);
    perf.Set("trianglesMax", _trianglesMax);
    // Null where the build cannot count them (under the sanitizers): a zero there would read as a measurement.
    const std::optional<std::uint64_t> allocations = Platform::AllocationCount();
    if (allocations)
    {
        // The count is a running total, so the span's share is what it gained since the mark the
        // last call left: 5000 more over 100 frames is 50 a frame. With no frames drawn the answer
        // is 0 rather than a division by zero.
        const auto made = static_cast<double>(*allocations - _perfAllocations);
        perf.Set("allocationsPerFrame", _perfFrames > 0 ? made / _perfFrames : 0.0);
    }
    else
    {
        perf.Set("allocationsPerFrame", nullptr);
    }
    perf.Set("rssMb", ResidentMegabytes());
    // The lists and maxima are emptied only now, after the answer has taken its figures from them.
    _cpuMs.clear();
    _frameMs.clear();
    _perfFrames = 0;
    _drawCallsMax = 0;
    _trianglesMax = 0;
    // The mark is the total read above, not a fresh one: allocations made since then, while this
    // answer was being filled, fall into the next span.
    _perfAllocations = allocations.value_or(0);
    return perf;
}

bool CDriver::PaymentSheetOpen() const
{
    const auto* store = _probe->Find<Tessaro::CLocalStore>();
    return store && store->IsSheetOpen();
}

// The length is counted in game frames, not by the clock, so a slow machine gets the same number
// of presses. The limit is tested only between presses, so the last one and its pause may run a
// little past it.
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
    // The far edge is one less than the size, which keeps a press inside the window.
    auto anywhere = [&] { return Platform::vec2(random.Range(0.0f, width - 1), random.Range(0.0f, height - 1)); };
    int taps = 0;
    int drags = 0;
    int backs = 0;
    int frame = 0;
    while (frame < frames)
    {
        // Drawn before the payment sheet is looked for, so every turn uses one roll whichever way
        // it goes. Rolls 0 to 69 tap, 70 to 91 drag and the rest press back.
        const int roll = random.Next(100);
        // The store's payment sheet is left as it came, by back: a random tap could pay or have the card declined.
        if (PaymentSheetOpen())
        {
            _app->Window().Events(Platform::SWindowEvent{Platform::SWindowEvent::EKind::Back});
            RunFrames(1);
            frame += 1;
            ++backs;
        }
        else if (roll < 70)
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
                // Counting from 1 makes the last move land exactly on the end point, where the
                // finger then lifts: four steps give 0.25, 0.5, 0.75 and 1.
                const float t = static_cast<float>(step) / static_cast<float>(steps);
                Pointer(Platform::SWindowEvent::EKind::PointerMove, from + (to - from) * t);
                RunFrames(1);
            }
            Pointer(Platform::SWindowEvent::EKind::PointerUp, to);
            RunFrames(1);
            // One frame for each move, one after the press and one after the release: a drag of
            // four steps takes six.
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
    // A lambda cannot name itself, so it is handed itself as the first argument. An object counts
    // as one plus everything below it: a root with two children, one of which has a child, gives
    // 4.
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
    // Without a bus the answer has no subscribers entry at all, rather than a row of zeros.
    if (auto* bus = _probe->Find<OrvaneEngine::CRootEventBus>())
    {
        // The signals that every boot subscribes to afresh: a count that grows from one restart to the next is a leak.
        CJson subscribers = CJson::MakeObject();
        // No argument carries the signal's type, so it cannot be deduced and each call below must
        // spell it out through operator().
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

} // namespace MorvikDrive
