#pragma once

#include "services/analytics/JsonLinesFile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Tessaro
{

/// One typed parameter of an event, as the cloud suite's analytics takes it.
struct SAnalyticsParameter
{
    std::string Name;
    std::variant<std::int64_t, double, std::string> Value;
};

/// The cloud suite's analytics service as this machine has it: every event, user id and user property becomes a JSON
/// line in "analytics.jsonl" in the data folder. While data collection is off, events are dropped, as the suite does.
class CLocalAnalytics final
{
public:
    static constexpr std::uintmax_t MaxFileBytes = 4u << 20;

    explicit CLocalAnalytics(const std::filesystem::path& dataFolder);

    void LogEvent(std::string_view name, const std::vector<SAnalyticsParameter>& parameters = {});
    void SetUserId(std::string_view userId);
    void SetUserProperty(std::string_view key, std::string_view value);
    void SetAnalyticsCollectionEnabled(bool enabled) { _collectionEnabled = enabled; }
    bool IsCollectionEnabled() const { return _collectionEnabled; }

private:
    CJsonLinesFile _file;
    bool _collectionEnabled = true;
};

} // namespace Tessaro
