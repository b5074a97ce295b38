#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/topbar/BindableOwnedEntity.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CUser;
struct CGameModeActivatedSignal;

/// The player's energy, hard and soft currency as holders that screens of the main menu bind their fields to; bound
/// to the player's holdings whenever the main menu comes up.
class CMorvikViewModel final : public Platform::CLifetimeOwner
{
public:
    CMorvikViewModel(CUser& user, OrvaneEngine::IEventBus& eventBus);

    CBindableOwnedEntity& Energy() { return _energy; }
    CBindableOwnedEntity& HardCurrency() { return _hardCurrency; }
    CBindableOwnedEntity& SoftCurrency() { return _softCurrency; }

private:
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);

    CUser& _user;
    CBindableOwnedEntity _energy;
    CBindableOwnedEntity _hardCurrency;
    CBindableOwnedEntity _softCurrency;
};

} // namespace Morvik
