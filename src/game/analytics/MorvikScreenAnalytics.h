#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/ScreenAnalytics.h"
#include "game/ui/noads/IDoYouWantAdsAnalytics.h"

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
class CMorvikScreenAnalytics final : public OrvaneEngine::CScreenAnalytics, public OrvaneEngine::OrvaneFramework::IDestroyable
{
public:
    void Inject(CGameModeHudManager& hudManager, IGameModeManager& gameModeManager, OrvaneEngine::ICrashlytics& crashlytics,
                OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IAnalytics& analytics, OrvaneEngine::IEventBus& eventBus);
    /// Also follows the main menu's tabs.
    void Initialize() override;
    void OnObjectDestroy() override {}

    std::string GetScreenName() const;
    std::string GetActiveGameModeName() const;
    std::string GetActiveTabName() const;

protected:
    /// None before the first game mode, which has no screen to name yet.
    std::optional<std::string> ScreenName() const override;

private:
    Platform::CServiceRef<CGameModeHudManager> _hudManager;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
};

struct COpenDoYouWantAdsMenuSignal;

/// Reports the prompt that asks whether the player wants to keep playing with adverts: that it showed, and the
/// answer.
class CDoYouWantAdsAnalytics final : public Platform::CLifetimeOwner,
                                     public OrvaneEngine::OrvaneFramework::IInitializable,
                                     public IDoYouWantAdsAnalytics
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
    void OnButtonClicked(bool isCloseMenuOptionPressed) override;

private:
    OrvaneEngine::IEventBus& _eventBus;
    OrvaneEngine::IAnalytics& _analytics;
};

} // namespace Morvik
