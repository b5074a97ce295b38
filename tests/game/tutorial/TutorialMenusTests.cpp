#include "engine/audio/IAudioManager.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/menus/MenuManager.h"
#include "engine/translation/ITranslation.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/ui/tutorial/TutorialCommentatorMenu.h"
#include "TutorialFixture.h"

using namespace Morvik;
using namespace TutorialTests;

namespace
{

/// The commentator menu on its own, with no speaker graphics: what it asks of the touch input is recorded.
class CCommentatorMenuTest : public CTutorialTest
{
protected:
    CCommentatorMenuTest()
    {
        auto& engineMenus = Scene.CreateObject("Menus").AddComponent<OrvaneEngine::CMenuManager>();
        Menu = &Scene.CreateObject("Commentator").AddComponent<CTutorialCommentatorMenu>();
        Menu->Inject(*Events, engineMenus, Player.Bus, Player.Audio, Cts, nullptr, nullptr, Player.Translation, &Modes);
        EnterMission();
        Menu->Initialize();
        Player.Bus.AddTaskHandler<CBlockDragInputRequest>([this](const CBlockDragInputRequest& request)
                                                          { Blocks.push_back(request.IsBlockInput); });
    }

    CTutorialCommentatorMenu* Menu = nullptr;
    std::vector<bool> Blocks;
};

} // namespace

TEST_F(CCommentatorMenuTest, DragsWaitWhileTheCommentatorShowsAndComeBackHoweverItCloses)
{
    std::vector<CTutorialCommentatorShownSignal> shown;
    Record<CTutorialCommentatorShownSignal>(shown);
    Menu->SetCommentator(ETutorialCommentatorType::Small, "Tutorial.Mission.Part1", false, 0.0f, false);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(Blocks, std::vector<bool>{true});
    // A tutorial's cancel closes the menu by its id: the block goes with the closing, not only with a click.
    Menu->OnMenuCloseStart();
    EXPECT_EQ(Blocks, (std::vector<bool>{true, false}));
    Menu->OnMenuCloseStart();
    EXPECT_EQ(Blocks, (std::vector<bool>{true, false})) << "a block is lifted once";
}
