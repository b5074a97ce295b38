#pragma once

#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "platform/scene/Component.h"

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace OrvaneEngine
{
class IAnalytics;
class ICrashlytics;
class IEventBus;
class IMenuManager;
} // namespace OrvaneEngine

namespace Morvik
{

class CGameModeHudManager;
class IGameModeManager;

/// Tells analytics and crash reports which screen the player looks at: the game mode, in the main menu its tab,
/// and the topmost open menu ("MainMenu_Map_SettingsMenu"). Changes are gathered and reported once, a frame later,
/// when the name really changed.
class CMorvikScreenAnalytics final : public Platform::CComponent,
                                     public OrvaneEngine::OrvaneFramework::IInitializable,
                                     public OrvaneEngine::OrvaneFramework::IDestroyable
{
public:
    void Inject(CGameModeHudManager& hudManager, IGameModeManager& gameModeManager, OrvaneEngine::ICrashlytics& crashlytics,
                OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IAnalytics& analytics, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;
    void OnObjectDestroy() override {}

    /// Asks for a report on the next frame; safe from any thread.
    void TryRefreshScreen();
    std::string GetScreenName() const;
    std::string GetActiveGameModeName() const;
    std::string GetActiveTabName() const;
    const std::optional<std::string>& CurrentScreenName() const { return _currentScreenName; }

protected:
    void Update() override;

private:
    void Refresh();

    CGameModeHudManager* _hudManager = nullptr;
    IGameModeManager* _gameModeManager = nullptr;
    OrvaneEngine::ICrashlytics* _crashlytics = nullptr;
    OrvaneEngine::IMenuManager* _menuManager = nullptr;
    OrvaneEngine::IAnalytics* _analytics = nullptr;
    OrvaneEngine::IEventBus* _eventBus = nullptr;
    std::mutex _queueMutex;
    std::deque<std::function<void()>> _multiThreadQueue;
    std::optional<std::string> _currentScreenName;
};

struct COpenDoYouWantAdsMenuSignal;

/// Reports the prompt that asks whether the player wants to keep playing with adverts: that it showed, and the
/// answer.
class CDoYouWantAdsAnalytics final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr const char* _analyticsButtonOptionKey = "Option";
    static constexpr const char* _analyticsButtonOptionWithAds = "PlayWithAds";
    static constexpr const char* _analyticsButtonOptionWithoutAds = "RemoveAds";

    CDoYouWantAdsAnalytics(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAnalytics& analytics)
        : _eventBus(eventBus), _analytics(analytics)
    {
    }

    void Initialize() override;
    void OnShowMenu(const COpenDoYouWantAdsMenuSignal& signal);
    /// The button that closes the prompt and keeps the adverts passes true; the one that leads to the no-ads offer
    /// passes false.
    void OnButtonClicked(bool isCloseMenuOptionPressed);

private:
    OrvaneEngine::IEventBus& _eventBus;
    OrvaneEngine::IAnalytics& _analytics;
};

} // namespace Morvik
