/*
 * Shares ownership of the spawned targets and turns their deaths into count signals. Adding a
 * target subscribes to its death event, and each death recounts the whole list instead of
 * adjusting a stored number. The alertable list holds raw pointers into objects that the target
 * list keeps alive, so the two must be filled and emptied together. Once Initialize has
 * subscribed, the end of a game mode clears everything.
 */
#include "game/mission/targets/MissionTargetCollection.h"

#include "engine/events/Event.h"
#include "engine/events/EventBus.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/LoadingSignals.h"

namespace Morvik
{

CMissionTargetCollection::CMissionTargetCollection(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

CMissionTargetCollection::~CMissionTargetCollection() = default;

void CMissionTargetCollection::Initialize()
{
    _eventBus.Subscribe(this, &CMissionTargetCollection::OnGameModeDeactivated);
}

void CMissionTargetCollection::AddTarget(std::span<const std::shared_ptr<IMissionTarget>> targets)
{
    for (const std::shared_ptr<IMissionTarget>& target : targets)
    {
        // Every death, of any target, changes what the waves and shooters see.
        target->Health().OnDeath().Subscribe(*_deathSubscriptions, [this] { AnnounceCount(); });
        _targets.emplace_back(target);
        // The two interfaces are unrelated, so the cast looks at the actual object and gives null
        // for a target that cannot be alerted.
        if (auto* alertable = dynamic_cast<IAlertable*>(target.get()))
        {
            _alertables.push_back({target.get(), alertable});
        }
    }
    // Sent once after the whole batch is stored: five targets give one signal, and so does an
    // empty batch.
    AnnounceCount();
}

void CMissionTargetCollection::AddTarget(std::shared_ptr<IMissionTarget> target)
{
    AddTarget(std::span(&target, 1));
}

std::pair<int, int> CMissionTargetCollection::GetTargetCount() const
{
    int dead = 0;
    int total = 0;
    for (const std::shared_ptr<IMissionTarget>& target : _targets)
    {
        // Allies and optional enemies are left out: four required enemies, one of them dead, plus
        // a hostage give (1, 4).
        if (target->RequiredToMission() && target->IsEnemy())
        {
            ++total;
            if (target->Health().IsDead())
            {
                ++dead;
            }
        }
    }
    return {dead, total};
}

std::vector<IAlertable*> CMissionTargetCollection::GetTargetsAliveInRange(Platform::vec3 position, float range) const
{
    std::vector<IAlertable*> inRange;
    for (const SAlertableTarget& entry : _alertables)
    {
        if (!entry.Target->Health().IsDead() && IsInRange(*entry.Alertable, position, range))
        {
            inRange.push_back(entry.Alertable);
        }
    }
    return inRange;
}

bool CMissionTargetCollection::IsInRange(const IAlertable& target, Platform::vec3 position, float range)
{
    const Platform::vec3 offset = target.Position() - position;
    // Compares squares to avoid a root, and the limit itself is in range: an offset of (3, 0, 4)
    // with range 5 gives 25 <= 25.
    return glm::dot(offset, offset) <= range * range;
}

void CMissionTargetCollection::Clear()
{
    // Ending the scope drops every death subscription before the actors are released.
    _deathSubscriptions = std::make_unique<SSubscriptionScope>();
    // The list moves to a local first, so code that asks the collection while a target is being
    // released finds it empty and cannot disturb the loop below.
    std::vector<std::shared_ptr<IMissionTarget>> targets = std::move(_targets);
    _targets.clear();
    _alertables.clear();
    for (const std::shared_ptr<IMissionTarget>& target : targets)
    {
        target->Clear();
    }
}

void CMissionTargetCollection::KillActiveTargetsEditor()
{
    // Alive builds a separate list before the first kill, so the loop does not walk the member
    // list while deaths are handled.
    for (IMissionTarget* target : Alive())
    {
        if (target->IsEnemy())
        {
            target->Health().Kill();
        }
    }
}

std::vector<IMissionTarget*> CMissionTargetCollection::Alive() const
{
    std::vector<IMissionTarget*> alive;
    for (const std::shared_ptr<IMissionTarget>& target : _targets)
    {
        if (!target->Health().IsDead())
        {
            alive.push_back(target.get());
        }
    }
    return alive;
}

void CMissionTargetCollection::AnnounceCount()
{
    const auto [dead, total] = GetTargetCount();
    // The signal takes the total first, the reverse of the pair's order.
    _eventBus.Send(CAgentCountChangedSignal(total, dead));
}

void CMissionTargetCollection::OnGameModeDeactivated(const CGameModeDeactivatedSignal&)
{
    Clear();
}

} // namespace Morvik
