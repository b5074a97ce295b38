/*
 * Declares a scene component that holds at most one borrowed pool instance and decides when to
 * hold it from two sources: game-mode signals, and its own trips out of and into a pool. Both end
 * in the same private Evaluate and GiveBack steps.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pools/PooledObject.h"
#include "game/modes/GameModeManager.h"
#include "game/pools/ItemTemplatePool.h"

#include <optional>

namespace Morvik
{

enum class EGameMode : int;
struct CGameModeActivatedSignal;
struct CGameModeLoadStartedSignal;

/// Shows one pooled mission item (an explosive barrel) at its place only while a mission is played: the item comes
/// from the item pool when gameplay loads or starts, and goes back when another mode's load begins.
class CItemTemplateSwitcher final : public Platform::CComponent,
                                    public OrvaneEngine::OrvaneFramework::IInitializable,
                                    public OrvaneEngine::OrvaneFramework::IDestroyable,
                                    public OrvaneEngine::IOnGetFromPool,
                                    public OrvaneEngine::IOnReturnToPool
{
public:
    void Inject(IGameModeManager& gameModeManager, CItemTemplatePool& itemPool, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;
    void OnObjectDestroy() override { Terminate(); }
    void Terminate();

    // Harmless before Initialize: the evaluation then answers "hide" and there is no instance to
    // give back.
    void OnGetFromPool() override { Evaluate(std::nullopt); }
    // Gives back only the item; the subscriptions stay, so the switcher still reacts to mode
    // signals while it waits in a pool.
    void OnReturnToPool() override { GiveBack(); }

protected:
    // Both destruction callbacks lead to Terminate; whichever comes second finds _isInitialized
    // false and returns.
    void OnDestroy() override { Terminate(); }

private:
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);
    void OnGameModeLoadStarted(const CGameModeLoadStartedSignal& signal);
    void Evaluate(std::optional<EGameMode> mode);
    bool ShouldBeShown(std::optional<EGameMode> mode) const;
    void Spawn();
    void GiveBack();

    EItemTemplateId _itemTemplateId = EItemTemplateId::None;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<CItemTemplatePool> _itemPool;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    // Set from Spawn until GiveBack; being empty is what allows the next Spawn.
    Platform::CRef<OrvaneEngine::CPooledObject> _currentInstance;
    bool _isInitialized = false;

    AUTHORED_FIELDS(CItemTemplateSwitcher, _itemTemplateId)
};

} // namespace Morvik
