/*
 * Binds pooled items to the switchers placed in a scene. The pool half registers the default item
 * assets with the base collection, so a live event's replacement is tried before them. The
 * switcher half turns mode signals into one yes-or-no decision: Evaluate asks ShouldBeShown, then
 * borrows an instance through Spawn or hands it back through GiveBack. Inject must run before
 * Initialize, and evaluations hide the item until Initialize has set its flag.
 */
#include "game/pools/ItemTemplateSwitcher.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/modes/GameModeManager.h"

namespace Morvik
{

std::vector<const OrvaneEngine::IBundleLink*> CDefaultItemTemplatesConfig::GetBundleLinks() const
{
    std::vector<const OrvaneEngine::IBundleLink*> links;
    for (const auto& entry : ItemVisuals.Entries())
    {
        // The pointers lead into the config's own entries, so the loop must bind by reference; a
        // copied entry would leave them dangling.
        links.push_back(&entry.BundleLink);
    }
    return links;
}

void CItemTemplatePool::Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                               OrvaneEngine::IBundleManager& bundleManager, const CResourceConfigs& resourceConfigs,
                               CUserLiveEvents& userLiveEvents, OrvaneEngine::IEventBus& eventBus,
                               const CDefaultItemTemplatesConfig& defaultItemTemplates)
{
    CBase::Inject(instantiator, bundleManager, resourceConfigs, userLiveEvents, eventBus);
    _defaultItemTemplates = &defaultItemTemplates;
}

void CItemTemplatePool::Initialize()
{
    CBase::Initialize();
    for (const auto& entry : _defaultItemTemplates->ItemVisuals.Entries())
    {
        RegisterAsset(entry.Id, entry.BundleLink);
    }
}

REGISTER_COMPONENT(CItemTemplatePool);
REGISTER_COMPONENT(CItemTemplateSwitcher);

void CItemTemplateSwitcher::Inject(IGameModeManager& gameModeManager, CItemTemplatePool& itemPool, OrvaneEngine::IEventBus& eventBus)
{
    _gameModeManager = &gameModeManager;
    _itemPool = &itemPool;
    _eventBus = &eventBus;
}

void CItemTemplateSwitcher::Initialize()
{
    // A switcher with no item chosen never subscribes, and a second call cannot subscribe twice.
    if (_itemTemplateId == EItemTemplateId::None || _isInitialized)
    {
        return;
    }
    _eventBus->Subscribe(this, &CItemTemplateSwitcher::OnGameModeActivated);
    _eventBus->Subscribe(this, &CItemTemplateSwitcher::OnGameModeLoadStarted);
    // Must be set before Evaluate, because ShouldBeShown answers false while it is unset.
    _isInitialized = true;
    Evaluate(std::nullopt);
}

void CItemTemplateSwitcher::Terminate()
{
    if (!_isInitialized)
    {
        return;
    }
    _eventBus->Unsubscribe(this, &CItemTemplateSwitcher::OnGameModeActivated);
    _eventBus->Unsubscribe(this, &CItemTemplateSwitcher::OnGameModeLoadStarted);
    GiveBack();
    _isInitialized = false;
}

void CItemTemplateSwitcher::OnGameModeActivated(const CGameModeActivatedSignal& signal)
{
    // A signal without a mode becomes None, not an empty optional: None hides the item, while an
    // empty optional would ask the mode manager instead.
    Evaluate(signal.GameMode ? std::optional<EGameMode>(signal.GameMode->Id()) : std::optional<EGameMode>(EGameMode::None));
}

void CItemTemplateSwitcher::OnGameModeLoadStarted(const CGameModeLoadStartedSignal& signal)
{
    Evaluate(signal.GameMode ? std::optional<EGameMode>(signal.GameMode->Id()) : std::optional<EGameMode>(EGameMode::None));
}

bool CItemTemplateSwitcher::ShouldBeShown(std::optional<EGameMode> mode) const
{
    if (!_isInitialized || _itemTemplateId == EItemTemplateId::None)
    {
        return false;
    }
    // A mode taken from a signal decides alone; the manager and the object's active state are not
    // consulted.
    if (mode)
    {
        return *mode == EGameMode::GamePlay;
    }
    return _gameModeManager->IsGameModeActive(EGameMode::GamePlay) && Object().ActiveInHierarchy();
}

void CItemTemplateSwitcher::Evaluate(std::optional<EGameMode> mode)
{
    const bool show = ShouldBeShown(mode);
    // With an instance already out, a further "show" does nothing: a GamePlay load spawns the item
    // and the activation that follows keeps it.
    if (show && !_currentInstance)
    {
        Spawn();
    }
    else if (!show)
    {
        GiveBack();
    }
}

void CItemTemplateSwitcher::Spawn()
{
    OrvaneEngine::CPooledObject& instance = _itemPool->Get(_itemTemplateId);
    // Under the switcher with the template's own local placement.
    instance.Object().SetParent(&Object(), false);
    _currentInstance = Platform::CRef<OrvaneEngine::CPooledObject>(instance);
}

void CItemTemplateSwitcher::GiveBack()
{
    if (!_currentInstance || !_itemPool)
    {
        _currentInstance.Reset();
        return;
    }
    OrvaneEngine::CPooledObject& instance = *_currentInstance;
    // Cleared before the return, so a nested GiveBack finds nothing to return twice.
    _currentInstance.Reset();
    // Moves the instance out from under the switcher, so it no longer shares the fate of the
    // switcher's object.
    instance.Object().SetParent(_itemPool->PoolParent().Get(), false);
    instance.ReturnToPool();
}

} // namespace Morvik
