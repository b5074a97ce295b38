#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/services/Analytics.h"

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace OrvaneEngine
{

class ICrashlytics;
class IMenu;
class IMenuManager;

/// Tells analytics and crash reports what the player looks at: the active scene's name, and "_" and the topmost
/// menu's name when a menu is shown. Changes are gathered and reported once, on the next frame, only when the
/// name changed. A game that names its screens otherwise derives from it and gives the name.
class CScreenAnalytics : public Platform::CComponent, public OrvaneFramework::IInitializable
{
public:
    static constexpr std::string_view EventName = "screen_view";
    static constexpr std::string_view ParameterName = "screen_name";
    static constexpr std::string_view PropertyName = "ScreenView";

    void Inject(IAnalytics& analytics, IMenuManager& menuManager, ICrashlytics& crashlytics);
    /// Follows the menus and the active scene, and asks for a first report.
    void Initialize() override;

    /// Asks for a report on the next frame; safe from any thread.
    void TryRefreshScreen();

protected:
    /// Runs the requests made since the last frame.
    void Update() override;
    /// The name of what the player looks at now; none while there is nothing to name yet, which reports nothing.
    virtual std::optional<std::string> ScreenName() const;
    IMenuManager& MenuManager() const { return *_menuManager; }

private:
    void Refresh();

    CAnalyticsParameters _cachedParams;
    std::mutex _queueMutex;
    std::deque<std::function<void()>> _multiThreadQueue;
    Platform::CServiceRef<IMenuManager> _menuManager;
    Platform::CServiceRef<ICrashlytics> _crashlytics;
    Platform::CServiceRef<IAnalytics> _analytics;
    std::optional<std::string> _currentScreenName;
};

} // namespace OrvaneEngine
