#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <memory>
#include <stdexcept>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CUser;
struct CUserSetSignal;

/// Thrown when the player is asked for before the first one was announced.
class CUserNotSetException final : public std::exception
{
public:
    const char* what() const noexcept override { return "User is not set. User might not be initialized yet!"; }
};

/// Gives project-wide objects the player of the current base scene. A restart replaces the base scene and its
/// player; the provider lets go of a player whose scene ended and takes the next one announced.
class CUserProvider final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    explicit CUserProvider(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    void Initialize() override;

    /// Throws CUserNotSetException while no player is announced.
    CUser& User() const;
    /// The player or null; never throws.
    CUser* UserRaw() const { return _user.Get(); }
    bool IsInitialized() const { return static_cast<bool>(_user); }

private:
    void OnUserSet(const CUserSetSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
    // The base scene's player, which a restart ends before this project service.
    Platform::CRef<CUser> _user;
    Platform::CLifetimeLink _userEnd;
};

} // namespace Morvik
