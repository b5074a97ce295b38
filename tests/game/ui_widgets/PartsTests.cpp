/*
 * Covers the small building blocks of the screens: panels that show by unlock or remote config,
 * the hold button, button sounds, the visibility probe and grouped bus subscriptions. Most tests
 * make an object from a short layout text, change the state of a fake service, and then send a
 * signal on the player's bus or a pointer event to the widget. The change of state alone does not
 * move a panel; it is the signal that makes it look again. The probe and the subscriptions are
 * plain objects and are driven directly.
 */
#include "platform/ui/Canvas.h"
#include "platform/ui/events/PointerEventData.h"
#include "engine/events/EventBus.h"
#include "engine/menus/IMenu.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "data/values/ConsumableValueEntity.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/ui/buttons/UiHoldButton.h"
#include "game/ui/widgets/AbTestPanels.h"
#include "game/ui/widgets/ButtonSound.h"
#include "game/ui/widgets/ConditionVisiblePanel.h"
#include "game/ui/widgets/EventBusSubscriptionsContainer.h"
#include "game/ui/widgets/UiVisibilityProbe.h"
#include "WidgetsTestSupport.h"

namespace WidgetsTests
{
namespace
{

class CPartsTest : public CWidgetTest
{
protected:
    // Bound before a test makes its panels, since they get their services when they are built.
    CPartsTest() { Container.Bind<IUnlockConditionManager>().FromInstance(Unlocks); }

    class CTestUnlocks final : public IUnlockConditionManager
    {
    public:
        // The condition asked for is ignored: one flag answers for every id, and a test flips it
        // to lock or unlock.
        bool IsUnlocked(EUnlockConditionId) const override { return Unlocked; }
        bool Unlocked = false;
    };

    // The type text names the component to build, while T is the type it is returned as. T may be
    // a base class, which lets one loop handle different panels as CMonoPanel. The fields are
    // pasted into the layout as they are, so they have to be a YAML mapping in braces.
    template <class T>
    T& MakePanel(const std::string& type, const std::string& fields)
    {
        return Make("name: Panel\ncomponents:\n  - {type: CRectTransform}\n  - {type: CCanvasGroup}\n  - {type: " + type +
                    ", fields: " + fields + "}\n")
            .RequireComponent<T>();
    }

