#pragma once

#include "platform/core/Log.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport
{

/// Keeps the lines of one severity (errors unless told) that the log writes while it lives, from any thread. Lines that
/// contain an ignored text (one that a fixture expects in every test) are not kept.
class CLogCapture final
{
public:
    explicit CLogCapture(Platform::ELogSeverity severity = Platform::ELogSeverity::Error, std::vector<std::string> ignored = {})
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
        return _lines;
    }
    bool Contains(std::string_view text) const
    {
        std::lock_guard lock(_mutex);
        return std::any_of(_lines.begin(), _lines.end(), [text](const std::string& line) { return line.find(text) != std::string::npos; });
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
        std::erase_if(_lines, [text](const std::string& line) { return line.find(text) != std::string::npos; });
    }

private:
    void Keep(Platform::ELogSeverity written, std::string_view line)
    {
        if (written != _severity || std::any_of(_ignored.begin(), _ignored.end(),
                                                [line](const std::string& text) { return line.find(text) != std::string_view::npos; }))
        {
            return;
        }
        std::lock_guard lock(_mutex);
        _lines.emplace_back(line);
    }

    Platform::ELogSeverity _severity;
    std::vector<std::string> _ignored;
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    int _sink = 0;
};

} // namespace TestSupport
