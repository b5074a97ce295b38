/*
 * Checks which subscriptions to the root bus bring a warning, by capturing the log while several
 * kinds of subscriber register for one signal. The validator is given the scene manager and the
 * root bus is given the validator, so they are declared in that order and destroyed in reverse.
 * Lifetime owners that are not components, and lambdas, bring no warning.
 */
#include "engine/events/EventBusValidator.h"

#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "engine/events/ChildEventBus.h"
#include "engine/events/RootEventBus.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace OrvaneEngine;
using namespace Platform;

namespace
{

struct CTickSignal final : IEventBusSignal
{
};

class CTicker final : public CComponent
{
public:
    void OnTick(const CTickSignal&) {}
};

class CPlainService final : public CLifetimeOwner
{
public:
    void OnTick(const CTickSignal&) {}
};

} // namespace

TEST(CEventBusValidatorTest, WarnsOnceForEachRootSubscriptionOfAComponentOutsideThePersistentScene)
{
    TestSupport::CLogCapture errors;
    CSceneManager scenes;
    CEventBusValidator validator(scenes);
    CRootEventBus root(&validator);
    auto child = CChildEventBus::Create(root);
    auto& enemy = scenes.Create("Level").CreateObject("Enemy").AddComponent<CTicker>();
    auto& keeper = scenes.Persistent().CreateObject("Keeper").AddComponent<CTicker>();
    CPlainService service;

    root.Subscribe(&enemy, &CTicker::OnTick);
    root.Subscribe(&enemy, &CTicker::OnTick);
    child->Subscribe(&enemy, &CTicker::OnTick); // the scene's own bus is the right place
    root.Subscribe(&keeper, &CTicker::OnTick);
    root.Subscribe(&service, &CPlainService::OnTick);
    root.Subscribe<CTickSignal>([](const CTickSignal&) {});
    root.Subscribe<CTickSignal>(service, [](const CTickSignal&) {});

    const std::string warning = "Non-persistent object Enemy is subscribing to root event bus. This can cause memory leaks.";
    EXPECT_EQ(errors.Lines(), (std::vector<std::string>{warning, warning}));
    // The root holds two subscriptions for enemy, one for keeper, two for service (its method and
    // the lambda it owns) and one lambda without an owner: 2 + 1 + 2 + 1 = 6. The one on the child
    // is not counted here.
    EXPECT_EQ(root.SubscriberCount(typeid(CTickSignal)), 6u); // warned about, not refused
}
