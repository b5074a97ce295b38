// The settings menu's own widgets, in the game's screen test scene.

#include "platform/core/tasks/Task.h"
#include "platform/core/text/Format.h"
#include "platform/device/Device.h"
#include "platform/render/resources/Image.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"
#include "engine/infoviews/FpsCounter.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/menus/IMenu.h"
#include "engine/menus/IMenuManager.h"
#include "engine/uiwrappers/UiComponentGraphicGroup.h"
#include "game/composition/GameComposition.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/settings/UserGameSettings.h"
#include "game/ui/common/Tooltip.h"
#include "game/ui/settings/SettingsMenu.h"
#include "game/ui/settings/SettingsToggleButton.h"
#include "support/SpriteFiles.h"
#include "support/game/GameUiTest.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace SettingsScreenTests
{

using namespace Morvik;

// The settings menu itself, in the game's screen test scene.
class CSettingsScreenTest : public GameUiTests::CGameUiTest
{
protected:
    CSettingsScreenTest()
    {
        // The settings' atlas names its switch and slider pictures apart from their files.
        for (const auto& [name, file] : std::vector<std::pair<const char*, const char*>>{
                 {"switch_track", "track"}, {"slider_groove", "slider_track"}, {"slider_bar", "slider_fill"}})
        {
            TestSupport::AddSpriteFile(Ui.Sprites(), std::string("settings/") + name,
                                       ContentPath(std::string("layouts/settings/sprites/") + file + ".svg"));
        }
        AddMenuLayout(EMenuId::SettingsMenu, "settings/settings_menu");
        AddMenuLayout(EMenuId::RateUsMenu, "popups/rate_us_menu");
        LoadScene("[]", TooltipOverlay);
        Player.Bus.Send(COpenMenuSignal(EMenuId::SettingsMenu, false));
        Seconds(1);
    }
    Platform::CObject& At(const std::string& path) { return *Find<CSettingsMenu>().Object().FindPath(path); }
    /// The middle of the tooltip's capsule, in window pixels from the top.
    float TooltipHeight() { return WindowCentre(TooltipCapsule()).y; }
    void Press(const std::string& path) { Tap(WindowCentre(At(path))); }
    std::string Label(const std::string& path) { return At(path).RequireComponent<Platform::CUiText>().Text(); }
};

TEST_F(CSettingsScreenTest, TheFrameCounterSwitchedOnReadsOverTheFullScreenMenuThatSwitchedItAndCoversNoneOfIt)
{
    // Only where the counter draws is in question here: the words are written in, and its meter (whose rate and
    // switching its own tests cover) is left still.
    AddFrameCounter(*Scene);
    Platform::CObject& object = *Scene->Find("FrameCounterCanvas")->FindPath("FpsCounter");
    object.RequireComponent<OrvaneEngine::CFpsCounter>().SetEnabled(false);
    object.SetActive(true);
    auto& counter = *object.GetComponentInChildren<Platform::CUiText>(false);
    counter.SetText("60/60 fps");
    Frames(2);
    EXPECT_FALSE(counter.IsClipped());
    EXPECT_GE(counter.UsedSize(), MinimumTextSize);
    // The light pixels in the counter's box as the frame draws it, with and without its words.
    auto& rect = object.RequireComponent<Platform::CRectTransform>();
    const auto lightPixels = [&]
    {
        Frames(1);
        Renderer.DrawFrame();
        const Platform::CImage screen = Renderer.ReadScreen();
        const Platform::SRect box = rect.WorldRect();
        const Platform::vec2 a = rect.Canvas()->CanvasToWindow(box.Min);
        const Platform::vec2 b = rect.Canvas()->CanvasToWindow(box.Max());
        int light = 0;
        for (int y = std::max(0, static_cast<int>(std::min(a.y, b.y))); y < std::min(screen.Height(), static_cast<int>(std::max(a.y, b.y)));
             ++y)
        {
            for (int x = std::max(0, static_cast<int>(std::min(a.x, b.x)));
                 x < std::min(screen.Width(), static_cast<int>(std::max(a.x, b.x))); ++x)
            {
                const auto pixel = screen.Pixels()[static_cast<std::size_t>(y * screen.Width() + x)];
                light += pixel.r > 200 && pixel.g > 200 && pixel.b > 200;
            }
        }
        return light;
    };
    const int withWords = lightPixels();
    Shot("settings_frame_counter");
    // Nothing of the menu that a player reads or presses lies under it: no switch, button, word or picture on the
    // screen's own backdrop and panel.
    // Where a rectangle lies in the window, as its lowest and highest corners.
    const auto inWindow = [](Platform::CObject& other)
    {
        auto& box = other.RequireComponent<Platform::CRectTransform>();
        const Platform::vec2 a = box.Canvas()->CanvasToWindow(box.WorldRect().Min);
        const Platform::vec2 b = box.Canvas()->CanvasToWindow(box.WorldRect().Max());
        return std::pair(glm::min(a, b), glm::max(a, b));
    };
    const auto [counterLow, counterHigh] = inWindow(object);
    const auto counterBox = [&](Platform::CObject& other)
    {
        const auto [low, high] = inWindow(other);
        return glm::all(glm::lessThan(glm::max(low, counterLow), glm::min(high, counterHigh)));
    };
    auto& menu = Find<CSettingsMenu>().Object();
    for (auto* graphic : menu.GetComponentsInChildren<Platform::CUiGraphic>(false))
    {
        const std::string& name = graphic->Object().Name();
        if (name == "Backdrop" || name == "Shade" || name == "Panel" || !graphic->IsActiveAndEnabled())
        {
            continue;
        }
        EXPECT_FALSE(counterBox(graphic->Object())) << "the counter covers " << name;
    }
    counter.SetText("");
    EXPECT_GT(withWords - lightPixels(), 20);
}

TEST_F(CSettingsScreenTest, ASecondPressMidSlideEndsTheKnobAndItsGreyAtTheFinalState)
{
    auto& music = At("Panel/Music/Toggle");
    auto& knob = At("Panel/Music/Toggle/Knob").RequireComponent<Platform::CRectTransform>();
    ASSERT_TRUE(User->Settings().IsMusicOn());
    Press("Panel/Music/Toggle");
    Frames(2); // within the 0.08 s slide
    Press("Panel/Music/Toggle");
    Seconds(0.5f);
    EXPECT_TRUE(User->Settings().IsMusicOn());
    EXPECT_FLOAT_EQ(knob.AnchoredPosition().x, CSettingsToggleButton::OnPosition);
    EXPECT_FALSE(music.RequireComponent<Platform::CUiImage>().Greyscale());
}

TEST_F(CSettingsScreenTest, TheScreenTakenDownMidSlideLeavesItsSwitchesAlone)
{
    // The slide's clean-up runs as its button ends, after the knob below it: it must not reach for the knob. Under the
    // sanitizers the frames after the teardown, which free the screen, show any later touch as well.
    Press("Panel/Music/Toggle");
    Frames(2);
    Platform::CObject* root = &Find<CSettingsMenu>().Object();
    while (root->Parent())
    {
        root = root->Parent();
    }
    root->Destroy();
    Seconds(0.5f);
}

TEST_F(CSettingsScreenTest, TheFrameRateAndGraphicsButtonsCycleThroughTheirListsAndSayWhereTheyAre)
{
    // {button, its list in order}: each press shows the next entry, and the last is followed by the first. Buttons
    // speak in capitals.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cycles = {
        {"Panel/FrameRate/Value", {"30 FPS", "60 FPS", "MAX"}},
        {"Panel/Graphics/Value", {"LOW", "MEDIUM", "HIGH", "ULTRA"}},
    };
    for (const auto& [button, list] : cycles)
    {
        const auto label = [&] { return Label(button + "/Label"); };
        auto at = std::find(list.begin(), list.end(), label());
        ASSERT_NE(at, list.end()) << label();
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            Press(button);
            at = std::next(at) == list.end() ? list.begin() : std::next(at);
            EXPECT_EQ(label(), *at) << button;
        }
    }
}

