/*
 * Drives values from bindable primitives, lists and dictionaries through listeners and binders,
 * and checks what arrives at the far end. The plain tests bind objects by hand and compare a
 * recorded sequence, so order and repeats count as much as the last value. The CBinderViewTest
 * tests build objects from YAML through the template loader, construct the UI components
 * themselves and then bind a local value. That local dies before the fixture's scene does, so each
 * of those tests ends its bindings, by Unbind or by destroying the object, before the value goes
 * away.
 */
#include "platform/app/FrameLoop.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"
#include "engine/binding/BindableDictionary.h"
#include "engine/binding/BindableList.h"
#include "engine/binding/BindablePrimitive.h"
#include "engine/binding/BinderIntToText.h"
#include "engine/binding/BinderLongToTime.h"
#include "engine/binding/BinderMarkerComponent.h"
#include "engine/formatting/OrvaneTimeSpanProvider.h"
#include "engine/uiwrappers/UiComponentGraphicGroup.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace BindingTests
{

using namespace OrvaneEngine;
using namespace Platform;

/// A binder that records what it is given.
class CRecordingBinder final : public CBaseBinder<int>
{
public:
    void SetValue(int value) override
    {
        // The override replaces the base method, so it has to forward the value itself; the tests
        // read Value() as well as Seen.
        CBaseBinder<int>::SetValue(value);
        Seen.push_back(value);
    }
    // Holds each delivery in order, repeats included, so a missing or doubled notification shows
    // up as a different vector.
    std::vector<int> Seen;
};

/// A view with one binder of each text kind, authored like the game's views.
class CTextBindersView final : public CComponent
{
public:
    CBinderIntToText _coins;
    CBinderLongToTime _timer;

    // YAML keys drop the leading underscore: the wallet template below fills these two through
    // coins and timer.
    AUTHORED_FIELDS(CTextBindersView, _coins, _timer)
};

REGISTER_COMPONENT(CTextBindersView);

TEST(BindableTest, PrimitivesRaiseOnEveryWriteAndFollowTheirSourcesUnlessPaused)
{
    CBindableInt count(3); // no one told
    std::vector<int> seen;
    count.AddListener([&](const int& value) { seen.push_back(value); });
    EXPECT_EQ(static_cast<int>(count), 3);
    // Writing the value already held still notifies: both writes of 3 are recorded.
    count.SetValue(3);
    count.SetValue(3);
    EXPECT_EQ(seen, (std::vector<int>{3, 3}));

    CBindableInt first(10);
    CBindableInt second(20);
    seen.clear();
    count.BindTo(first);
    count.BindTo(second); // both feed it now
    first.SetValue(11);
    count.PauseBinding();
    second.SetValue(21);
    EXPECT_EQ(count.Value(), 11);
    count.ResumeBinding(); // takes the latest source's value once
    // Each BindTo hands over its source's current value at once, giving 10 and 20. Then 11 comes
    // from the first source, which the second BindTo did not replace. The write of 21 falls into
    // the pause, so Value() stays 11 until the resume delivers it.
    EXPECT_EQ(seen, (std::vector<int>{10, 20, 11, 21}));
}

TEST(BindableTest, ListsAndDictionariesNotifyAfterEachChangeAndNotOnFailures)
{
    CBindableList<std::string> list;
    std::vector<std::size_t> sizes;
    list.AddListener([&](const std::vector<std::string>& value) { sizes.push_back(value.size()); });
    list.Add("a");
    list.Add("b");
    list.Remove("zz"); // absent, still told
    list.RemoveAt(0);
    // One element is left here, so 5 lies past the end and -1 before the start; both throw without
    // telling the listener.
    EXPECT_THROW(list.RemoveAt(5), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(-1), std::out_of_range);
    list.Clear();
    // Sizes after each told call: Add 1, Add 2, the Remove of an absent item 2, RemoveAt(0) 1,
    // Clear 0. The listener reads the size after the change, not before it.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 2, 2, 1, 0}));

    CBindableDictionary<std::string, int> dict;
    int told = 0;
    const auto id = dict.AddListener([&](const auto&) { ++told; });
    dict.Add("gold", 5);
    EXPECT_THROW(dict.Add("gold", 6), std::invalid_argument);
    EXPECT_FALSE(dict.TryAdd("gold", 7));
    EXPECT_TRUE(dict.TryAdd("gems", 1));
    dict.Set("gold", 9);
    EXPECT_EQ(dict.Get("gold"), 9);
    EXPECT_THROW(dict.Get("coins"), std::out_of_range);
    // The three are Add of gold, TryAdd of gems and Set. The refused Add and TryAdd of an existing
    // key neither notify nor change the stored value.
    EXPECT_EQ(told, 3);
    dict.RemoveListener(id);
    dict.Clear();
    EXPECT_EQ(told, 3);
}

TEST(BindableTest, BinderFollowsOneValuePausesAndIgnoresUnbindOfAnother)
{
    CBindableInt model(1);
    CBindableInt other(100);
    CRecordingBinder binder;
    binder.BindTo(model);
    model.SetValue(2);
    binder.Unbind(&other); // not the followed one
    model.SetValue(3);
    binder.PauseBinding();
    model.SetValue(4);
    model.SetValue(5);
    binder.ResumeBinding();
    // 1 comes from BindTo itself, and 3 proves that Unbind with a different bindable left the
    // binding alone. Of the two writes during the pause only the last, 5, is delivered on resume;
    // 4 is lost.
    EXPECT_EQ(binder.Seen, (std::vector<int>{1, 2, 3, 5}));

    // Unlike a bindable primitive, which keeps earlier sources, a binder follows one value at a
    // time. The write of 6 to the old model therefore doesn't disturb the 100 taken from the new
    // one.
    binder.BindTo(other); // lets the first go
    model.SetValue(6);
    EXPECT_EQ(binder.Value(), 100);
    binder.Unbind();
    other.SetValue(101);
    EXPECT_EQ(binder.Seen.back(), 100);
    // Zero listeners on both values shows that rebinding and Unbind each removed their
    // subscription.
    EXPECT_EQ(other.OnValueChanged.Count(), 0u);
    EXPECT_EQ(model.OnValueChanged.Count(), 0u);
}

// Member order matters: Loop takes references to Scheduler and Scenes, Runner takes Loop, and
// Scene refers to an object created by Scenes, so each must be declared after what it uses.
class CBinderViewTest : public testing::Test
{
protected:
    CScheduler Scheduler;
    CSceneManager Scenes;
    CFrameLoop Loop{Scheduler, Scenes};
    CTweenRunner Runner{Loop};
    CScene& Scene = Scenes.Create("Menu");
    CTemplateLoader Loader;

    /// A badge as the game's layouts build one: a tinted image, a count text and a pulse.
    CBinderMarkerComponent& MakeMarker(const std::string& textType)
    {
        // References of the form ".#Type" point at components of the badge itself, so each type
        // named that way has to be in this component list. The textType argument is pasted in
        // unquoted.
        std::string yaml = "name: Badge\ncomponents:\n  - {type: CRectTransform}\n  - {type: CUiImage}\n  - {type: CUiText}\n"
                           "  - {type: CUiComponentImage}\n  - {type: CUiComponentText}\n  - {type: CUiComponentGraphicGroup}\n"
                           "  - {type: CPulseTweenStrategy, fields: {size: [2, 2, 2], duration: 1}}\n"
                           "  - {type: CTweener, fields: {strategy: \".#CPulseTweenStrategy\"}}\n"
                           "  - {type: CBinderMarkerComponent, fields: {binder: {textType: " +
                           textType +
                           ", graphicGroup: \".#CUiComponentGraphicGroup\", pulseTweener: \".#CTweener\", text: "
                           "\".#CUiComponentText\"}}}\n";
        CObject& badge = Loader.Instantiate(ParseYaml(yaml, "badge.yaml"), Scene, nullptr);
        badge.RequireComponent<CUiComponentImage>().Construct();
        badge.RequireComponent<CUiComponentText>().Construct();
        auto& group = badge.RequireComponent<CUiComponentGraphicGroup>();
        group.Construct();
        group.Initialize();
        badge.RequireComponent<CTweener>().Construct();
        return badge.RequireComponent<CBinderMarkerComponent>();
    }
};

TEST_F(CBinderViewTest, MarkerHidesAtZeroAndShowsAndPulsesAtAnyOtherCount)
{
    // Both text types share the rules for hiding, showing and pulsing; only the text differs, the
    // number itself or a fixed "!".
    for (const char* type : {"Number", "ExclamationMark"})
    {
        SCOPED_TRACE(type);
        CBinderMarkerComponent& marker = MakeMarker(type);
        const bool number = std::string(type) == "Number";
        CObject& badge = marker.Object();
        CBindableInt count(0);
        marker.BindTo(count);
        EXPECT_EQ(badge.GetComponent<CUiImage>()->Color(), SColor(0, 0, 0, 0));
        EXPECT_FALSE(badge.GetComponent<CTweener>()->IsRunning());
        // The -2 shows that the test is for non-zero, not for positive. It also arrives while the
        // tweener is already running from 3, and the pulse has to be running after it too.
        for (int value : {3, -2})
        {
            count.SetValue(value);
            EXPECT_EQ(badge.GetComponent<CUiComponentText>()->Text(), number ? std::to_string(value) : "!");
            EXPECT_EQ(badge.GetComponent<CUiImage>()->Color(), SColor(1, 1, 1, 1));
            EXPECT_TRUE(badge.GetComponent<CTweener>()->IsRunning());
        }
        count.SetValue(0);
        EXPECT_EQ(badge.GetComponent<CUiImage>()->Color(), SColor(0, 0, 0, 0));
        EXPECT_FALSE(badge.GetComponent<CTweener>()->IsRunning());

        badge.Destroy();
        Loop.RunFrame(0.02f);
        EXPECT_EQ(count.OnValueChanged.Count(), 0u); // released with its object
        // Writes once more after the badge is gone; a listener left behind would be called here on
        // a destroyed marker.
        count.SetValue(4);
    }
}

TEST_F(CBinderViewTest, TextBindersWriteTheirTexts)
{
    // Both binders point at the same text component, so whichever delivered last decides what it
    // shows.
    std::string yaml = "name: Wallet\ncomponents:\n  - {type: CRectTransform}\n  - {type: CUiText}\n  - {type: CUiComponentText}\n"
                       "  - {type: CTextBindersView, fields: {coins: {text: \".#CUiComponentText\"}, timer: {text: "
                       "\".#CUiComponentText\"}}}\n";
    CObject& wallet = Loader.Instantiate(ParseYaml(yaml, "wallet.yaml"), Scene, nullptr);
    auto& text = wallet.RequireComponent<CUiComponentText>();
    text.Construct();
    auto& view = wallet.RequireComponent<CTextBindersView>();

    CBindableInt coins(250);
    view._coins.BindTo(coins);
    EXPECT_EQ(text.Text(), "250");
    coins.SetValue(-7);
    EXPECT_EQ(text.Text(), "-7");

    CBindableLong seconds;
    seconds.SetValue(3725);
    view._timer.BindTo(seconds);
    EXPECT_EQ(view._timer.Value(), 3725);
    // The expected text comes from a second text component given the same seconds and provider, so
    // no formatted string is fixed here. 3725 is 1 hour, 2 minutes and 5 seconds.
    CObject& reference = Scene.CreateObject("Reference");
    reference.AddComponent<CRectTransform>();
    reference.AddComponent<CUiText>();
    auto& expected = reference.AddComponent<CUiComponentText>();
    expected.Construct();
    expected.SetTimeWithMonoSpace(3725, IOrvaneTimeSpanProvider::ProviderHMSTwoDecimals());
    EXPECT_EQ(text.Text(), expected.Text());
    // Rules out that the timer wrote nothing and the coin text stayed.
    EXPECT_NE(text.Text(), "-7");
    // The view lives on in the fixture's scene while coins and seconds end with this body, so both
    // binders let go first.
    view._timer.Unbind();
    view._coins.Unbind();
}

} // namespace BindingTests
