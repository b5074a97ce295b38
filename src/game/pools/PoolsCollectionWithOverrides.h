/*
 * Serves pooled instances by id from a stack of live-event replacement pools laid over the base
 * pools. Live-event signals push an entry when an event comes into progress and drop it when the
 * event is in another state. Get walks the entries from the newest back and falls through to the
 * base collection when none has the id. Entries carry no event id: they are recognised by the
 * template collection they share with the event's configuration. Inject must come before
 * Initialize, which subscribes to the signals and picks up an event already running.
 */
#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/pools/BundledPoolsCollection.h"
#include "engine/pools/SimpleEnginePool.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/shell/BundledTemplateCollection.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace Morvik
{

/// The pools of one live event's replacement templates, made on first use of each id.
template <class TKey, class TValue>
class COverridePoolCollection final
{
public:
    COverridePoolCollection(std::shared_ptr<const CBundledTemplateCollection<TKey, TValue>> collection,
                            OrvaneEngine::IBundleManager& bundleManager, OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator)
        : _collection(std::move(collection)), _bundleManager(bundleManager), _instantiator(instantiator)
    {
    }
    // Runs after an explicit Dispose too; the map is empty by then, so nothing is disposed twice.
    ~COverridePoolCollection() { Dispose(); }

    const std::shared_ptr<const CBundledTemplateCollection<TKey, TValue>>& Collection() const { return _collection; }

    /// The pool of the id, made from the event's template the first time; null when the event replaces no such id.
    OrvaneEngine::CSimpleEnginePool* TryGetOrCreatePool(TKey id, const Platform::CRef<Platform::CObject>& defaultParent)
    {
        // Later requests for an id end here, so its template is fetched once for as long as the
        // pool lives.
        if (auto found = _pools.find(id); found != _pools.end())
        {
            return found->second.get();
        }
        // A miss creates no map entry, which keeps null pools out of Dispose's loop; the same id
        // is simply asked about again next time.
        if (!_collection->Contains(id))
        {
            return nullptr;
        }
        Platform::CRef<TValue> itemTemplate = _collection->TryGetTemplate(id, _bundleManager);
        auto& pool = _pools[id];
        pool = OrvaneEngine::CSimpleEnginePool::Create(_instantiator, &*itemTemplate, defaultParent);
        return pool.get();
    }

    /// Every pool gives back what it lent and destroys its free copies.
    void Dispose()
    {
        for (auto& [id, pool] : _pools)
        {
            pool->Dispose();
        }
        _pools.clear();
    }

private:
    // Shared with the configuration, and compared by address to find the event's entry again.
    std::shared_ptr<const CBundledTemplateCollection<TKey, TValue>> _collection;
    // Held by reference, as is the instantiator, so both must outlive this collection.
    OrvaneEngine::IBundleManager& _bundleManager;
    OrvaneEngine::OrvaneFramework::COrvaneInstantiator& _instantiator;
    // Owns the pools. The raw pointers that TryGetOrCreatePool hands out are valid until Dispose
    // clears the map.
    std::map<TKey, std::unique_ptr<OrvaneEngine::CSimpleEnginePool>> _pools;
};

/// A bundled pools collection whose templates a running live event may replace per id: the newest event's
/// replacement wins, and an id that no event replaces comes from the base pools. An instance always goes back to
/// the pool it came from, replaced or not. Events join as they come into progress and leave as they stop being so.
template <class TKey, class TValue>
class CPoolsColletionWithOverrides : public OrvaneEngine::CBundledPoolsCollection<TKey, TValue>,
                                     public OrvaneEngine::OrvaneFramework::IInitializable,
                                     public OrvaneEngine::OrvaneFramework::IDestroyable
{
    using CBase = OrvaneEngine::CBundledPoolsCollection<TKey, TValue>;
    using CCollection = CBundledTemplateCollection<TKey, TValue>;

public:
    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, OrvaneEngine::IBundleManager& bundleManager,
                const CResourceConfigs& resourceConfigs, CUserLiveEvents& userLiveEvents, OrvaneEngine::IEventBus& eventBus)
    {
        CBase::Inject(instantiator, bundleManager);
        _instantiator = &instantiator;
        _bundleManager = &bundleManager;
        _resourceConfigs = &resourceConfigs;
        _userLiveEvents = &userLiveEvents;
        _eventBus = &eventBus;
    }

    void Initialize() override
    {
        _eventBus->Subscribe(this, &CPoolsColletionWithOverrides::HandleLiveEventStateChangedSignal);
        const std::shared_ptr<CLiveEvent>& active = _userLiveEvents->ActiveEvent();
        // An event that was in progress before the subscription may send no further signal, so it
        // is picked up here under the same conditions that the signal handler applies.
        if (active && !active->IsRestoredFromSave() && active->EvaluateState() == ELiveEventStateFlags::InProgress)
        {
            AddPoolOverridesForLiveEvent(active->EventId());
        }
    }

    TValue& Get(TKey id)
    {
        // Entries are appended as events join, so the reverse walk meets the newest first. If A
        // joined before B and both replace an id, B's pool serves it; if only A replaces it, B
        // answers null and the walk goes on to A. Once B has left, A's replacement serves both.
        for (auto entry = _overridePoolCollections.rbegin(); entry != _overridePoolCollections.rend(); ++entry)
        {
            if (OrvaneEngine::CSimpleEnginePool* pool = (*entry)->TryGetOrCreatePool(id, this->DefaultParent()))
            {
                // The template keyword is needed because the pool is reached through an expression
                // that depends on the class's type parameters.
                return pool->template Get<TValue>();
            }
        }
        return CBase::Get(id);
    }

    std::size_t OverridesCount() const { return _overridePoolCollections.size(); }
    /// Where free instances wait.
    const Platform::CRef<Platform::CObject>& PoolParent() const { return this->DefaultParent(); }

    void OnObjectDestroy() override
    {
        for (auto& entry : _overridePoolCollections)
        {
            // Disposed while the list still holds the entry; the destructors that clear() then
            // runs find their maps empty.
            entry->Dispose();
        }
        _overridePoolCollections.clear();
    }

private:
    void HandleLiveEventStateChangedSignal(const CLiveEventsStateChangedSignal& signal)
    {
        const std::shared_ptr<CLiveEvent>& event = signal.LiveEvent;
        if (!event || event->IsRestoredFromSave())
        {
            return;
        }
        // Every state but InProgress takes this path, also for an event that never joined; the
        // removal then matches no entry and changes nothing.
        if (event->EvaluateState() != ELiveEventStateFlags::InProgress)
        {
            RemovePoolOverridesForLiveEvent(event->EventId());
        }
        else if (!HasPoolOverridesForLiveEvent(event->EventId()))
        {
            // Reached only when the event has no entry yet, so two InProgress signals in a row
            // still leave one entry and its pools keep their instances.
            AddPoolOverridesForLiveEvent(event->EventId());
        }
    }

    void AddPoolOverridesForLiveEvent(ServerData::ELiveEvent liveEvent)
    {
        // An event whose configuration brings no replacements of these types adds no entry, so Get
        // has nothing extra to walk.
        if (auto collection = TryGetPoolOverridesForLiveEvent(liveEvent))
        {
            AddOverridesCollection(std::move(collection));
        }
    }

    bool HasPoolOverridesForLiveEvent(ServerData::ELiveEvent liveEvent) const
    {
        const auto collection = TryGetPoolOverridesForLiveEvent(liveEvent);
        // Compares shared pointers, not contents, so the provider has to return the same
        // collection object on each call for an event to be recognised.
        return collection && std::any_of(_overridePoolCollections.begin(), _overridePoolCollections.end(),
                                         [&collection](const auto& entry) { return entry->Collection() == collection; });
    }

    /// Disposes and drops every entry that holds the event's collection, newest first.
    void RemovePoolOverridesForLiveEvent(ServerData::ELiveEvent liveEvent)
    {
        // Looks the collection up again instead of remembering it at joining, so the configuration
        // must still lead to the same object when the event ends.
        const auto collection = TryGetPoolOverridesForLiveEvent(liveEvent);
        if (!collection)
        {
            return;
        }
        // Counts down because erasing shifts only the entries behind the erased one, which have
        // been visited already. With three entries the indices are 2, 1, 0; with none the test
        // fails before the body runs, so the wrapped unsigned value is never used as an index.
        for (auto entry = _overridePoolCollections.size(); entry-- > 0;)
        {
            if (_overridePoolCollections[entry]->Collection() == collection)
            {
                _overridePoolCollections[entry]->Dispose();
                _overridePoolCollections.erase(_overridePoolCollections.begin() + static_cast<std::ptrdiff_t>(entry));
            }
        }
    }

    const CLiveEventConfig* TryGetLiveEventConfig(ServerData::ELiveEvent liveEvent) const
    {
        return _resourceConfigs->LiveEvents.Find(liveEvent);
    }

    /// The event's replacements for this pool's key and item types; none when its configuration brings none.
    std::shared_ptr<const CCollection> TryGetPoolOverridesForLiveEvent(ServerData::ELiveEvent liveEvent) const
    {
        const CLiveEventConfig* config = TryGetLiveEventConfig(liveEvent);
        if (!config)
        {
            return nullptr;
        }
        // The cast gives null both for a configuration without overrides and for overrides of
        // another key or item type, so one provider test covers both cases.
        const auto* provider = dynamic_cast<const IBundledTemplateOverridesProvider<TKey, TValue>*>(config->TemplateOverrides.get());
        return provider ? provider->GetTemplateOverrides() : nullptr;
    }

    void AddOverridesCollection(std::shared_ptr<const CCollection> collection)
    {
        // Dereferences the injected services, so no entry can be added before Inject.
        _overridePoolCollections.push_back(
            std::make_unique<COverridePoolCollection<TKey, TValue>>(std::move(collection), *_bundleManager, *_instantiator));
    }

    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<OrvaneEngine::IBundleManager> _bundleManager;
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<CUserLiveEvents> _userLiveEvents;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    // The order is the priority: the last entry is the newest event and is asked first by Get.
    std::vector<std::unique_ptr<COverridePoolCollection<TKey, TValue>>> _overridePoolCollections;
};

} // namespace Morvik
