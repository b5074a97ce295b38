// The settings menu's own widgets, in the game's screen test scene.

#include "platform/core/Format.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"
#include "game/messages/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/settings/UserGameSettings.h"
#include "game/ui/settings/SettingsMenu.h"
#include "game/ui/settings/SettingsToggleButton.h"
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
            Ui.Sprites().AddFile(std::string("settings/") + name, ContentPath(std::string("layouts/settings/sprites/") + file + ".svg"));
        }
        LoadMenuScene({{EMenuId::SettingsMenu, "settings/settings_menu"}});
        Player.Bus.Send(COpenMenuSignal(EMenuId::SettingsMenu, false));
        Seconds(1);
    }
    Platform::CObject& At(const std::string& path) { return *Find<CSettingsMenu>().Object().FindPath(path); }
    void Press(const std::string& path) { Tap(WindowCentre(At(path))); }
    std::string Label(const std::string& path) { return At(path).RequireComponent<Platform::CUiText>().Text(); }
};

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

} // namespace SettingsScreenTests
