/*
 * Puts the pop-up that asks about ads through its prompt variants and checks what each button
 * leads to: a closed menu, one analytics line with the answer, and a request for the no-ads offer
 * or none. The fixture sets the variant, loads the scene once and reopens the same menu for each
 * button, so a test is mostly a table of button paths and expected results. The last test checks
 * the opposite case, where the pop-up has to stay open.
 */
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/ui/UiSignals.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/noads/DoYouWantAdsPopUpMenu.h"
#include "support/game/GameUiTest.h"

namespace DoYouWantAdsTests
{

using namespace GameUiTests;

class CDoYouWantAdsTest : public CGameUiTest
{
protected:
    struct SPress
    {
        /// The button's path in the pop-up.
        const char* Button;
        /// The answer analytics hears.
        const char* Option;
        bool OpensNoAds;
    };

    /// The pop-up opened under that prompt variant, each button pressed in turn: every press closes it, reports the
    /// answer and leads to the no-ads offer or not.
    void PressEach(const char* variant, std::initializer_list<SPress> presses)
    {
        // Set before the scene loads, so the menu finds the variant whether it reads it when built
        // or when opened.
        Player.Remote.Overrides[ERemoteConfigKey::DoYouWantAdsVariant] = variant;
        LoadMenuScene({{EMenuId::DoYouWantAdsPopUpMenu, "popups/do_you_want_ads_menu"}});
        std::vector<bool> noAds;
        // Each signal adds one entry, so comparing with {true} checks both that it was sent once
        // and that it names this pop-up as its source.
        Player.Bus.Subscribe<COpenNoAdsMenuSignal>([&noAds](const COpenNoAdsMenuSignal& signal)
                                                   { noAds.push_back(signal.IsFromDoYouWantAdsMenu); });
        for (const SPress& press : presses)
        {
            SCOPED_TRACE(std::string(press.Button) + " under variant " + variant);
            Open();
            auto& menu = Find<CDoYouWantAdsPopUpMenu>();
            // Opening reports a prompt line of its own, so the lists are emptied after Open and
            // before the tap. Otherwise the single expected Choose line would not match.
            Analytics.Events.clear();
            noAds.clear();
            Tap(WindowCentre(*menu.Object().FindPath(press.Button)));
            Seconds(1);
            EXPECT_EQ(menu.State(), OrvaneEngine::EMenuState::Closed);
            EXPECT_EQ(PromptEvents(), std::vector<std::string>{std::string("UXDoYouWantAdsPromptChoose Option=") + press.Option});
            EXPECT_EQ(noAds, press.OpensNoAds ? std::vector<bool>{true} : std::vector<bool>{});
        }
    }
    /// What analytics heard of the prompt, without the screen views around it.
    std::vector<std::string> PromptEvents() const
    {
        std::vector<std::string> lines;
        for (const auto& line : Analytics.EventLines())
        {
            if (line.starts_with("UXDoYouWantAds"))
            {
                lines.push_back(line);
            }
        }
        return lines;
    }
    void Open()
    {
        Player.Bus.Send(COpenDoYouWantAdsMenuSignal());
        Seconds(1);
    }
};

TEST_F(CDoYouWantAdsTest, UnderVariantOneTheCloseButtonsKeepTheAdsAndOnlyRemoveAdsLeadsToTheOffer)
{
    PressEach("1", {{"Table/Action/Button", "RemoveAds", true}, {"KeepAds", "PlayWithAds", false}, {"Table/Close", "PlayWithAds", false}});
}

TEST_F(CDoYouWantAdsTest, UnderAnyOtherVariantEveryButtonLeadsToTheNoAdsOffer)
{
    PressEach("0", {{"Table/Action/Button", "RemoveAds", true}, {"KeepAds", "RemoveAds", true}, {"Table/Close", "RemoveAds", true}});
}

TEST_F(CDoYouWantAdsTest, NeitherTheBackKeyNorATapBesideTheCardDismissesIt)
{
    Player.Remote.Overrides[ERemoteConfigKey::DoYouWantAdsVariant] = "1";
    LoadMenuScene({{EMenuId::DoYouWantAdsPopUpMenu, "popups/do_you_want_ads_menu"}});
    Open();
    auto& menu = Find<CDoYouWantAdsPopUpMenu>();
    ExpectTextsFit(menu.Object());
    Find<Morvik::CMenuManager>().TryEscapeCurrentMenu();
    Tap({20, 20});
    Seconds(1);
    EXPECT_EQ(menu.State(), OrvaneEngine::EMenuState::Opened);
    // Only the line from opening is there, so neither attempt was counted as an answer.
    EXPECT_EQ(PromptEvents(), std::vector<std::string>{"UXDoYouWantAdsPromptShow"});
}

} // namespace DoYouWantAdsTests
