#pragma once

#include "engine/services/Crashlytics.h"
#include "services/crash/LocalCrashlytics.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <queue>
#include <stdexcept>
#include <string>

namespace Tessaro
{

/// Crash reporting once the cloud suite has started. A user id or custom key set before that waits and goes out in
/// order at start-up; a trail line or error report before it is dropped. From start-up on it also hears the whole
/// log, on whatever thread writes it: information lines join the trail and anything graver becomes a non-fatal
/// report that says it came from a warning or an error line, except in debug builds.
class CFirebaseCrashlytics final : public OrvaneEngine::ICrashlytics
{
public:
    /// An error report made of a log line: its message is the line and its stack trace the one logged with it.
    class CCrashlyticsException final : public std::runtime_error
    {
    public:
        CCrashlyticsException(const std::string& logText, std::string stackTrace, ECrashReportKind kind = ECrashReportKind::Error)
            : std::runtime_error(logText), _stackTrace(std::move(stackTrace)), _kind(kind)
        {
        }
        const std::string& StackTrace() const { return _stackTrace; }
        /// The level of the line it was made of.
        ECrashReportKind Kind() const { return _kind; }

    private:
        std::string _stackTrace;
        ECrashReportKind _kind;
    };

    explicit CFirebaseCrashlytics(CLocalCrashReports& reports) : _reports(reports) {}
    ~CFirebaseCrashlytics() override;

    Platform::CTask<> InitializeAsync() override;
    void SetUserId(std::string_view userId) override;
    void SetCustomKey(std::string_view key, std::string_view value) override;
    void Log(std::string_view message) override;
    void LogException(const std::exception& error) override;

    bool IsInitialized() const { return _initializationCompleted; }

private:
    /// What the log's sink writes to: it may run on another thread while this object goes, so it holds the reports
    /// under a lock of its own, which the destructor clears.
    struct SLogTarget
    {
        std::mutex Lock;
        CLocalCrashReports* Reports = nullptr;
    };

    void Defer(std::function<void()> call);
    static void OnLogLine(SLogTarget& target, int severity, std::string_view text);

    CLocalCrashReports& _reports;
    bool _initializationStarted = false;
    std::atomic<bool> _initializationCompleted{false};
    std::mutex _queueLock;
    std::queue<std::function<void()>> _eventsQueuedBeforeInitialization;
    std::shared_ptr<SLogTarget> _logTarget = std::make_shared<SLogTarget>();
    int _logSink = 0;
};

} // namespace Tessaro
