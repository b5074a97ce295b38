#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/text/EnumNames.h"
#include "services/analytics/JsonLinesFile.h"

#include <mutex>
#include <string>
#include <vector>

namespace Tessaro
{

/// What a non-fatal report was made from.
enum class ECrashReportKind
{
    /// An exception the game caught and handed over.
    Exception,
    /// A warning line of the log.
    Warning,
    /// An error line of the log.
    Error,
};
ENUM_NAMES(ECrashReportKind, Exception, Warning, Error)

/// The cloud suite's crash-report service as this machine has it: non-fatal reports become JSON lines in
/// "crashes.jsonl" in the data folder, each with what it was made from, the user id, the custom keys and the last
/// trail lines at that moment. Safe to call from any thread.
class CLocalCrashReports final
{
public:
    static constexpr std::uintmax_t MaxFileBytes = 1u << 20;
    static constexpr std::size_t KeptLogLines = 32;

    explicit CLocalCrashReports(const std::filesystem::path& dataFolder);

    void SetUserId(std::string_view userId);
    void SetCustomKey(std::string_view key, std::string_view value);
    /// Adds a line to the trail, dropping the oldest beyond the kept number.
    void Log(std::string_view message);
    /// Writes a non-fatal report: its kind, the message and, when one is known, the stack trace.
    void RecordNonFatal(ECrashReportKind kind, std::string_view message, std::string_view stackTrace);

    Platform::COrderedMap<std::string, std::string> CustomKeys() const;
    /// The trail that the next report carries: the last KeptLogLines lines, oldest first.
    std::vector<std::string> Trail() const;
    const std::filesystem::path& FilePath() const { return _file.Path(); }

private:
    CJsonLinesFile _file;
    mutable std::mutex _lock;
    std::string _userId;
    Platform::COrderedMap<std::string, std::string> _keys;
    std::vector<std::string> _logLines;
};

} // namespace Tessaro
