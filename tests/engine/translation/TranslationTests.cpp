/*
 * Drives the translation service against small in-memory language files and checks the texts,
 * flags and change events that come back. The fixture fills the resources first. The service then
 * reads them through CTranslation::Instance(), which gives one shared object per test that the
 * fixture destroys again. A text is looked up in the current language and then in English, so most
 * expectations depend on which of the two files has the key. Later tests put a scene wrapper and
 * two label components on top of the service and follow one language change through them. The
 * parser is also tested alone, with no service.
 */
#include "engine/translation/Translation.h"

#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/UiText.h"
#include "engine/events/RootEventBus.h"
#include "engine/translation/LanguageFiles.h"
#include "engine/translation/ResetableTranslation.h"
#include "engine/translation/TextTranslation.h"
#include "engine/translation/TranslationData.h"
#include "engine/translation/UiLocalizedText.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "support/ContentFolder.h"
#include "support/HostedLoop.h"
#include "support/Locale.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace TranslationTests
{

using namespace OrvaneEngine;
using namespace Platform;

// Members are built in the order declared and destroyed in reverse, so the log capture outlives
// the engine, and the scheduler exists before the loop that refers to it.
class CTranslationTest : public testing::Test
{
protected:
    TestSupport::CLogCapture Errors;
    CScheduler Scheduler;
    TestSupport::CHostedLoop Engine{Scheduler};

    CTranslationTest()
    {
        // Without a fixed locale the machine running the tests would decide SystemLanguage(). A
        // test that needs another locale overrides it again before its first call of Service().
        TestSupport::OverrideLocale("en_GB.UTF-8");
        Engine.Scenes.Create("Main");
        // The list names German but no German file is added, which the missing-file test relies
        // on. Its order is also the order GetSupportedLanguages() returns.
        CLanguageFiles::Add(Engine.Resources, "build", "en\ncs\nde\n");
        // Each row holds key, comment, maximum and text, parted by colons. Multi has a backslash
        // and an n in the file itself, and GetText turns the pair into a real line break.
        CLanguageFiles::Add(Engine.Resources, "en",
                            "\"Key\":\"Comment\":\"Max\":\"Text\"\n"
                            "\"Play\":\"\":\"10\":\"Play\"\n"
                            "\"Quit\":\"\":\"10\":\"Quit\"\n"
                            "\"Greeting\":\"\":\"20\":\"Hello {0}, {1} left\"\n"
                            "\"Multi\":\"\":\"20\":\"one\\ntwo\"\n");
        // This file uses CRLF line ends, and nearly every row is a case of its own: a surplus
        // field, a new marker, a row one field short, an alias, a key English lacks, doubled
        // quotes and an alias that names itself. Greeting and Multi are left out so that lookups
        // have to fall back.
        CLanguageFiles::Add(Engine.Resources, "cs",
                            "\"Key\":\"Comment\":\"Max\":\"Text\"\r\n"
                            "\"Play\":\"\":\"10\":\"Hrát\":\"ignored\"\r\n"
                            "\"Quit\":\"\":\"10\":\"<new>Konec\"\r\n"
                            "\"Short\":\"\":\"Only three\"\r\n"
                            "\"Alias\":\"\":\"10\":\"<key>Play\"\r\n"
                            "\"CsOnly\":\"\":\"10\":\"Jen {0}\"\r\n"
                            "\"Quoted\":\"\":\"10\":\"Say \"\"hi\"\"\"\r\n"
                            "\"Loop\":\"\":\"10\":\"<key>Loop\"\r\n");
    }
    ~CTranslationTest() override
    {
        // A test that uses only the static functions never creates the service, so there may be
        // nothing to destroy.
        if (!CTranslation::IsNull())
        {
            CTranslation::Instance()->Object().Destroy();
            // The frame runs here because the engine members are still alive in this body; they
            // are gone once it returns.
            Engine.Loop.RunFrame(0.016f);
        }
        // Lifts the override so that a locale set by one test does not reach the next.
        TestSupport::OverrideLocale(std::nullopt);
    }
    CTranslation& Service() { return *CTranslation::Instance(); }
};

TEST_F(CTranslationTest, StartsInEnglishAndFallsBackToItForWhatALanguageLacks)
{
    auto& service = Service();
    int raised = 0;
    service.OnLanguageChanged().Subscribe([&](const ITranslation&) { ++raised; });
    // Detection and choice are separate: the device language is already English while the current
    // language stays None until SetLanguage is called. Texts are served from English meanwhile.
    EXPECT_EQ(service.SystemLanguage(), ELanguageCode::En);
    EXPECT_EQ(service.CurrentLanguage(), ELanguageCode::None);
    service.SetLanguage(ELanguageCode::None); // already None: nothing happens
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(service.GetText("Play"), "Play");
    EXPECT_EQ(service.GetText("Multi"), "one\ntwo");

    service.SetLanguage(ELanguageCode::Cs);
    EXPECT_EQ(raised, 1);
    // Setting the language that is already current raises no second event, so listeners refresh
    // once per real change.
    service.SetLanguage(ELanguageCode::Cs);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(service.GetText("Play"), "Hrát"); // the fifth field is ignored
    EXPECT_EQ(service.GetText("Quit"), "Quit"); // new, so English
    // The alias is resolved in the current language: "<key>Play" leads to the Czech Play, not to
    // the English one.
    EXPECT_EQ(service.GetText("Alias"), "Hrát");
    // With three fields the row has no text column, and English has no such key to fall back to.
    EXPECT_EQ(service.GetText("Short"), std::nullopt);
    EXPECT_EQ(service.GetText("Quoted"), "Say \"\"hi"); // trailing quotes trimmed
    EXPECT_EQ(service.GetText("Loop"), std::nullopt);   // an alias of itself ends
    EXPECT_EQ(service.GetText("Missing"), std::nullopt);
    EXPECT_EQ(service.GetTextPrefix("Play", "> "), "> Hrát");
    // Skips the current language, so it still gives the English text while Czech is set.
    EXPECT_EQ(service.GetTextDefaultLang("Play"), "Play");
    // The markers stay readable as flags even though GetText never shows them.
    EXPECT_TRUE(service.TranslationData()->HasFlag("Quit", ETranslationFlags::IsNew));
    EXPECT_TRUE(service.TranslationData()->HasFlag("Alias", ETranslationFlags::IsKey));
}

TEST_F(CTranslationTest, FormatsOnlyKeysThatEnglishHas)
{
    auto& service = Service();
    service.SetLanguage(ELanguageCode::Cs);
    std::vector<std::string> args{"Ana", "3"};
    // Czech has no Greeting, so the English pattern is filled in: {0} becomes Ana and {1} becomes
    // 3.
    EXPECT_EQ(service.GetText("Greeting", args), "Hello Ana, 3 left");
    // Czech does have a text for CsOnly, yet the overload with arguments answers nothing, because
    // the key must exist in English. An empty key is answered the same way.
    EXPECT_EQ(service.GetText("CsOnly", args), std::nullopt);
    EXPECT_EQ(service.GetText("", args), std::nullopt);
}

TEST_F(CTranslationTest, AMissingFileFallsBackAndARepeatedKeyFailsTheSwitch)
{
    auto& service = Service();
    int raised = 0;
    service.OnLanguageChanged().Subscribe([&](const ITranslation&) { ++raised; });
    // A missing file does not stop the switch: the language becomes current, the event is raised
    // and lookups end in English.
    service.SetLanguage(ELanguageCode::De); // listed, but no file
    EXPECT_EQ(service.CurrentLanguage(), ELanguageCode::De);
    EXPECT_EQ(service.GetText("Play"), "Play");
    EXPECT_EQ(raised, 1);

    // French is not in the list and is added after the service exists, yet SetLanguage still reads
    // it. The repeated key A makes the parse throw, and the event count stays at 1.
    CLanguageFiles::Add(Engine.Resources, "fr", "\"A\":\"\":\"1\":\"un\"\n\"A\":\"\":\"1\":\"deux\"\n");
    EXPECT_THROW(service.SetLanguage(ELanguageCode::Fr), CTranslationParseError);
    EXPECT_EQ(raised, 1);
    // Asserted before indexing, since Lines()[0] must exist. That the first line is about Fr also
    // shows that the missing German file logged nothing to this capture.
    ASSERT_GE(Errors.Lines().size(), 2u);
    EXPECT_NE(Errors.Lines()[0].find("Parsing of language Fr failed"), std::string::npos);
}

TEST_F(CTranslationTest, SupportedListAndDeviceLanguage)
{
    EXPECT_EQ(CTranslation::GetSupportedLanguages(), (std::vector<ELanguageCode>{ELanguageCode::En, ELanguageCode::Cs, ELanguageCode::De}));
    struct SCase
    {
        ESystemLanguage Device;
        std::vector<ELanguageCode> Supported;
        ELanguageCode Expected;
    };
    using L = ELanguageCode;
    // Device language, shipped languages, expected choice. Portuguese takes the Brazilian text
    // when both are shipped, even though Pt stands first in the list, and plain Pt otherwise.
    // Czech falls to Slovak when Czech is not shipped. Anything without a relative in the list
    // ends in English.
    const SCase cases[] = {
        {ESystemLanguage::Portuguese, {L::En, L::Pt}, L::Pt},
        {ESystemLanguage::Portuguese, {L::Pt, L::Pt_Br}, L::Pt_Br},
        {ESystemLanguage::Czech, {L::En, L::Sk}, L::Sk},
        {ESystemLanguage::ChineseTraditional, {L::Zh}, L::Zh},
        {ESystemLanguage::German, {L::En}, L::En},
        {ESystemLanguage::Other, {L::En, L::De}, L::En},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CTranslation::DetectLanguage(c.Device, c.Supported), c.Expected) << EnumName(c.Device);
    }
    // Region and encoding are dropped for Portuguese, but for Chinese the part after the separator
    // decides between the two scripts. Both "_" and "-" are accepted as separators.
    EXPECT_EQ(CDeviceLanguage::FromLocale("pt_BR.UTF-8"), ESystemLanguage::Portuguese);
    EXPECT_EQ(CDeviceLanguage::FromLocale("zh-Hant"), ESystemLanguage::ChineseTraditional);
    EXPECT_EQ(CDeviceLanguage::FromLocale("zh_CN"), ESystemLanguage::ChineseSimplified);
    EXPECT_EQ(CDeviceLanguage::FromLocale("C"), ESystemLanguage::Unknown);

    // Adding "build" again replaces the list. A code that names no known language throws instead
    // of being skipped.
    CLanguageFiles::Add(Engine.Resources, "build", "en\nxx\n");
    EXPECT_THROW(CTranslation::GetSupportedLanguages(), std::invalid_argument);
}