    CTestUnlocks Unlocks;
};

TEST_F(CPartsTest, AConditionPanelFollowsItsUnlockWithoutReopening)
{
    auto& panel = MakePanel<CConditionVisiblePanel>("CConditionVisiblePanel", "{conditionId: LeagueUnlock}");
    EXPECT_TRUE(panel.IsVisible()); // its authored state until told otherwise
    Player.Bus.Send(CGameModeActivatedSignal());
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_FALSE(panel.CanvasGroup().Interactable());
    // Nothing moves yet: the panel asks for the unlock again when a signal reaches it.
    Unlocks.Unlocked = true;
    // The server's midnight comes only to a player connected to it, whose server clock runs.
    SetServerConnected();
    Player.Bus.Send(CServerTimeMidnightSignal(STime(0)));
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_TRUE(panel.CanvasGroup().BlocksRaycasts());
    // Hiding alone leaves it touchable.
    panel.SetVisible(false);
    EXPECT_TRUE(panel.CanvasGroup().Interactable());
}

TEST_F(CPartsTest, AbTestPanelsShowForTheirVariants)
{
    const auto key = ERemoteConfigKey::LeaguePopUpFrequencyVariant;
    const auto name = std::string(EnumName(key));
    struct SCase
    {
        std::string Type;
        std::string Fields;
        std::string Variant;
        bool Shown;
    };
    // Without requiredValue the panel is meant for players outside the test, so "0" shows it and
    // "2" hides it. With requiredValue it is the other way round, and -1 counts as off just like
    // 0, so the variant has to be positive. The value panel ignores this on-or-off reading and
    // looks for the variant in its list: 3 is in [1, 3], 2 is not.
    const std::vector<SCase> cases = {
        {"CAbTestVariantPanel", "{abTestKey: " + name + "}", "0", true},
        {"CAbTestVariantPanel", "{abTestKey: " + name + "}", "2", false},
        {"CAbTestVariantPanel", "{abTestKey: " + name + ", requiredValue: true}", "3", true},
        {"CAbTestVariantPanel", "{abTestKey: " + name + ", requiredValue: true}", "-1", false},
        {"CAbTestVariantValuePanel", "{abTestKey: " + name + ", requiredValues: [1, 3]}", "3", true},
        {"CAbTestVariantValuePanel", "{abTestKey: " + name + ", requiredValues: [1, 3]}", "2", false},
    };
    for (const auto& test : cases)
    {
        // Set before the panel is made, because the panel reads its variant while being built and
        // is checked right away, without a frame or a signal.
        Player.Remote.Overrides[key] = test.Variant;
        auto& panel = MakePanel<CMonoPanel>(test.Type, test.Fields);
        EXPECT_EQ(panel.IsVisible(), test.Shown) << test.Type << " " << test.Fields << " at " << test.Variant;
        EXPECT_EQ(panel.CanvasGroup().Interactable(), test.Shown);
    }

    // After a fetch, and by its object when so authored; an object already off is left alone.
    Player.Remote.Overrides[key] = "1";
    // With useSceneObjectActive the whole object is switched instead of the canvas group, so the
    // panel still calls itself visible while its object is off.
    auto& objectPanel = MakePanel<CMonoPanel>("CAbTestVariantPanel", "{abTestKey: " + name + ", useSceneObjectActive: true}");
    EXPECT_FALSE(objectPanel.Object().ActiveSelf());
    EXPECT_TRUE(objectPanel.IsVisible());
    Player.Remote.Overrides[key] = "0";
    // The object is inactive at this moment and still has to hear the signal; if its subscription
    // depended on being active, it could not come back.
    Player.Bus.Send(CRemoteConfigFetchedSignal());
    EXPECT_TRUE(objectPanel.Object().ActiveSelf());
}

// The flag is on throughout the first part, so the variant alone decides: 2 keeps the panel hidden
// and 1 shows it after the next fetch.
TEST_F(CPartsTest, AVisiblePanelWithAVariantKeyWantsThatVariant)
{
    Player.Remote.Overrides[ERemoteConfigKey::UnzoomButtonEnabled] = "true";
    Player.Remote.Overrides[ERemoteConfigKey::LeaguePopUpFrequencyVariant] = "2";
    auto& panel =
        MakePanel<CMonoPanel>("CAbTestVisiblePanel", "{abTestKey: UnzoomButtonEnabled, abPanelVariantKey: LeaguePopUpFrequencyVariant, "
                                                     "isTrueForShowVariant: true}");
    EXPECT_FALSE(panel.IsVisible());
    Player.Remote.Overrides[ERemoteConfigKey::LeaguePopUpFrequencyVariant] = "1";
    Player.Bus.Send(CRemoteConfigFetchedSignal());
    EXPECT_TRUE(panel.IsVisible());
    // Called directly, this ends the panel's listening but leaves the object alive, so the panel
    // can still be asked afterwards. Turning the flag off would otherwise be a reason to hide.
    dynamic_cast<CAbTestVisiblePanel&>(panel).OnObjectDestroy();
    Player.Remote.Overrides[ERemoteConfigKey::UnzoomButtonEnabled] = "false";
    Player.Bus.Send(CRemoteConfigFetchedSignal());
    EXPECT_TRUE(panel.IsVisible()); // no longer listening
}

TEST_F(CPartsTest, AHoldButtonReleasesOnceForEveryPress)
{
    auto& object = Make("name: Hold\ncomponents:\n  - {type: CRectTransform}\n  - {type: CUiImage}\n  - {type: CUiButton}\n"
                        "  - {type: CUiHoldButton, fields: {interactabilitySource: \".#CUiButton\"}}\n");
    auto& hold = object.RequireComponent<CUiHoldButton>();
    auto& button = object.RequireComponent<CUiButton>();
    std::vector<std::string> events;
    hold.Pressed().Subscribe([&events] { events.push_back("pressed"); });
    hold.Released().Subscribe([&events] { events.push_back("released"); });
    SPointerEventData data;
    // An up without a press before it reports nothing. Of the four calls that follow, the second
    // down is ignored because the button is already held, the exit does the releasing, and the
    // last up finds nothing left to release.
    hold.OnPointerUp(data);
    hold.OnPointerDown(data);
    hold.OnPointerDown(data);
    hold.OnPointerExit(data);
    hold.OnPointerUp(data);
    EXPECT_EQ(events, (std::vector<std::string>{"pressed", "released"}));
    // The hold button takes its interactability from the button named in its fields, so a press
    // now does not begin a hold.
    button.SetInteractable(false);
    hold.OnPointerDown(data);
    EXPECT_FALSE(hold.IsHeld());
    button.SetInteractable(true);
    hold.OnPointerDown(data);
    // Disabling the component in the middle of a press has to send the release, or a listener
    // would go on as if the finger were still down.
    hold.SetEnabled(false);
    EXPECT_EQ(events, (std::vector<std::string>{"pressed", "released", "pressed", "released"}));
}

/// A stand-in menu whose state the test sets.
class CTestMenu final : public CComponent, public IMenu
{
public:
    void AddSubmenuParts(std::span<IMenuPart* const>) override {}
    // All four events are one and the same object, which is enough here since the tests raise none
    // of them.
    CEvent<IMenu*>& MenuOpenStart() override { return _event; }
    CEvent<IMenu*>& MenuOpenEnd() override { return _event; }
    CEvent<IMenu*>& MenuCloseStart() override { return _event; }
    CEvent<IMenu*>& MenuCloseEnd() override { return _event; }
    EMenuState State() const override { return MenuState; }
    std::int32_t Id() const override { return 0; }
    EMenuUnderlayType UnderlayType() const override { return {}; }
    // Opening and closing finish at once and leave MenuState as it is; the state changes when a
    // test writes it.
    CTask<> Open(std::optional<int>, CCancellationToken) override { co_return; }
    CTask<> Close(std::optional<int>, CCancellationToken) override { co_return; }
    bool CanBeClosedByEscape() override { return true; }
    void ProcessDeniedEscapeTrigger() override {}
    std::string GetMenuName() const override { return "TestMenu"; }

