/*
 * Tests the effect that types a text into a field two characters at a time. Prepare empties the
 * field and sets the target, PlayAnimationAsync shows the first chunk at once, and the later
 * chunks follow as frames run. The fixture writes the start signal, each text seen and the end
 * signal into one list, so a single comparison checks both content and order.
 */
#include "platform/app/FrameLoop.h"
#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/core/text/Utf8.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/text/UiText.h"
#include "engine/events/RootEventBus.h"
#include "engine/uieffects/GradualTextEffect.h"
#include "engine/uiwrappers/UiComponentText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GradualTextTests
{

using namespace OrvaneEngine;
using namespace Platform;

class CGradualTextTest : public testing::Test
{
protected:
    // Members declared further down are already initialized when this body runs, so the loader,
    // the scene and the bus can be used here.
    CGradualTextTest()
    {
        // Font size and margins are fixed because the height test calculates with them.
        CObject& field =
            Loader.Instantiate(ParseYaml("name: Field\ncomponents:\n  - {type: CRectTransform, fields: {sizeDelta: [1000, 400]}}\n"
                                         "  - {type: CUiText, fields: {fontSize: 40, margins: [0, 10, 0, 6]}}\n"
                                         "  - {type: CUiComponentText}\n  - {type: CGradualTextEffect}\n",
                                         "field.yaml"),
                               Scene, nullptr);
        // The wrapper is constructed before the effect on the same object, and the effect gets its
        // bus before its own Construct.
        field.RequireComponent<CUiComponentText>().Construct();
        Effect = &field.RequireComponent<CGradualTextEffect>();
        Effect->Inject(Bus);
        Effect->Construct();
        Bus.Subscribe<CGradualTextEffectStartedSignal>([this](const auto&) { Shown.push_back("started"); });
        Bus.Subscribe<CGradualTextEffectEndedSignal>([this](const auto&) { Shown.push_back("ended"); });
        Text = &field.RequireComponent<CUiText>();
    }
    /// Runs frames until the task ends, noting each new text shown.
    void RunToEnd(CTask<>& task)
    {
        // The limit of 200 frames, 4 s of loop time, turns a task that never ends into a failed
        // comparison instead of a hang.
        for (int i = 0; i < 200 && !task.IsDone(); ++i)
        {
            Loop.RunFrame(0.02f);
            // Frames between two ticks leave the text as it was and are not noted.
            if (Text->Text() != Last)
            {
                Last = Text->Text();
                Shown.push_back(Last);
            }
        }
    }

    CScheduler Scheduler;
    CSceneManager Scenes;
    CFrameLoop Loop{Scheduler, Scenes};
    CScene& Scene = Scenes.Create("Menu");
    CTemplateLoader Loader;
    CUiSystem Ui;
    CRootEventBus Bus;
    // Not owned here: both pointers lead to components of the object created in the scene.
    CGradualTextEffect* Effect = nullptr;
    CUiText* Text = nullptr;
    std::vector<std::string> Shown;
    std::string Last;
};

TEST_F(CGradualTextTest, TypesTwoCharactersATickWithoutTheLinesLeadingSpaces)
{
    Effect->Prepare("HELLO");
    EXPECT_EQ(Text->Text(), "");
    auto task = Effect->PlayAnimationAsync();
    EXPECT_EQ(Text->Text(), "HE"); // the first tick is at once, then a wait
    // HE was shown by the call itself and checked above. Storing it keeps it out of the list,
    // which then goes on with HELL and HELLO.
    Last = Text->Text();
    RunToEnd(task);
    EXPECT_EQ(Shown, (std::vector<std::string>{"started", "HELL", "HELLO", "ended"}));

    Shown.clear();
    Effect->Prepare("  GO");
    auto spaced = Effect->PlayAnimationAsync({}, 0.01f);
    EXPECT_EQ(Text->Text(), ""); // the first chunk was only spaces
    // Last still holds HELLO from the first run, so without this the empty text would be noted as
    // a change.
    Last = "";
    RunToEnd(spaced);
    EXPECT_EQ(Shown, (std::vector<std::string>{"started", "GO", "ended"}));
}

TEST_F(CGradualTextTest, ATagShowsOnceTheTypedTextReachesItSoAnOpeningTagCanShowBeforeItsClosingOne)
{
    // Decoded to whole characters, because the last argument of InsertTags counts visible
    // characters and not bytes.
    std::u32string target = DecodeUtf8("AB<color=#FF0000>CD</color>E");
    // The opening tag directly follows AB but is held back until C is typed. In the same way the
    // closing tag waits for E, so after ABCD the colour is still open.
    EXPECT_EQ(CGradualTextEffect::InsertTags(U"AB", target, 2), "AB");
    EXPECT_EQ(CGradualTextEffect::InsertTags(U"ABC", target, 3), "AB<color=#FF0000>C");
    EXPECT_EQ(CGradualTextEffect::InsertTags(U"ABCD", target, 4), "AB<color=#FF0000>CD");
    EXPECT_EQ(CGradualTextEffect::InsertTags(U"ABCDE", target, 5), "AB<color=#FF0000>CD</color>E");
    // A tag at the very start shows with the first character.
    EXPECT_EQ(CGradualTextEffect::InsertTags(U"X", DecodeUtf8("<b>XY</b>"), 1), "<b>X");
}

TEST_F(CGradualTextTest, AnEmptyTextOnlyStartsAndEndsAndFinishingShowsEverythingAndEndsOnce)
{
    Effect->Prepare("");
    auto empty = Effect->PlayAnimationAsync();
    RunToEnd(empty);
    // With nothing to type, both signals are still sent, so a listener waiting for the end is not
    // left hanging.
    EXPECT_EQ(Shown, (std::vector<std::string>{"started", "ended"}));

    Shown.clear();
    Effect->Prepare("A <color=#FF0000>LONG</color> LINE");
    auto typing = Effect->PlayAnimationAsync();
    Loop.RunFrame(0.02f);
    // Completes the task within the call and puts the full text in the field, tags included.
    Effect->FinishAnimation();
    EXPECT_TRUE(typing.IsDone());
    EXPECT_EQ(Text->Text(), "A <color=#FF0000>LONG</color> LINE");
    // Another frame gives a leftover tick the chance to show itself; the list must still hold a
    // single "ended". No texts are in it because RunToEnd was not used.
    Loop.RunFrame(0.1f);
    EXPECT_EQ(Shown, (std::vector<std::string>{"started", "ended"}));

    // A cancelled typing stops where it is and says nothing more.
    Shown.clear();
    Effect->Prepare("ANOTHER ONE");
    CCancellationSource source;
    auto cancelled = Effect->PlayAnimationAsync(source.Token());
    source.Cancel();
    EXPECT_TRUE(cancelled.IsDone());
    // Only the first chunk was shown before the cancel, and it stays. The end signal is not sent,
    // which sets a cancel apart from finishing.
    EXPECT_EQ(Text->Text(), "AN");
    EXPECT_EQ(Shown, (std::vector<std::string>{"started"}));
}

TEST_F(CGradualTextTest, LinesAreTypedAsTheFieldBreaksThemAndCountUpToTheLastWithAWord)
{
    EXPECT_EQ(Effect->GetValidLinesCount("ONE\nTWO\nTHREE"), 3);
    // Counting lines must leave nothing visible in the field.
    EXPECT_EQ(Text->Text(), "");
    EXPECT_EQ(Effect->GetValidLinesCount(""), 0);

    Effect->Prepare("ONE\nTWO");
    // Both margins and two lines of a 40-unit font.
    EXPECT_GT(Effect->GetTargetTextHeight(), 16 + 2 * 40.0f);
    EXPECT_LT(Effect->GetTargetTextHeight(), 16 + 2 * 80.0f);
    auto task = Effect->PlayAnimationAsync();
    RunToEnd(task);
    EXPECT_EQ(Text->Text(), "ONE\nTWO"); // a break the text makes itself is not doubled
}

} // namespace GradualTextTests