TEST_F(CTranslationTest, DetectsTheDeviceLanguageAtStartAndNoneMeansIt)
{
    // Has to come before Service(), because the device language is detected when the service
    // starts.
    TestSupport::OverrideLocale("cs_CZ.UTF-8");
    auto& service = Service();
    EXPECT_EQ(service.SystemLanguage(), ELanguageCode::Cs);
    service.SetLanguage(ELanguageCode::De);
    int raised = 0;
    service.OnLanguageChanged().Subscribe([&](const ITranslation&) { ++raised; });
    // None stands for the device language. Here that changes De to Cs and raises one event, unlike
    // the first test, where None was already current and nothing happened.
    service.SetLanguage(ELanguageCode::None);
    EXPECT_EQ(service.CurrentLanguage(), ELanguageCode::Cs);
    EXPECT_EQ(raised, 1);
}

TEST_F(CTranslationTest, HindiLocaleChoosesHindiOnlyWhenShipped)
{
    TestSupport::OverrideLocale("hi_IN");
    // Detection looks at the list alone: there is no "hi" file here, and Hindi is still chosen.
    CLanguageFiles::Add(Engine.Resources, "build", "en\nhi\n");
    EXPECT_EQ(Service().SystemLanguage(), ELanguageCode::Hi);
}

