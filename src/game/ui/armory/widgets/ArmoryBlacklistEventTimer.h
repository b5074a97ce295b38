/*
 * Declares a scene component that ties a countdown widget to the active live event and the
 * connection state. The widget comes from authored scene data, the services from Inject, and the
 * event-bus subscription lasts from OnEnable to OnDisable.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/widgets/MorvikCountdown.h"

#include <memory>
#include <optional>

namespace OrvaneEngine
{
class IOrvaneTimeSpanProvider;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CConnectionStatusProvider;
class CUser;
class IServerTime;
struct CConnectionStatusChangedSignal;

/// The time left of the running blacklist event, on the armory's button that leads to it; offline it says that
/// the time cannot be known.
class CArmoryBlacklistEventTimer final : public Platform::CComponent,
                                         public virtual OrvaneEngine::OrvaneFramework::IOrvaneFrameworkComponent
{
public:
    // Serves both as the lookup key and as the text shown when the lookup finds nothing.
    static constexpr const char* NoInternetTextTranslationKey = "Mission.Bonus.NoInternet";

    void Inject(CConnectionStatusProvider& connectionStatusProvider, OrvaneEngine::ITranslation& translation, IServerTime& serverTime,
                OrvaneEngine::IEventBus& eventBus, CUser& user);

    // Reads the countdown and the time format, so it needs Inject to have run.
    std::string TimeText() const;
    std::string NoInternetText() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnConnectionStatusChanged(const CConnectionStatusChangedSignal& signal);
    void Refresh();

    Platform::CRef<CMorvikCountdown> _countdown;

    Platform::CServiceRef<CConnectionStatusProvider> _connectionStatusProvider;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<IServerTime> _serverTime;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    // Set last among the injected services; OnEnable tests it to learn whether injection has
    // happened.
    Platform::CServiceRef<CUser> _user;
    // Created in Inject and shared with the countdown, which receives it along with the target
    // time.
    std::shared_ptr<const OrvaneEngine::IOrvaneTimeSpanProvider> _timeFormatProvider;
    // Holds a value only while subscribed, which also guards against subscribing twice.
    std::optional<OrvaneEngine::SSubscriptionId> _connectionStatusChangedSubscription;

    AUTHORED_FIELDS(CArmoryBlacklistEventTimer, _countdown)
};

} // namespace Morvik