    EMenuState MenuState = EMenuState::Opened;

private:
    CEvent<IMenu*> _event{"menu"};
};

TEST_F(CPartsTest, TheProbeSeesAnObjectOnlyInsideAnOpenMenuAndLitCanvases)
{
    auto& root = Scene.CreateObject("Menu");
    auto& menu = root.AddComponent<CTestMenu>();
    auto& canvas = root.AddComponent<CCanvas>();
    auto& button = root.CreateChild("Button");
    // Made after the menu and the canvas are in place, since the probe remembers the parents it
    // finds and does not search again on its own.
    CUiVisibilityProbe probe(button);
    EXPECT_TRUE(probe.IsVisible());
    // A menu still on its way to being open does not count as open.
    menu.MenuState = EMenuState::Opening;
    EXPECT_FALSE(probe.IsVisible());
    menu.MenuState = EMenuState::Opened;
    canvas.SetEnabled(false);
    EXPECT_FALSE(probe.IsVisible());
    canvas.SetEnabled(true);
    button.SetActive(false);
    EXPECT_FALSE(probe.IsVisible());
    button.SetActive(true);
    // Moved out of the menu, it is seen again once it looks up its parents.
    button.SetParent(nullptr);
    // Closing the menu that the button has already left shows that the probe still goes by its
    // remembered parents. After the refresh it finds no menu above the button, and the closed one
    // no longer matters.
    menu.MenuState = EMenuState::Closed;
    EXPECT_FALSE(probe.IsVisible());
    probe.RefreshParentReferences();
    EXPECT_TRUE(probe.IsVisible());
}

TEST_F(CPartsTest, ButtonsClickAndAReactiveSoundPicksItsClip)
{
    auto& object = Make("name: Toggle\ncomponents:\n  - {type: CRectTransform}\n  - {type: CUiImage}\n  - {type: CUiButton}\n"
                        "  - {type: CButtonSound, fields: {audioClip: {clips: [sounds/ui_click_1.wav], mixer: UI}}}\n"
                        "  - {type: CButtonSoundReactive, fields: {audioClips: [{clips: [sounds/on.wav], mixer: UI}, "
                        "{clips: [sounds/off.wav], mixer: UI}]}}\n");
    auto& reactive = object.RequireComponent<CButtonSoundReactive>();
    auto& button = object.RequireComponent<CUiButton>();
    // No index function has been set yet, and the check reports this by throwing.
    EXPECT_THROW(reactive.ThrowOnNullFunc(), std::invalid_argument);
    int index = 1;
    // The index is captured by reference, so the assignments below change which clip the next
    // click picks: 0 is the "on" sound and 1 the "off" sound.
    reactive.SetFunc([&index] { return index; });
    SPointerEventData data;
    button.OnPointerClick(data);
    EXPECT_EQ(Audio.Played, (std::vector<std::string>{"sounds/ui_click_1.wav", "sounds/off.wav"}));
    index = -1;
    button.OnPointerClick(data);
    EXPECT_EQ(Audio.Played.size(), 3u); // the click, and silence for -1
    // Two clips are authored, so 2 is the first index past the end. Unlike -1, which stands for
    // silence, it is an error.
    index = 2;
    EXPECT_THROW(reactive.LogErrorOnInvalidIndex(), std::out_of_range);
    EXPECT_FALSE(Audio.Looped);
}

// Two handlers for the same signal type are kept side by side, so one send counts twice.
// Unsubscribing a second time finds an empty container and changes nothing.
TEST_F(CPartsTest, SubscriptionsGoTogether)
{
    CEventBusSubscriptionsContainer subscriptions(Player.Bus, 2);
    int heard = 0;
    subscriptions.SubscribeAndRegister<CRemoteConfigFetchedSignal>([&heard](const CRemoteConfigFetchedSignal&) { ++heard; });
    subscriptions.SubscribeAndRegister<CRemoteConfigFetchedSignal>([&heard](const CRemoteConfigFetchedSignal&) { ++heard; });
    Player.Bus.Send(CRemoteConfigFetchedSignal());
    EXPECT_EQ(heard, 2);
    subscriptions.UnsubscribeAll();
    subscriptions.UnsubscribeAll();
    Player.Bus.Send(CRemoteConfigFetchedSignal());
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(subscriptions.Count(), 0u);
}

} // namespace
} // namespace WidgetsTests
