#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"

#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CPlayerRotation;
class CPopUpDamage;
class CPopUpDamagePool;
struct CGameModeDeactivatedSignal;

/// Hands out damage pop-ups and hides or shows all of them at once (the kill camera hides them while it runs).
class CPopUpDamageCollection final : public Platform::CLifetimeOwner
{
public:
    CPopUpDamageCollection(CPopUpDamagePool& pool, CPlayerRotation& playerRotation, OrvaneEngine::IEventBus& eventBus);

    CPopUpDamage& Get();
    void Return(CPopUpDamage& popUpDamage);
    void SetVisible(bool visible);
    bool IsVisible() const { return _visible && !_hideGameplayHud; }
    std::size_t InUseCount() const { return _inUse.size(); }

private:
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);
    void ApplyVisibility();

    CPopUpDamagePool& _pool;
    CPlayerRotation& _playerRotation;
    std::vector<Platform::CRef<CPopUpDamage>> _inUse;
    bool _visible = true;
    bool _hideGameplayHud = false;
};

} // namespace Morvik
