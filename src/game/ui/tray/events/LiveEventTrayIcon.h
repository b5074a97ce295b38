#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace Platform
{
class CCanvasGroup;
class CContainer;
class CLayoutElement;
class CObject;
class CRectTransform;
class CUiImage;
} // namespace Platform

namespace OrvaneEngine
{
class CUiButton;
class CUiComponentGraphicGroup;
class IBundleManager;
class IEventBus;
class IOrvaneTimeSpanProvider;
class ITranslation;
namespace OrvaneFramework
{
class COrvaneDestroyer;
class COrvaneInstantiator;
} // namespace OrvaneFramework
} // namespace OrvaneEngine

namespace ServerData
{
enum class ELiveEvent : int;
}

namespace Morvik
{

class CConnectionStatusProvider;
class CLiveEvent;
class CLiveEventTrayIconTimer;
class CResourceConfigs;
class CTrayIconVisual;
class CUiMarker;
class CUser;

/// The live events' icon in the map's tray column. It shows while an event runs (or waits for its last claims), and
/// while one is announced once the player has unlocked them; it wears the look of the event concerned, made from the
/// template that the event's configuration names, counts down to the event's end or, while announced, to its start,
/// and badges the milestones and event contracts waiting to be claimed. A tap opens the event: the contracts menu's
/// event tab for the holiday event, the blacklist menu for the blacklist event; before an event it says when the next
/// one starts. An event the game cannot show (of an unknown kind, whose times are out of order, or whose milestones do
/// not rise) is logged once and leaves the icon hidden.
class CLiveEventTrayIcon final : public Platform::CComponent,
                                 public OrvaneEngine::OrvaneFramework::IConstructable,
                                 public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr const char* StartsInTranslationKey = "Event.Starts.In";
    static constexpr const char* NoInternetTranslationKey = "Dialog.NoInternetConnection";
    /// How often the icon looks again at where the events stand in time, which moves on without any signal.
    static constexpr float StateCheckInterval = 1.0f;

    void Inject(CConnectionStatusProvider& connectionStatusProvider, OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                CResourceConfigs& resourceConfigs, OrvaneEngine::OrvaneFramework::COrvaneDestroyer& destroyer,
                OrvaneEngine::IBundleManager& bundleManager, CUser& user, OrvaneEngine::ITranslation& translation,
                OrvaneEngine::IEventBus& eventBus, Platform::CContainer& container);
    void Construct() override;
    void Initialize() override;

    bool IsShown() const;
    /// The look made for the event concerned; none before the first or when its template could not be made.
    CTrayIconVisual* CurrentVisual() const;
    /// The kind whose look the icon wears.
    std::optional<ServerData::ELiveEvent> VisualEvent() const { return _visualEvent; }
    /// The countdown in use: the look's own, or the icon's.
    CLiveEventTrayIconTimer& CurrentTimer() const;
    /// What the badge counts.
    int MarkerCount() const;
    CUiMarker* Marker() const;
    /// The tooltip's text for the time to the next event.
    std::string NextEventText() const;
    void OnClick();

protected:
    void Update() override;

private:
    /// The event the icon speaks of: the active one, else the first announced one; none when neither is.
    std::shared_ptr<CLiveEvent> EventConcerned() const;
    /// An event of a kind the game has art for, with its times in order and rising milestones; logs, once an instance,
    /// one that is not.
    bool CanShow(const CLiveEvent& event) const;
    bool ShouldBeShown() const;
    void RefreshVisibility();
    void RefreshVisual();
    void RefreshTimer();
    void RefreshMarker();
    void RefreshAll();
    /// Where the events stand, so that a change with no signal of its own is noticed.
    std::string StateKey() const;
    Platform::CTask<> RefreshTintGroupNextFrame();
    bool IsMapShown() const;

    Platform::CRef<Platform::CUiImage> _buttonImage;
    Platform::CRef<OrvaneEngine::CUiComponentGraphicGroup> _componentGraphic;
    Platform::CRef<Platform::CRectTransform> _visualHolder;
    Platform::CRef<Platform::CCanvasGroup> _visual;
    /// A hidden icon gives its place in the column to the icons below it.
    Platform::CRef<Platform::CLayoutElement> _layoutElement;
    Platform::CRef<OrvaneEngine::CUiButton> _button;
    Platform::CRef<CLiveEventTrayIconTimer> _timer;
    Platform::CRef<Platform::CRectTransform> _uiMarkerHolder;

    Platform::CServiceRef<CConnectionStatusProvider> _connectionStatusProvider;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneDestroyer> _destroyer;
    Platform::CServiceRef<OrvaneEngine::IBundleManager> _bundleManager;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<Platform::CContainer> _container;

    std::shared_ptr<const OrvaneEngine::IOrvaneTimeSpanProvider> _timeFormatProvider;
    Platform::CRef<CTrayIconVisual> _currentVisual;
    Platform::CRef<Platform::CObject> _currentVisualObject;
    std::optional<ServerData::ELiveEvent> _visualEvent;
    Platform::CRef<CLiveEventTrayIconTimer> _currentTimer;
    /// Borrowed from the HUD, which keeps it and gives it back.
    Platform::CRef<CUiMarker> _uiMarker;
    /// The instances already logged as not showable.
    mutable std::set<std::string> _reportedEvents;
    std::string _lastStateKey;
    float _sinceStateCheck = 0;

    AUTHORED_FIELDS(CLiveEventTrayIcon, _buttonImage, _componentGraphic, _visualHolder, _visual, _layoutElement, _button, _timer,
                    _uiMarkerHolder)
};

} // namespace Morvik
