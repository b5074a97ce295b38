/*
 * Sends each message to standard error through spdlog, then to one optional listener and to the
 * added sinks. All of it shares one SLogState, created on first use. The mutex guards the listener
 * and the sink list, while the error count and the minimum severity are atomics.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <vector>

namespace Platform
{

namespace
{

struct SLogState
{
    std::mutex Mutex;
    std::function<void(ELogSeverity, std::string_view)> Listener;
    std::vector<std::pair<int, std::shared_ptr<const std::function<void(ELogSeverity, std::string_view)>>>> Sinks;
    int NextSink = 1;
    std::atomic<int> Errors{0};
    std::atomic<ELogSeverity> Minimum{ELogSeverity::Info};
    std::shared_ptr<spdlog::logger> Logger = []
    {
        auto logger = spdlog::stderr_color_mt("morvik");
        logger->set_pattern("%H:%M:%S.%e %^%l%$ %v");
        // Lets every severity through spdlog's own filter, which would drop debug lines by
        // default; Minimum alone decides.
        logger->set_level(spdlog::level::debug);
        return logger;
    }();
};

SLogState& State()
{
    static SLogState state;
    return state;
}

} // namespace

void CLog::Write(ELogSeverity severity, std::string_view message)
{
    auto& state = State();
    if (severity == ELogSeverity::Error)
    {
        // Counted before the severity filter, so an error that is not printed still counts.
        ++state.Errors;
    }
    if (severity >= state.Minimum.load())
    {
        switch (severity)
        {
        case ELogSeverity::Debug:
            state.Logger->debug(message);
            break;
        case ELogSeverity::Info:
            state.Logger->info(message);
            break;
        case ELogSeverity::Warning:
            state.Logger->warn(message);
            break;
        case ELogSeverity::Error:
            state.Logger->error(message);
            break;
        }
    }
    std::function<void(ELogSeverity, std::string_view)> listener;
    std::vector<std::shared_ptr<const std::function<void(ELogSeverity, std::string_view)>>> sinks;
    {
        // The callbacks are copied under the lock and called after it is released. A callback can
        // therefore log or change the sinks itself without deadlocking on this mutex. In return, a
        // sink may still get a message that was under way when RemoveSink returned.
        std::lock_guard lock(state.Mutex);
        listener = state.Listener;
        for (const auto& [id, sink] : state.Sinks)
        {
            sinks.push_back(sink);
        }
    }
    if (listener)
    {
        listener(severity, message);
    }
    for (const auto& sink : sinks)
    {
        (*sink)(severity, message);
    }
}

int CLog::AddSink(std::function<void(ELogSeverity, std::string_view)> sink)
{
    std::lock_guard lock(State().Mutex);
    const int id = State().NextSink++;
    State().Sinks.emplace_back(id, std::make_shared<const std::function<void(ELogSeverity, std::string_view)>>(std::move(sink)));
    return id;
}

// Ids count up from 1 and are not reused, so removing an unknown or already removed id does
// nothing.
void CLog::RemoveSink(int id)
{
    std::lock_guard lock(State().Mutex);
    std::erase_if(State().Sinks, [id](const auto& entry) { return entry.first == id; });
}

int CLog::ErrorCount()
{
    return State().Errors.load();
}

void CLog::SetListener(std::function<void(ELogSeverity, std::string_view)> listener)
{
    std::lock_guard lock(State().Mutex);
    State().Listener = std::move(listener);
}

// Limits only what goes to standard error; the listener and the sinks still get every message.
void CLog::SetMinimumSeverity(ELogSeverity severity)
{
    State().Minimum = severity;
}

void LogCurrentException(std::string_view context)
{
    try
    {
        // Rethrows the current exception to learn its type. Outside a catch block there is none,
        // and this would end the program.
        throw;
    }
    catch (const std::exception& error)
    {
        LogError("{}: {}", context, error.what());
    }
    catch (...)
    {
        LogError("{}: unknown exception", context);
    }
}

} // namespace Platform
