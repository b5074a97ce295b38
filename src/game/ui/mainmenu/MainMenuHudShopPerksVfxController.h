#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <optional>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CObject;
}

namespace Morvik
{

class CMainMenuHud;
class CUserShopPerks;
class IUnlockConditionManager;

/// The sparks that the shop perks (mission cash, mission gold) throw over the map tab: one of four particle
/// objects, for neither, either or both of them running, and none at all off the map or while the shop perks are
/// locked. It looks again every frame and touches the objects only when the answer changes.
class CMainMenuHudShopPerksVfxController final : public Platform::CComponent,
                                                 public OrvaneEngine::OrvaneFramework::IInitializable,
                                                 public OrvaneEngine::OrvaneFramework::ITickable
{
public:
    enum class EShopPerksVfxState : int
    {
        Hidden = 0,
        NoneActive = 1,
        CashActive = 2,
        GoldActive = 3,
        BothActive = 4,
    };

    void Inject(IUnlockConditionManager& unlockConditionManager, CMainMenuHud& mainMenuHud, CUserShopPerks& shopPerks,
                OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;
    void Tick() override;

    EShopPerksVfxState EvaluateState() const;
    std::optional<EShopPerksVfxState> AppliedState() const { return _appliedState; }

private:
    void RefreshUnlocked();
    void Apply(EShopPerksVfxState state);

    Platform::CRef<Platform::CObject> _noPerkActiveParticles;
    Platform::CRef<Platform::CObject> _cashPerkActiveParticles;
    Platform::CRef<Platform::CObject> _goldPerkActiveParticles;
    Platform::CRef<Platform::CObject> _bothPerksActiveParticles;

    Platform::CServiceRef<IUnlockConditionManager> _unlockConditionManager;
    Platform::CRef<CMainMenuHud> _mainMenuHud;
    Platform::CServiceRef<CUserShopPerks> _shopPerks;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    bool _isUnlocked = false;
    std::optional<EShopPerksVfxState> _appliedState;

    AUTHORED_FIELDS(CMainMenuHudShopPerksVfxController, _noPerkActiveParticles, _cashPerkActiveParticles, _goldPerkActiveParticles,
                    _bothPerksActiveParticles)
};

} // namespace Morvik
