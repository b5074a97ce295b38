/*
 * Exercises the small text and animation components that menus are built from, on one pause menu
 * template and a few loose scene objects. The fixture adds the menu first and loads the scene
 * after it, since the scene's manager is given the menus added so far. A test reaches a component
 * through InMenu or InScene, sends a signal or calls a method, lets time pass with Frames or
 * Seconds, and reads back text, colour, alpha or scale. Several tests set the time scale to zero
 * first, so whatever still moves there runs on real time and not on the game's clock.
 */
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/text/UiText.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/TextWaveAnim.h"
#include "game/ui/menus/animation/JumpRectComponent.h"
#include "game/ui/menus/animation/MenuTableViewAnimator.h"
#include "game/ui/menus/text/MenuHeaderTitle.h"
#include "game/ui/menus/text/MorvikTextTranslation.h"
#include "game/ui/menus/text/TextDotsAnimator.h"
#include "game/ui/menus/text/WaveMenuHeaderTitleText.h"
#include "MenusTestSupport.h"

namespace MenusTests
{

namespace
{

class CMenuPartsTest : public CMenusTest
{
protected:
    CMenuPartsTest()
    {
        // The objects go in as children of the template, so a test finds them by plain name under
        // the menu's object. A value such as "Title#CUiComponentText" names the object and then
        // the component on it, so renaming an object means changing these references too.
        AddMenu(EMenuId::PauseMenu, "", "",
                R"(  - name: Title
    components: [{type: CRectTransform}, {type: CUiText}, {type: CUiComponentText}, {type: CMenuHeaderTitle, fields: {text: "Title#CUiComponentText"}}]
  - name: Custom
    components:
      - {type: CRectTransform}
      - {type: CUiText}
      - {type: CUiComponentText}
      - {type: CMenuHeaderTitle, fields: {text: "Custom#CUiComponentText", isCustomTitle: true, customTitleLangKey: Pause.Custom}}
  - name: Wave
    components:
      - {type: CRectTransform}
      - {type: CUiText, fields: {text: Paused}}
      - {type: CUiComponentText}
      - {type: CTextWaveAnim, fields: {richText: "Wave#CUiText", ignoreTimeScale: true}}
      - {type: CWaveMenuHeaderTitleText, fields: {text: "Wave#CUiComponentText", textWaveAnim: "Wave#CTextWaveAnim"}}
  - name: Table
    components: [{type: CRectTransform}, {type: CCanvasGroup}]
  - name: Animator
    components:
      - type: CMenuTableViewAnimator
        fields: {tableContent: {canvasGroup: "Table#CCanvasGroup", rectTransform: "Table#CRectTransform"}}
)");
        // Label turns both usePrefix and useSuffix on, while Plain authors a prefix text and
        // sprite but leaves the flag out. The pair shows that the flag, and not the presence of a
        // text, decides what is written.
        LoadScene(R"(
  - name: Label
    components:
      - {type: CRectTransform}
      - {type: CUiText}
      - {type: CUiComponentText}
      - type: CMorvikTextTranslation
        fields: {key: Shop.Title, usePrefix: true, prefixText: "x2", prefixSprite: icons/hard_gold, useSuffix: true, suffixText: now, suffixSprite: icons/energy}
  - name: Plain
    components:
      - {type: CRectTransform}
      - {type: CUiText}
      - {type: CUiComponentText}
      - {type: CMorvikTextTranslation, fields: {key: Shop.Title, prefixText: ignored, prefixSprite: icons/energy}}
  - name: Dots
    components: [{type: CRectTransform}, {type: CUiText}, {type: CTextDotsAnimator, fields: {sourceText: "Dots#CUiText"}}]
  - name: Jumper
    components: [{type: CRectTransform}, {type: CJumpRectComponent, fields: {rectTransform: "Jumper#CRectTransform"}}]
)");
    }
    CUiText& Text(CObject& object) { return object.RequireComponent<CUiText>(); }
    // The found object is dereferenced unchecked, so the path must exist in the template.
    CObject& InMenu(const char* path) { return *Menu(EMenuId::PauseMenu).Object().FindPath(path); }
    // Paths here start at the scene's last root, and a wrong one is a null dereference rather than
    // a failed expectation.
    CObject& InScene(const char* path) { return *Scene->Roots().back()->FindPath(path); }
    // Raises the event without setting another language, so the translated words stay the same.
    // Tests therefore notice a rewrite by an override that vanishes or by a count that grows.
    void ChangeLanguage() { Player.Translation.LanguageChanged.Invoke(Player.Translation); }
};

} // namespace

TEST_F(CMenuPartsTest, AHeaderTitleIsKeyedByItsMenuAndAnOverrideLastsUntilTheLanguageChanges)
{
    Menu(EMenuId::PauseMenu);
    // The fake translation answers with the key itself.
    EXPECT_EQ(Text(InMenu("Title")).Text(), "Menu.Header.TitleName.5");
    // With isCustomTitle set, customTitleLangKey takes the place of the key made from the menu.
    EXPECT_EQ(Text(InMenu("Custom")).Text(), "Pause.Custom");
    auto& title = InMenu("Title").RequireComponent<CMenuHeaderTitle>();
    title.OverrideMenuTitle("Paused at 3:12");
    EXPECT_EQ(Text(InMenu("Title")).Text(), "Paused at 3:12");
    // Taken before the language changes, to tell the old token from its successor: the change must
    // cancel work begun under the old one and leave a fresh token that is not cancelled.
    CCancellationToken before = title.Cts->Token();
    ChangeLanguage();
    EXPECT_EQ(Text(InMenu("Title")).Text(), "Menu.Header.TitleName.5");
    EXPECT_TRUE(before.IsCancellationRequested());
    EXPECT_FALSE(title.Cts->Token().IsCancellationRequested());
}

TEST_F(CMenuPartsTest, ATranslatedLabelPutsItsSpritesOutsideItsPrefixAndSuffix)
{
    // Read from the outside in: sprite, then prefix or suffix text, then the translated key in the
    // middle, with single spaces between them.
    EXPECT_EQ(Text(InScene("Label")).Text(), "<sprite=\"icons/hard_gold\" index=0> x2 Shop.Title now <sprite=\"icons/energy\" index=0>");
    EXPECT_EQ(Text(InScene("Plain")).Text(), "Shop.Title");
    int changes = 0;
    InScene("Plain").RequireComponent<CMorvikTextTranslation>().OnTextChanged().Subscribe([&] { ++changes; });
    ChangeLanguage();
    EXPECT_EQ(changes, 1);
    // Switched off, it leaves the language alone; back on, it is written again.
    InScene("Plain").SetActive(false);
    ChangeLanguage();
    EXPECT_EQ(changes, 1);
    InScene("Plain").SetActive(true);
    // No language event follows the activation, so the step from 1 to 2 comes from switching the
    // object on.
    EXPECT_EQ(changes, 2);
}

TEST_F(CMenuPartsTest, RunningDotsKeepTheTextWidthAndAJumpDoesNotStack)
{
    auto& dots = InScene("Dots").RequireComponent<CTextDotsAnimator>();
    // With the game's clock stopped, the dots below can advance on real time alone.
    Player.Scheduler.SetTimeScale(0);
    dots.StartAnimation("Loading");
    EXPECT_EQ(Text(InScene("Dots")).Text(), "Loading");
    std::vector<std::string> seen;
    // Looked at between the ticks, half a second apart.
    Seconds(0.25f);
    // The quarter second before the loop puts the four readings at 0.75, 1.25, 1.75 and 2.25
    // seconds, while the ticks fall at 0.5, 1, 1.5 and 2. A reading on a tick could see either
    // side of it.
    for (int tick = 0; tick < 4; ++tick)
    {
        Seconds(0.5f);
        seen.push_back(Text(InScene("Dots")).Text());
    }
    // Three dots are in the string at each reading, and the ones not yet due are drawn with zero
    // alpha: one visible and two hidden, then two and one, three and none, none and three. The
    // line keeps its width, so the word does not shift.
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading.<color=#00000000>..</color>", "Loading..<color=#00000000>.</color>",
                                              "Loading...<color=#00000000></color>", "Loading<color=#00000000>...</color>"}));
    dots.StopAnimation();
    Seconds(1);
    // A second would have brought two more ticks, so an unchanged text shows that the animation
    // stopped and left its last state standing.
    EXPECT_EQ(Text(InScene("Dots")).Text(), seen.back());

    Player.Scheduler.SetTimeScale(1);
    auto& jumper = InScene("Jumper").RequireComponent<CJumpRectComponent>();
    vec3 start = InScene("Jumper").Transform().LocalPosition();
    jumper.Jump();
    Frames(2);
    // These two calls come while the first jump is under way. If a call took the raised position
    // as its base, the object would come to rest above where it started.
    jumper.Jump();
    jumper.Jump();
    Seconds(0.1f);
    EXPECT_FALSE(jumper.IsJumping());
    EXPECT_EQ(InScene("Jumper").Transform().LocalPosition(), start);
}

