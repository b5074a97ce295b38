#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <array>
#include <memory>

namespace OrvaneEngine
{
class IAnalytics;
class IEventBus;
struct CResetGameSignal;
} // namespace OrvaneEngine

namespace Tessaro
{
class ISingular;
} // namespace Tessaro

namespace Morvik
{

class CUser;
struct CMissionEndSignal;
struct CUserSetSignal;

/// Campaign milestones: a won campaign mission that leaves the player at level 2, 5, 10, 20, 30, 50, 100, 150 or 200
/// (the last unlocked campaign mission's running number, from 1) is reported as "f_playerLevel<level>" to analytics
/// and to attribution. Grinding and duel missions never count.
class CMissionCompleteFunnel final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr std::array MilestoneLevels{2, 5, 10, 20, 30, 50, 100, 150, 200};

    CMissionCompleteFunnel(OrvaneEngine::IAnalytics& analytics, Tessaro::ISingular& singular, OrvaneEngine::IEventBus& eventBus)
        : _analytics(analytics), _singular(singular), _eventBus(eventBus)
    {
    }

    void Initialize() override;

private:
    void OnUserSet(const CUserSetSignal& signal);
    void OnMissionEnd(const CMissionEndSignal& signal);
    void OnResetGame(const OrvaneEngine::CResetGameSignal& signal);

    OrvaneEngine::IAnalytics& _analytics;
    Tessaro::ISingular& _singular;
    OrvaneEngine::IEventBus& _eventBus;
    Platform::CRef<CUser> _user;
};

} // namespace Morvik