TEST(CTranslationDataTest, OlderLayoutReadsFontAndShowModifiers)
{
    CTranslationData data;
    // The text's column depends on the length of the row: third in a row of three, fourth in a
    // longer one, where the third is a number and the fifth a show modifier. The first Font line
    // wins. Font lines and the garbage line add no entry, so the count is 4.
    data.ParseOld("Font:\"Serif\"\nFont:\"Other\"\n"
                  "\"A\":\"c\":\"Alpha\"\n"
                  "\"B\":\"c\":\"12\":\"Beta\":\"2;40\"\n"
                  "\"C\":\"c\":\"<key>A\"\n"
                  "\"D\":\"c\":\"x <new> y\"\n"
                  "garbage\n");
    EXPECT_EQ(data.CurrentFont(), "Serif");
    EXPECT_EQ(data.GetText("A"), "Alpha");
    EXPECT_EQ(data.GetText("B"), "Beta");
    SShowModifier modifier;
    // Returns whether the key has a modifier and fills the argument. "2;40" is split at the
    // semicolon into the kind, here scaleToWidth, and the value 40.
    EXPECT_TRUE(data.GetTextShowModifier("B", modifier));
    EXPECT_EQ(modifier.Modifier, ETextShowModifier::scaleToWidth);
    EXPECT_EQ(modifier.Value, 40);
    EXPECT_EQ(data.GetText("C"), "Alpha");
    // The new marker counts even in the middle of a text, and such an entry gives no text although
    // it is still counted.
    EXPECT_EQ(data.GetText("D"), std::nullopt);
    EXPECT_EQ(data.Count(), 4u);

    data.ParseJson(R"({"X": "<key>Y", "Y": "why"})", true);
    EXPECT_EQ(data.GetText("X"), "<key>Y"); // no markers in the JSON form
}

