/*
 * Tests how live events swap the templates of a visual effects pool while they run. The fixture
 * registers base effects and event templates, stores a configuration per event, and then sends
 * state change signals over the bus, to which the pool reacts by adding or dropping override
 * pools. Tests tell which template served a request by the name of the drawn object. The event
 * clock reads 0, so an event's state follows from whether its times lie before or after 0.
 */
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Scene.h"
#include "engine/events/RootEventBus.h"
#include "engine/pools/PooledObject.h"
#include "engine/pools/SimpleEnginePool.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/events/LiveEvent.h"
#include "game/shell/BundledTemplateCollection.h"
#include "game/vfx/VfxPool.h"
#include "support/game/InstantiatorWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Morvik;
using ServerData::ELiveEvent;

namespace
{

using CVfxTemplates = CBundledTemplateCollection<EVfxId, CVisual>;

/// A live event's configuration that replaces some effects.
class CEffectOverrides final : public IBundledTemplateOverridesProvider<EVfxId, CVisual>
{
public:
    explicit CEffectOverrides(std::shared_ptr<const CVfxTemplates> templates) : _templates(std::move(templates)) {}
    std::shared_ptr<const CVfxTemplates> GetTemplateOverrides() const override { return _templates; }

private:
    std::shared_ptr<const CVfxTemplates> _templates;
};

/// A configuration that replaces templates of another pool only.
class COtherPoolOverrides final : public IBundledTemplateOverridesProvider<EVfxId, OrvaneEngine::CPooledObject>
{
public:
    // The collection is empty, but what sets this provider apart is its second template argument:
    // it is a different interface from the one for CVisual, so the effects pool finds nothing in
    // it for itself.
    std::shared_ptr<const CBundledTemplateCollection<EVfxId, OrvaneEngine::CPooledObject>> GetTemplateOverrides() const override
    {
        return std::make_shared<CBundledTemplateCollection<EVfxId, OrvaneEngine::CPooledObject>>();
    }
};

// The events' clocks read 0 here (no server or device time given), so the times below are around 0.
constexpr std::int64_t DayMs = 86'400'000;

/// The effects pool with two base effects, and the events' themed templates served by path.
class CPoolOverridesTest : public testing::Test
{
protected:
    // Base effects, event templates and event configurations are all in place before the pool is
    // initialized. The two events overlap on TankShot, while only the Blacklist one replaces
    // MuzzleSingle, which lets the tests separate precedence from fallback.
    CPoolOverridesTest()
    {
        Pool = &Scene.CreateObject("Vfx").AddComponent<CVfxPool>();
        World.AddEffects(*Pool, {{EVfxId::TankShot, "CTimedVisual"}, {EVfxId::MuzzleSingle, "CTimedVisual"}}, Scene);
        AddTemplate("ChristmasTankShot");
        AddTemplate("BlacklistTankShot");
        AddTemplate("BlacklistMuzzle");
        Configure(ELiveEvent::ChristmasEvent, std::make_shared<CEffectOverrides>(Templates({{EVfxId::TankShot, "ChristmasTankShot"}})));
        Configure(ELiveEvent::BlacklistEvent, std::make_shared<CEffectOverrides>(Templates(
                                                  {{EVfxId::TankShot, "BlacklistTankShot"}, {EVfxId::MuzzleSingle, "BlacklistMuzzle"}})));
        Pool->Initialize();
    }
    // Clears the scene's objects while the world, bus and scheduler are still alive, since members
    // are destroyed only after this body has run.
    ~CPoolOverridesTest() override { Scene.DestroyAll(); }

    // Builds an inactive template object and serves it under its name plus ".json", the same path
    // that Templates() links to. The two must stay in step: "BlacklistMuzzle" is stored and looked
    // up as "BlacklistMuzzle.json".
    void AddTemplate(const std::string& name)
    {
        auto& effect = Scene.CreateObject(name);
        effect.AddComponent<OrvaneEngine::CPooledObject>();
        Platform::CComponentRegistry::Find("CTimedVisual")->Add(effect);
        effect.SetActive(false);
        World.Bundles.Add(name + ".json", effect);
    }
    static std::shared_ptr<const CVfxTemplates> Templates(std::initializer_list<std::pair<EVfxId, const char*>> entries)
    {
        std::vector<CVfxTemplates::SEntry> list;
        for (const auto& [id, name] : entries)
        {
            list.push_back({id, OrvaneEngine::CBundleLink(2, std::string(name) + ".json")});
        }
        return std::make_shared<CVfxTemplates>(std::move(list));
    }
    void Configure(ELiveEvent event, std::shared_ptr<const ITemplateOverrides> overrides)
    {
        CLiveEventConfig config;
        config.Id = event;
        config.TemplateOverrides = std::move(overrides);
        World.Resources.LiveEvents.Insert(config.Id, std::move(config));
    }
    // Time 0 falls between the second time, a day ago, and the third, a day ahead, which puts the
    // event in its running span.
    static std::shared_ptr<CLiveEvent> Running(ELiveEvent event)
    {
        return std::make_shared<CLiveEvent>(event, 1, 0, -2 * DayMs, -DayMs, DayMs, 2 * DayMs, std::vector<CLiveEventProgressReward>{});
    }
    // The third time is already a day past while the fourth is still a day ahead, so the event
    // counts as ended even though its last time has not come.
    static std::shared_ptr<CLiveEvent> Ended(ELiveEvent event)
    {
        return std::make_shared<CLiveEvent>(event, 1, 0, -3 * DayMs, -2 * DayMs, -DayMs, DayMs, std::vector<CLiveEventProgressReward>{});
    }
    void Changed(std::shared_ptr<CLiveEvent> event)
    {
        // The id is read before the pointer is moved into the signal, as the event would be empty
        // afterwards. A null event is sent with id 0.
        const int id = event ? static_cast<int>(event->EventId()) : 0;
        Bus.Send(CLiveEventsStateChangedSignal(std::move(event), id, true));
    }
    // Borrows one copy, notes its object's name and gives it back, so a check leaves nothing lent
    // out. The name is copied first because the visual belongs to the pool again after Return.
    std::string Drawn(EVfxId id)
    {
        CVisual& visual = Pool->Get(id);
        std::string name = visual.Object().Name();
        Pool->Return(visual);
        return name;
    }

