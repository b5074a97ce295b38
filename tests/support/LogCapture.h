#pragma once

#include "platform/core/Log.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TestSupport
{

/// Keeps the lines that the log writes while it lives, from any thread: those of one severity (errors unless told), or
/// of every severity when given `EverySeverity`. Lines that contain an ignored text (one that a fixture expects in every
/// test) are not kept.
class CLogCapture final
{
public:
    static constexpr std::optional<Platform::ELogSeverity> EverySeverity = std::nullopt;

    explicit CLogCapture(std::optional<Platform::ELogSeverity> severity = Platform::ELogSeverity::Error,
                         std::vector<std::string> ignored = {})
        : _severity(severity), _ignored(std::move(ignored))
    {
        _sink = Platform::CLog::AddSink([this](Platform::ELogSeverity written, std::string_view line) { Keep(written, line); });
    }
    ~CLogCapture() { Platform::CLog::RemoveSink(_sink); }
    CLogCapture(const CLogCapture&) = delete;
    CLogCapture& operator=(const CLogCapture&) = delete;

    std::vector<std::string> Lines() const
    {
        std::lock_guard lock(_mutex);
        std::vector<std::string> lines;
        for (const auto& [severity, line] : _lines)
        {
            lines.push_back(line);
        }
        return lines;
    }
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    /// The kept lines that contain the text.
    int Count(std::string_view text) const
    {
        return CountIf([text](Platform::ELogSeverity, const std::string& line) { return Has(line, text); });
    }
    /// The kept lines of that severity that contain the text.
    int Count(Platform::ELogSeverity severity, std::string_view text) const
    {
        return CountIf([severity, text](Platform::ELogSeverity written, const std::string& line)
                       { return written == severity && Has(line, text); });
    }
    void Clear()
    {
        std::lock_guard lock(_mutex);
        _lines.clear();
    }
    /// Drops the kept lines that contain the text: what a test expects to be logged.
    void Forget(std::string_view text)
    {
        std::lock_guard lock(_mutex);
        std::erase_if(_lines, [text](const auto& entry) { return Has(entry.second, text); });
    }

private:
    static bool Has(std::string_view line, std::string_view text) { return line.find(text) != std::string_view::npos; }

    template <class F>
    int CountIf(const F& matches) const
    {
        std::lock_guard lock(_mutex);
        return static_cast<int>(
            std::ranges::count_if(_lines, [&matches](const auto& entry) { return matches(entry.first, entry.second); }));
    }

    void Keep(Platform::ELogSeverity written, std::string_view line)
    {
        if ((_severity && written != *_severity) ||
            std::any_of(_ignored.begin(), _ignored.end(), [line](const std::string& text) { return Has(line, text); }))
        {
            return;
        }
        std::lock_guard lock(_mutex);
        _lines.emplace_back(written, line);
    }

    std::optional<Platform::ELogSeverity> _severity;
    std::vector<std::string> _ignored;
    mutable std::mutex _mutex;
    std::vector<std::pair<Platform::ELogSeverity, std::string>> _lines;
    int _sink = 0;
};

} // namespace TestSupport
