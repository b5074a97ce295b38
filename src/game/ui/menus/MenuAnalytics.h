#pragma once

#include <string_view>

namespace OrvaneEngine
{
class IAnalytics;
}

namespace Morvik
{

/// What the menus tell analytics about themselves.
// PENDING: only the error dialogs' report so far; the other menu events come with the menus that send them.
class CMenuAnalytics final
{
public:
    explicit CMenuAnalytics(OrvaneEngine::IAnalytics& analytics) : _analytics(analytics) {}

    /// An error dialog came up, by its kind ("ServerError-ServerUnreachable", "BadGameVersion").
    void ErrorDialogShown(std::string_view dialog);

private:
    OrvaneEngine::IAnalytics& _analytics;
};

} // namespace Morvik