TEST_F(CSettingsScreenTest, TheLinkRowsOpenTheRatingAndHandTheirAddressesToTheDevice)
{
    std::vector<std::string> opened;
    Platform::CDevice::SetUrlOpener(
        [&](std::string_view url)
        {
            opened.emplace_back(url);
            return true;
        });
    Platform::CScopeGuard restore([] { Platform::CDevice::SetUrlOpener(nullptr); });
    struct CListener final : Platform::CLifetimeOwner
    {
    } listener;
    std::vector<EMenuId> menus;
    Player.Bus.Subscribe<COpenMenuSignal>(listener, [&](const COpenMenuSignal& signal) { menus.push_back(signal.MenuId); });

    Press("Panel/RateUs");
    EXPECT_EQ(menus, std::vector<EMenuId>{EMenuId::RateUsMenu}) << "the rating is the game's own menu";
    Seconds(1);
    const auto active = Resolve<OrvaneEngine::IMenuManager>().ActiveMenus();
    EXPECT_TRUE(std::ranges::any_of(active, [](const auto& menu) { return menu && menu->Id() == static_cast<int>(EMenuId::RateUsMenu); }))
        << "the rate-us menu is up";
    EXPECT_TRUE(opened.empty()) << "the store page waits for the player's stars";
    Player.Bus.Send(CCloseMenuSignal(EMenuId::RateUsMenu));
    Seconds(1);

    Press("Panel/Support");
    Press("Panel/Privacy");
    Press("Panel/Terms");
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_TRUE(opened[0].starts_with("mailto:support@morvik.game?subject=Morvik%20support")) << opened[0];
    EXPECT_EQ(opened[1], "https://morvik.game/privacy");
    EXPECT_EQ(opened[2], "https://morvik.game/terms");
}

