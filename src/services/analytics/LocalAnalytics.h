#pragma once

#include "engine/services/Analytics.h"
#include "services/analytics/JsonLinesFile.h"

#include <string>
#include <vector>

namespace Tessaro
{

/// The analytics service's local backend: every event and user property becomes a JSON line in "analytics.jsonl" in
/// the data folder. Events sent before InitializeAsync are queued and written, in order, once it has run.
class CLocalAnalytics final : public OrvaneEngine::IAnalytics
{
public:
    static constexpr std::uintmax_t MaxFileBytes = 4u << 20;

    explicit CLocalAnalytics(const std::filesystem::path& dataFolder);

    Platform::CTask<> InitializeAsync() override;
    void SetActiveAnalytics(bool active) override { _active = active; }
    void SetUserId(std::string_view userId) override;
    void SetUserProperty(std::string_view key, std::string_view value) override;
    void SendData(std::string_view eventName, const OrvaneEngine::CAnalyticsParameters& parameters) override;

    bool IsInitialized() const { return _initialized; }

private:
    void Write(const std::string& line);

    CJsonLinesFile _file;
    bool _initialized = false;
    bool _active = true;
    std::vector<std::string> _queued;
};

} // namespace Tessaro
