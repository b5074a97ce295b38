#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/widgets/MorvikCountdown.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
class IOrvaneTimeSpanProvider;
class ITranslation;
} // namespace OrvaneEngine

namespace Platform
{
class CCanvasGroup;
}

namespace Morvik
{

class CDynamicOffer;
class CMorvikCountdown;
class CUser;
class CUserExpirationOffers;
class IServerTime;
struct CServerTimeInitializedSignal;

/// The looping "ends in" countdown of an offer with a fake duration: it counts to the moment the player first saw the
/// offer plus that duration, by the server clock, and starts over from the full duration whenever it runs out. Shown
/// only for an offer that has such a duration, and only while its owner keeps it started.
class COfferRemainingTimer final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CUser& user, OrvaneEngine::ITranslation& translation, IServerTime& serverTime, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    void Setup(std::shared_ptr<CDynamicOffer> offer) { SetOffer(std::move(offer)); }
    void SetOffer(std::shared_ptr<CDynamicOffer> offer) { _offer = std::move(offer); }
    const std::shared_ptr<CDynamicOffer>& Offer() const { return _offer; }
    /// The offer is set and has a fake duration.
    bool IsValid() const;
    void StartCountdown();
    void StopCountdown();
    bool IsShown() const;
    CMorvikCountdown& Countdown() const { return *_countdown; }

protected:
    void Update() override;

private:
    void SetShown(bool shown);
    void AimAtOfferEnd();
    void OnTimeFinished();
    void OnServerTimeInitialized(const CServerTimeInitializedSignal& signal);

    Platform::CRef<CMorvikCountdown> _countdown;
    Platform::COptionalRef<Platform::CCanvasGroup> _canvasGroup;

    Platform::CServiceRef<CUserExpirationOffers> _expirationOffers;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<IServerTime> _serverTime;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    std::shared_ptr<const OrvaneEngine::IOrvaneTimeSpanProvider> _timeFormat;
    std::shared_ptr<CDynamicOffer> _offer;
    bool _isWaitingForServerTime = false;
    bool _initialized = false;
    bool _isCounting = false;

    AUTHORED_FIELDS(COfferRemainingTimer, _countdown, _canvasGroup)
};

} // namespace Morvik