TEST_F(CMenuPartsTest, AWaveTitleAppearsAfterItsDelayAndALanguageChangeStopsOnlyTheWave)
{
    auto& text = InMenu("Wave").RequireComponent<CUiText>();
    auto& wave = InMenu("Wave").RequireComponent<CTextWaveAnim>();
    Player.Scheduler.SetTimeScale(0);
    Player.Bus.Send(COpenMenuSignal(EMenuId::PauseMenu));
    Frames(2);
    // The title stays fully transparent during its delay, although the menu is already opening.
    EXPECT_EQ(text.Color().a, 0);
    // This change falls inside the delay and must not cancel the title's appearance.
    ChangeLanguage();
    Seconds(0.1f);
    EXPECT_EQ(text.Color().a, 1);
    EXPECT_TRUE(wave.IsPlaying());
    // The second change comes after the appearance: it ends the wave but must leave the alpha at
    // 1, or the title would vanish.
    ChangeLanguage();
    Frames(2);
    EXPECT_FALSE(wave.IsPlaying());
    EXPECT_EQ(text.Color().a, 1);
}

TEST_F(CMenuPartsTest, TheTablePopsInOnRealTimeAtEveryOpenAndTheGameTokenStopsIt)
{
    auto& table = InMenu("Table");
    auto& group = table.RequireComponent<CCanvasGroup>();
    Player.Scheduler.SetTimeScale(0);
    Player.Bus.Send(COpenMenuSignal(EMenuId::PauseMenu));
    // Read with no frame in between: opening puts the table in its starting state at once, so it
    // is not seen at full size first.
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_FLOAT_EQ(table.Transform().LocalScale().x, 0.1f);
    Seconds(0.2f);
    // About halfway through, the alpha is on its way up; after another 0.2 seconds both alpha and
    // scale must have reached 1 exactly.
    EXPECT_GT(group.Alpha(), 0.2f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_FLOAT_EQ(table.Transform().LocalScale().x, 1);

    Player.Bus.Send(CCloseMenuSignal(EMenuId::PauseMenu));
    Frames(2);
    Player.Bus.Send(COpenMenuSignal(EMenuId::PauseMenu));
    Seconds(0.1f);
    // Cancelled 0.1 seconds into the second opening, in mid-animation. The alpha must then stay
    // where it was, below 1, and not jump to its end value.
    Cts.Cancel();
    float stopped = group.Alpha();
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(group.Alpha(), stopped);
    EXPECT_LT(stopped, 1);
}

} // namespace MenusTests
