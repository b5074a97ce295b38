#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class IFirstTimeUserExperienceFlow;
enum class EFirstTimeUserExperience : int;

/// Turns a new player's first steps (the first mission's load, the commentator, the first drag, shot and kills, the
/// result and the return to the menu) into the first-time-user funnel. A handler is subscribed only while one of its
/// steps is still ahead of the funnel, so a player who has been through it all costs nothing.
class CAnalyticsFirstTimeUserExperienceController final : public Platform::CLifetimeOwner,
                                                          public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CAnalyticsFirstTimeUserExperienceController(IFirstTimeUserExperienceFlow& funnel, OrvaneEngine::IEventBus& eventBus)
        : _funnel(funnel), _eventBus(eventBus)
    {
    }

    void Initialize() override;

    /// How many signal handlers Initialize subscribed.
    int Subscriptions() const { return _subscriptions; }

private:
    bool IsAhead(std::initializer_list<EFirstTimeUserExperience> steps) const;
    template <class TSignal, class F>
    void SubscribeFor(std::initializer_list<EFirstTimeUserExperience> steps, F handler);
    int Current() const;

    IFirstTimeUserExperienceFlow& _funnel;
    OrvaneEngine::IEventBus& _eventBus;
    int _subscriptions = 0;
};

} // namespace Morvik