TEST_F(CSettingsScreenTest, TheLockedLanguageChoiceSaysSoInTheTooltipWholeCentredAndLowOverTheMenu)
{
    auto& tooltip = Find<CTooltip>().Object();
    ASSERT_FALSE(tooltip.ActiveSelf()) << "hidden between tooltips";
    Press("Panel/Language/Value");
    Seconds(0.5f);
    ASSERT_TRUE(tooltip.ActiveInHierarchy());
    auto* text = tooltip.GetComponentInChildren<Platform::CUiText>(false);
    auto* back = tooltip.GetComponentInChildren<Platform::CUiImage>(false);
    auto* holder = tooltip.GetComponentInChildren<OrvaneEngine::CUiComponentGraphicGroup>(false);
    ASSERT_TRUE(text && back && holder);
    EXPECT_EQ(text->Text(), "More languages are coming soon");
    EXPECT_FALSE(text->IsClipped());
    EXPECT_FLOAT_EQ(holder->Color().a, 1.0f);
    // The capsule, in window pixels from the top left: inside the window, across its middle, and with a menu open in
    // the lowest quarter, clear of the menu's title.
    auto& capsule = back->Object().RequireComponent<Platform::CRectTransform>();
    const auto rect = capsule.WorldRect();
    const Platform::vec2 corners[] = {capsule.Canvas()->CanvasToWindow(rect.Min), capsule.Canvas()->CanvasToWindow(rect.Max())};
    for (const auto& corner : corners)
    {
        EXPECT_GE(corner.x, 0.0f);
        EXPECT_LE(corner.x, static_cast<float>(WindowWidth));
        EXPECT_GE(corner.y, static_cast<float>(WindowHeight) * 3 / 4);
        EXPECT_LE(corner.y, static_cast<float>(WindowHeight));
    }
    EXPECT_NEAR((corners[0].x + corners[1].x) / 2, static_cast<float>(WindowWidth) / 2, 1.0f);
    Shot("settings_language_tooltip");

    Seconds(2.2f);
    EXPECT_LT(back->Color().a, 0.5f) << "the capsule fades out with its text";
    Seconds(0.8f);
    EXPECT_FALSE(tooltip.ActiveSelf()) << "gone once it has faded";

    // The longest lines the game shows there fit the capsule too.
    for (const char* key :
         {"Tooltip.SmartUpgradeInfo", "Tooltip.SaveFailed", "Tooltip.SaveFailedDeviceFull", "Tooltip.SaveFailedNotPermitted"})
    {
        Player.Bus.Send(OrvaneEngine::CSignalTooltip(key));
        Seconds(0.5f);
        EXPECT_FALSE(text->IsClipped()) << text->Text();
    }
}

TEST_F(CSettingsScreenTest, ATooltipShowingAsAMenuOpensGoesDownClearOfTheMenusTitle)
{
    // As a locked tab's tooltip over the map, and then the player's profile opened under it.
    Player.Bus.Send(CCloseMenuSignal(EMenuId::SettingsMenu));
    Seconds(1);
    Player.Bus.Send(OrvaneEngine::CSignalTooltip("Tooltip.SaveFailed"));
    Seconds(0.3f);
    ASSERT_TRUE(Find<CTooltip>().Object().ActiveInHierarchy());
    EXPECT_LT(TooltipHeight(), static_cast<float>(WindowHeight) / 2) << "over the map it stands high";
    Player.Bus.Send(COpenMenuSignal(EMenuId::SettingsMenu, false));
    Seconds(0.3f);
    ASSERT_TRUE(Find<CTooltip>().Object().ActiveInHierarchy());
    EXPECT_GT(TooltipHeight(), static_cast<float>(WindowHeight) * 3 / 4);
}

} // namespace SettingsScreenTests
