#pragma once

#include "engine/services/Analytics.h"

namespace Tessaro
{

/// The analytics service the game reports to.
// PENDING: a local backend (size-capped JSON lines in the data folder); until then events are dropped.
class CFirebaseAnalytics final : public OrvaneEngine::IAnalytics
{
public:
    Platform::CTask<> InitializeAsync() override { return Platform::CompletedTask(); }
    void SetActiveAnalytics(bool active) override { _active = active; }
    void SetUserId(std::string_view) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
    void SendData(std::string_view, const OrvaneEngine::CAnalyticsParameters&) override {}

private:
    bool _active = true;
};

} // namespace Tessaro
