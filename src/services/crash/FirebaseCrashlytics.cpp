/*
 * Passes crash data on to the local reports, but only once the cloud suite has started. Until then
 * Defer queues user ids and keys; InitializeAsync attaches the log sink, drains that queue in
 * order and then opens the direct path. The queue and the completion flag change under one lock,
 * while the sink reaches the reports through a separately locked target that can outlive this
 * object.
 */
#include "services/crash/FirebaseCrashlytics.h"

#include "platform/core/Log.h"
#include "engine/build/Platform.h"
#include "services/cloud/FirebaseInitialization.h"

namespace Tessaro
{

CFirebaseCrashlytics::~CFirebaseCrashlytics()
{
    // Zero means that no sink was added. The sink goes first; clearing the pointer under the
    // target's lock then waits for a line still being written and turns later ones away.
    if (_logSink != 0)
    {
        Platform::CLog::RemoveSink(_logSink);
    }
    std::lock_guard lock(_logTarget->Lock);
    _logTarget->Reports = nullptr;
}

Platform::CTask<> CFirebaseCrashlytics::InitializeAsync()
{
    if (_initializationStarted)
    {
        co_return;
    }
    // Set before the first suspension, so that a second call made meanwhile cannot add another
    // sink.
    _initializationStarted = true;
    co_await CFirebaseInitialization::InitializeAsync();
    // Filled in before the sink exists, so the first line heard already finds the reports.
    _logTarget->Reports = &_reports;
    _logSink = Platform::CLog::AddSink([target = _logTarget](Platform::ELogSeverity severity, std::string_view text)
                                       { OnLogLine(*target, static_cast<int>(severity), text); });
    for (;;)
    {
        std::function<void()> call;
        {
            std::lock_guard lock(_queueLock);
            if (_eventsQueuedBeforeInitialization.empty())
            {
                // Set under the lock, so that no call can slip into the queue after it was drained.
                _initializationCompleted = true;
                break;
            }
            call = std::move(_eventsQueuedBeforeInitialization.front());
            _eventsQueuedBeforeInitialization.pop();
        }
        // Run outside the lock, so that Defer can go on queueing meanwhile; such calls land behind
        // the others and keep their order.
        call();
    }
}

void CFirebaseCrashlytics::Defer(std::function<void()> call)
{
    {
        std::lock_guard lock(_queueLock);
        if (!_initializationCompleted)
        {
            _eventsQueuedBeforeInitialization.push(std::move(call));
            return;
        }
    }
    call();
}

void CFirebaseCrashlytics::SetUserId(std::string_view userId)
{
    // The text is copied, as the caller's view may be gone when a queued call runs.
    Defer([this, id = std::string(userId)] { _reports.SetUserId(id); });
}

void CFirebaseCrashlytics::SetCustomKey(std::string_view key, std::string_view value)
{
    Defer([this, key = std::string(key), value = std::string(value)] { _reports.SetCustomKey(key, value); });
}

void CFirebaseCrashlytics::Log(std::string_view message)
{
    if (_initializationCompleted)
    {
        _reports.Log(message);
    }
}

void CFirebaseCrashlytics::LogException(const std::exception& error)
{
    if (!_initializationCompleted)
    {
        return;
    }
    // Only this type carries a kind and a stack trace; other exceptions are reported with their
    // message alone.
    if (const auto* logged = dynamic_cast<const CCrashlyticsException*>(&error))
    {
        _reports.RecordNonFatal(logged->Kind(), logged->what(), logged->StackTrace());
        return;
    }
    _reports.RecordNonFatal(ECrashReportKind::Exception, error.what(), {});
}

void CFirebaseCrashlytics::OnLogLine(SLogTarget& target, int severity, std::string_view text)
{
    if constexpr (OrvaneEngine::CPlatform::IsDebug || OrvaneEngine::CPlatform::IsEditor)
    {
        return;
    }
    const auto level = static_cast<Platform::ELogSeverity>(severity);
    if (level == Platform::ELogSeverity::Debug)
    {
        return;
    }
    // Held until the report is written, so the destructor cannot clear the pointer halfway
    // through.
    std::lock_guard lock(target.Lock);
    if (!target.Reports)
    {
        return;
    }
    if (level == Platform::ELogSeverity::Info)
    {
        target.Reports->Log(text);
        return;
    }
    // The log keeps no stack traces: the report carries the line alone, and says which level it was logged at, so
    // that a warning is never read as a thrown exception.
    target.Reports->RecordNonFatal(level == Platform::ELogSeverity::Warning ? ECrashReportKind::Warning : ECrashReportKind::Error, text,
                                   {});
}

} // namespace Tessaro