    // The scheduler and bus are declared before the world that holds on to them, so they are built
    // first and destroyed last.
    Platform::CScheduler Scheduler;
    OrvaneEngine::CRootEventBus Bus;
    MorvikTest::CInstantiatorWorld World{Scheduler, Bus};
    Platform::CScene Scene{"Pools"};
    CVfxPool* Pool = nullptr;
};

} // namespace

TEST_F(CPoolOverridesTest, ARunningEventReplacesItsIdsAndTheNewestEventWins)
{
    EXPECT_EQ(Drawn(EVfxId::TankShot).find("Christmas"), std::string::npos);
    Changed(Running(ELiveEvent::ChristmasEvent));
    EXPECT_NE(Drawn(EVfxId::TankShot).find("ChristmasTankShot"), std::string::npos);
    // An id the event does not replace still comes from the base pool.
    EXPECT_NE(Drawn(EVfxId::MuzzleSingle).find("MuzzleSingle"), std::string::npos);

    // The Christmas event has not ended, so both now offer TankShot and the later one must win.
    // The count of 2 below shows that the earlier overrides stay registered underneath.
    Changed(Running(ELiveEvent::BlacklistEvent));
    EXPECT_NE(Drawn(EVfxId::TankShot).find("BlacklistTankShot"), std::string::npos);
    EXPECT_NE(Drawn(EVfxId::MuzzleSingle).find("BlacklistMuzzle"), std::string::npos);
    EXPECT_EQ(Pool->OverridesCount(), 2u);
}

TEST_F(CPoolOverridesTest, AnEventThatRunsAgainIsNotAddedTwiceAndItsEndBringsTheBaseTemplatesBack)
{
    Changed(Running(ELiveEvent::ChristmasEvent));
    // This is a new event object with the same id, so recognising the repeat cannot rest on
    // comparing pointers.
    Changed(Running(ELiveEvent::ChristmasEvent));
    EXPECT_EQ(Pool->OverridesCount(), 1u);
    // Kept on loan on purpose, so that the event ends while one of its copies is still out.
    CVisual& lent = Pool->Get(EVfxId::TankShot);
    Changed(Ended(ELiveEvent::ChristmasEvent));
    EXPECT_EQ(Pool->OverridesCount(), 0u);
    // The ended event's pool took its lent copy back when it went.
    EXPECT_FALSE(lent.Object().ActiveSelf());
    EXPECT_NE(Drawn(EVfxId::TankShot).find("TankShot"), std::string::npos);
    // Needed beside the check above, because "ChristmasTankShot" also contains "TankShot" and
    // would pass that one alone.
    EXPECT_EQ(Drawn(EVfxId::TankShot).find("Christmas"), std::string::npos);
}

TEST_F(CPoolOverridesTest, ACopyGivenBackWhileItsEventRunsReturnsToTheEventsPool)
{
    Changed(Running(ELiveEvent::ChristmasEvent));
    CVisual& first = Pool->Get(EVfxId::TankShot);
    Pool->Return(first);
    // Getting the same address back shows that the returned copy went to the pool that next serves
    // this id, and was reused rather than created anew.
    CVisual& second = Pool->Get(EVfxId::TankShot);
    EXPECT_EQ(&first, &second);
    Pool->Return(second);
}

TEST_F(CPoolOverridesTest, EventsWithoutOverridesOfThisPoolOrRestoredFromTheSaveAddNothing)
{
    // Swaps the stored configuration's provider for one of another pool, so the event is
    // configured and running but has nothing for effects.
    World.Resources.LiveEvents.Find(ELiveEvent::BlacklistEvent)->TemplateOverrides = std::make_shared<COtherPoolOverrides>();
    Changed(nullptr);
    Changed(Running(ELiveEvent::BlacklistEvent));
    // No configuration at all.
    Changed(Running(ELiveEvent::None));
    // The times match those of Running() and this event does have effect overrides configured, so
    // being restored from the save is the only thing that keeps it out.
    Changed(CLiveEvent::CreateRestoredFromSave(ELiveEvent::ChristmasEvent, 1, 0, -2 * DayMs, -DayMs, DayMs, 2 * DayMs, {}));
    EXPECT_EQ(Pool->OverridesCount(), 0u);
    EXPECT_EQ(Drawn(EVfxId::TankShot).find("Christmas"), std::string::npos);
}
