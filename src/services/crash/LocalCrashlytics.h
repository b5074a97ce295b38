#pragma once

#include "engine/services/Crashlytics.h"
#include "platform/core/OrderedMap.h"
#include "services/analytics/JsonLinesFile.h"

#include <string>
#include <vector>

namespace Tessaro
{

/// The crash-report service's local backend: reported exceptions become JSON lines in "crashes.jsonl" in the data
/// folder, each with the custom keys and the last log lines at that moment. Keys set before InitializeAsync wait for
/// it; log lines written before it are dropped, as the service does.
class CLocalCrashlytics final : public OrvaneEngine::ICrashlytics
{
public:
    static constexpr std::uintmax_t MaxFileBytes = 1u << 20;
    static constexpr std::size_t KeptLogLines = 32;

    explicit CLocalCrashlytics(const std::filesystem::path& dataFolder);

    Platform::CTask<> InitializeAsync() override;
    void SetUserId(std::string_view userId) override { _userId = userId; }
    void SetCustomKey(std::string_view key, std::string_view value) override;
    void Log(std::string_view message) override;
    void LogException(const std::exception& error) override;

    bool IsInitialized() const { return _initialized; }
    const Platform::COrderedMap<std::string, std::string>& CustomKeys() const { return _keys; }

private:
    CJsonLinesFile _file;
    bool _initialized = false;
    std::string _userId;
    Platform::COrderedMap<std::string, std::string> _keys;
    std::vector<std::pair<std::string, std::string>> _queuedKeys;
    std::vector<std::string> _logLines;
};

} // namespace Tessaro
