#pragma once

#include "platform/scene/Component.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Tessaro
{
struct CAdFailedSignal;
struct CAdStartedSignal;
struct CAdSucceededSignal;
} // namespace Tessaro

namespace Morvik
{

/// A component that holds back while an advert plays, as the pop-ups and toasts of the main menu do. From
/// SubscribeToAdverts on it follows every advert's start and end for as long as it lives, and hears of each; an advert
/// is over when it was watched and also when it failed or was closed early.
class CAdvertAwareComponent : public Platform::CComponent
{
public:
    bool IsAdPlaying() const { return _isAdPlaying; }

protected:
    void SubscribeToAdverts(OrvaneEngine::IEventBus& eventBus);

    /// An advert started; IsAdPlaying already answers true.
    virtual void OnAdBegan() {}
    /// An advert is over; IsAdPlaying already answers false.
    virtual void OnAdOver() {}

private:
    void OnAdStarted(const Tessaro::CAdStartedSignal& signal);
    void OnAdSucceeded(const Tessaro::CAdSucceededSignal& signal);
    void OnAdFailed(const Tessaro::CAdFailedSignal& signal);

    bool _isAdPlaying = false;
};

} // namespace Morvik