TEST_F(CTranslationTest, SceneWrapperForwardsUntilClearedAndLeavesNoListenerBehind)
{
    auto& service = Service();
    CRootEventBus bus;
    CResetableTranslation wrapper(service, bus);
    wrapper.Initialize();
    int sceneHeard = 0;
    int rootHeard = 0;
    const ITranslation* argument = nullptr;
    wrapper.OnLanguageChanged().Subscribe(
        [&](const ITranslation& t)
        {
            ++sceneHeard;
            argument = &t;
        });
    service.OnLanguageChanged().Subscribe([&](const ITranslation&) { ++rootHeard; });
    // Taken after both subscriptions, so it includes the wrapper's own listener on the service.
    // That is the one expected to be gone later.
    std::size_t rootListeners = service.OnLanguageChanged().ListenerCount();
    wrapper.SetLanguage(ELanguageCode::Cs);
    EXPECT_EQ(sceneHeard, 1);
    // Scene listeners are handed the wrapper, not the service, so what they ask next goes through
    // the object that is cleared with the scene.
    EXPECT_EQ(argument, &wrapper);
    EXPECT_EQ(wrapper.GetText("Play"), "Hrát");

    wrapper.OnObjectDestroy();
    EXPECT_EQ(service.OnLanguageChanged().ListenerCount(), rootListeners - 1);
    service.SetLanguage(ELanguageCode::En);
    EXPECT_EQ(sceneHeard, 1);
    // The root listener heard both changes, to Cs and to En; the scene listener heard only the one
    // made before clearing.
    EXPECT_EQ(rootHeard, 2);
    EXPECT_EQ(wrapper.GetText("Play"), std::nullopt);
    wrapper.SetLanguage(ELanguageCode::De); // forwards nothing
    EXPECT_EQ(service.CurrentLanguage(), ELanguageCode::En);
}

TEST_F(CTranslationTest, LocalizedTextsFollowLanguageChangesWhileEnabled)
{
    auto& service = Service();
    CTemplateLoader loader;
    CObject& label =
        loader.Instantiate(ParseYaml("name: Label\ncomponents:\n  - {type: CRectTransform}\n  - {type: CUiText}\n"
                                     "  - {type: CUiComponentText}\n  - {type: CUiLocalizedText, fields: {key: Play, capitalize: true}}\n",
                                     "label.yaml"),
                           *Engine.Scenes.ActiveScene());
    auto& wrapper = label.RequireComponent<CUiComponentText>();
    auto& localized = label.RequireComponent<CUiLocalizedText>();
    // The test takes the place of the container: the text wrapper is constructed first, then the
    // localized text is given its service before Construct and Initialize, after which the label
    // shows its text.
    wrapper.Construct();
    localized.Inject(service);
    localized.Construct();
    localized.Initialize();
    EXPECT_EQ(label.RequireComponent<CUiText>().Text(), "PLAY");
    std::size_t listeners = service.OnLanguageChanged().ListenerCount();
    label.SetActive(false);
    label.SetActive(true); // subscribes once again, not twice
    EXPECT_EQ(service.OnLanguageChanged().ListenerCount(), listeners);
    service.SetLanguage(ELanguageCode::Cs);
    // Only the first two letters are compared, which leaves open how the accented letter is
    // capitalized.
    EXPECT_TRUE(label.RequireComponent<CUiText>().Text().starts_with("HR"));
    label.SetActive(false);
    service.SetLanguage(ELanguageCode::En);
    EXPECT_TRUE(wrapper.Text().starts_with("HR")); // disabled: no refresh

    CObject& title =
        loader.Instantiate(ParseYaml("name: Title\ncomponents:\n  - {type: CRectTransform}\n  - {type: CUiText, fields: {text: old}}\n"
                                     "  - {type: CTextTranslation, fields: {key: Quit}}\n",
                                     "title.yaml"),
                           *Engine.Scenes.ActiveScene());
    // This component is given no service by the test. One frame is enough for it to replace "old"
    // with the text of its key.
    Engine.Loop.RunFrame(0.016f);
    EXPECT_EQ(title.RequireComponent<CUiText>().Text(), "Quit");
    title.RequireComponent<CTextTranslation>().SetKey("Missing");
    service.SetLanguage(ELanguageCode::Cs);
    EXPECT_EQ(title.RequireComponent<CUiText>().Text(), "Quit"); // a missing key keeps the shown text
}

TEST(CLanguageFilesTest, ShippedEnglishFileParsesWithUniqueKeys)
{
    CBuiltInResources resources;
    CLanguageFiles::AddFolder(resources, std::filesystem::path(TestSupport::ContentFolder()) / "texts");
    auto english = CLanguageFiles::Find(resources, "En");
    // Stops the test before the result is dereferenced if the folder holds no English file.
    ASSERT_TRUE(english);
    CTranslationData data;
    data.Parse(english->Text, true);
    EXPECT_EQ(data.GetText("Sample.Play"), "Play");
    // A lower bound guards against a parse that quietly reads almost nothing, without tying the
    // test to the exact number of texts.
    EXPECT_GT(data.Count(), 10u);
}

} // namespace TranslationTests
