// The profile menu's rename and the avatar choice, in the game's screen test scene.

#include "platform/device/Files.h"
#include "platform/net/HttpServer.h"
#include "platform/render/resources/Image.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/TextField.h"
#include "platform/ui/graphics/Sprite.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/menus/IMenuManager.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "data/records/user/EAvatarIcon.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/EValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/avatars/FacebookAvatarGateway.h"
#include "game/player/avatars/FacebookAvatarProvider.h"
#include "game/player/info/UserIdentification.h"
#include "game/player/info/UserInfo.h"
#include "game/shell/PersistentSprites.h"
#include "game/ui/profile/EditProfileMenu.h"
#include "game/ui/profile/SelectPlayerAvatarMenu.h"
#include "support/StepUntil.h"
#include "support/TempFolder.h"
#include "support/game/GameUiTest.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <tuple>
#include <vector>

namespace ProfileTests
{

using namespace GameUiTests;
using ServerData::EAvatarIcon;

// Loads the two profile menus and records the tooltips, renames and avatar changes sent on the
// bus, so a test can check both the stored value and how often it was announced.
class CProfileTest : public CGameUiTest
{
protected:
    CProfileTest()
    {
        LoadMenuScene(
            {{EMenuId::EditProfileMenu, "profile/edit_profile_menu"}, {EMenuId::SelectProfileAvatarMenu, "profile/select_avatar_menu"}});
        Player.Bus.Subscribe<OrvaneEngine::CSignalTooltip>([this](const OrvaneEngine::CSignalTooltip& signal)
                                                           { Tooltips.push_back(signal.Content); });
        Player.Bus.Subscribe<CUserNickNameChangedSignal>([this](const CUserNickNameChangedSignal&) { ++Renames; });
        Player.Bus.Subscribe<CUserAvatarChangedSignal>([this](const CUserAvatarChangedSignal& signal)
                                                       { Avatars.push_back(signal.AvatarIcon); });
    }

    // The signal only asks for the menu; the second of frames after it lets the menu come up
    // before a test looks for its widgets.
    void Open(EMenuId id)
    {
        Player.Bus.Send(COpenMenuSignal(id, false));
        Seconds(1);
    }
    void Close(EMenuId id)
    {
        Player.Bus.Send(CCloseMenuSignal(id));
        Seconds(1);
    }
    /// The player types the name and leaves the field.
    void Type(const std::string& name)
    {
        // Found by type, so the edit menu must be open. The text is set before the edit ends, as
        // it would be when a player leaves the field.
        auto& field = Find<Platform::CTextField>();
        field.SetText(name);
        field.EditEnded(name);
        Frame();
    }
    CSelectPlayerAvatarMenu& AvatarMenu() { return Find<CSelectPlayerAvatarMenu>(); }
    // Reads the cards anew at each call, in the menu's order, since an opening can bring a
    // different set.
    std::vector<EAvatarIcon> ShownIcons()
    {
        std::vector<EAvatarIcon> icons;
        for (const auto* card : AvatarMenu().Cards())
        {
            icons.push_back(card->AvatarIcon());
        }
        return icons;
    }

    std::vector<std::string> Tooltips;
    int Renames = 0;
    std::vector<EAvatarIcon> Avatars;
};

TEST_F(CProfileTest, ARenameIsRefusedWhenEmptyStoredAsTypedOtherwiseAndTheFieldShowsTheNameThatStands)
{
    User->Info().ChangeNickName("Kestrel");
    // The name above is set directly on the player, not through the menu, so its announcement is
    // dropped from the count.
    Renames = 0;
    Open(EMenuId::EditProfileMenu);
    auto& field = Find<Platform::CTextField>();
    EXPECT_EQ(field.Text(), "Kestrel");
    // {typed, tooltip (none when empty), stored name afterwards}
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"Kestrel", "", "Kestrel"},
        {"", "Tooltip.NickNameEmpty", "Kestrel"},
        {" Ghost ", "Tooltip.NickNameChanged", " Ghost "},
    };
    // The cases run in order on one open menu, each starting from the name the last one left.
    // Retyping the same name is silent, an empty one puts Kestrel back in the field, and the
    // spaces around Ghost are kept.
    for (const auto& [typed, tooltip, stored] : cases)
    {
        Tooltips.clear();
        // Counted as a difference, so each case answers for its own announcements only.
        const int renames = Renames;
        Type(typed);
        // The whole list is compared, so a second tooltip fails as well. No tooltip means an empty
        // list, not a list holding an empty string.
        EXPECT_EQ(Tooltips, tooltip.empty() ? std::vector<std::string>{} : std::vector<std::string>{tooltip}) << "'" << typed << "'";
        EXPECT_EQ(User->Info().NickName(), stored) << "'" << typed << "'";
        EXPECT_EQ(Renames - renames, tooltip == "Tooltip.NickNameChanged" ? 1 : 0) << "'" << typed << "'";
        EXPECT_EQ(field.Text(), stored) << "'" << typed << "'";
    }
}

TEST_F(CProfileTest, TheAvatarChoiceShowsTheUnlockedAvatarsGlowsOnTheChosenOneAndChoosingItAgainChangesNothing)
{
    Open(EMenuId::SelectProfileAvatarMenu);
    auto icons = ShownIcons();
    ASSERT_FALSE(icons.empty());
    // An avatar that a reward unlocks has no card until the player owns it.
    EXPECT_EQ(std::count(icons.begin(), icons.end(), EAvatarIcon::KeyDroneAvatar), 0);
    auto* card = AvatarMenu().Cards()[1];
    // Kept as a value because the menu is closed and reopened below, where the chosen card is
    // recognised by its icon and not by this pointer.
    const EAvatarIcon chosen = card->AvatarIcon();
    Tap(WindowCentre(card->Object()));
    Frame();
    EXPECT_EQ(User->Info().AvatarIcon(), chosen);
    // Exactly one change must be announced, so this card has to differ from the avatar the player
    // starts with.
    EXPECT_EQ(Avatars, std::vector<EAvatarIcon>{chosen});
    // Every card is checked, so a glow left behind on another one fails too.
    for (const auto* other : AvatarMenu().Cards())
    {
        EXPECT_EQ(other->IsSelected(), other == card) << static_cast<int>(other->AvatarIcon());
    }
    // The same card again: the list must stay at one entry, as the choice already stands.
    Tap(WindowCentre(card->Object()));
    Frame();
    EXPECT_EQ(Avatars.size(), 1u);

    // Once owned, the unlocked avatar is there at the next opening, and the chosen one still glows.
    Close(EMenuId::SelectProfileAvatarMenu);
    // Ownership comes through the same signal as any gained entity; no avatar menu is open to be
    // told about it.
    Player.Bus.Send(CEntitiesGainedSignal(EEntityModificationSource::None, "",
                                          std::make_shared<ServerData::CTagValueEntity>(ServerData::EValueEntity::Avatar_KeyDrone)));
    Open(EMenuId::SelectProfileAvatarMenu);
    icons = ShownIcons();
    // Exactly one, so a card added twice would fail as well as a missing one.
    EXPECT_EQ(std::count(icons.begin(), icons.end(), EAvatarIcon::KeyDroneAvatar), 1);
    // The card grows with the extra row: every avatar lies on it.
    const auto panel = AvatarMenu().Object().FindPath("Card")->RequireComponent<Platform::CRectTransform>().WorldRect();
    for (auto* other : AvatarMenu().Cards())
    {
        const auto rect = other->Object().RequireComponent<Platform::CRectTransform>().WorldRect();
        // Both corners inside the panel put the whole rectangle inside it.
        EXPECT_TRUE(panel.Contains(rect.Min) && panel.Contains(rect.Max())) << static_cast<int>(other->AvatarIcon());
    }
    for (const auto* other : AvatarMenu().Cards())
    {
        // Compared by icon, since these cards were fetched after the reopening.
        EXPECT_EQ(other->IsSelected(), other->AvatarIcon() == chosen) << static_cast<int>(other->AvatarIcon());
    }
    Shot("select_avatar");
}

TEST_F(CProfileTest, ALinkedAccountsPictureShowsOnceDownloadedAndIsKeptForWhenTheNextDownloadFails)
{
    // The social network on the loopback address: "good" accounts have a picture, any other answers 404. It closes
    // each connection, as the game's client outlives it.
    const TestSupport::CTempFolder folder("avatar");
    // Written out and read back to get real PNG bytes for the server to send. The colour is not
    // checked later; pictures are told apart by sprite name.
    CImage(3, 2, u8vec4(200, 40, 40, 255)).SavePng(folder / "avatar.png");
    const std::string png = Platform::ReadFile(folder / "avatar.png").value();
    // Declared after the bytes its route refers to, so the server is destroyed before them.
    CHttpServer network;
    network.Route(EHttpMethod::Get, "/(\\w+)/picture",
                  [&png](const SHttpServerRequest& request)
                  {
                      // The first group of the path is the account: "/good1/picture" gives "good1"
                      // and gets the picture, while "gone" does not start with "good" and gets the
                      // 404.
                      return request.Matches[1].starts_with("good") ? SHttpServerResponse{200, png, "image/png", {{"Connection", "close"}}}
                                                                    : SHttpServerResponse{404, "", "text/plain", {{"Connection", "close"}}};
                  });
    network.Start();
    // The address is read after the server has started. The slash ends the base, so that the
    // account and "/picture" can follow it as the route expects.
    Resolve<CFacebookAvatarProvider>().UsePictureEndpoint(network.BaseUrl() + "/");
    // The linked account's picture goes with the Custom choice, so this is set before the menu
    // opens.
    User->Info().ChangeAvatar(EAvatarIcon::Custom);
    // Looks the picture up at each call and gives an empty name when there is no sprite, so it can
    // be asked before the download is done.
    auto shownPicture = [this]
    {
        const auto& sprite =
            Find<CEditProfileMenu>().Object().FindPath("Card/Avatar/Picture")->RequireComponent<OrvaneEngine::CUiComponentImage>().Sprite();
        return sprite ? sprite->Name() : std::string();
    };
    auto waitForPicture = [&](const std::string& name)
    {
        // Frames keep running while waiting, since the game has to take in the answer. The name
        // shown in the end is returned, so a failed wait reports what was there instead.
        TestSupport::StepUntil([&] { return shownPicture() == name; }, [this] { Frame(); });
        return shownPicture();
    };

    User->Identification().SetFacebookUserId("good1");
    Open(EMenuId::EditProfileMenu);
    EXPECT_EQ(waitForPicture("avatar/good1"), "avatar/good1");
    CPersistentSprites::CSpritePtr kept;
    // The picture must also have been stored apart from the menu, as the second half of the test
    // falls back on that copy.
    ASSERT_TRUE(Resolve<CPersistentSprites>().TryGetSprite(EPersistentSpriteType::FacebookAvatar, kept));
    EXPECT_EQ(kept->Name(), "avatar/good1");

    // Another account whose picture cannot be had shows the one kept with the save rather than no avatar.
    Close(EMenuId::EditProfileMenu);
    // Empties the widget by hand. Otherwise the first picture could simply still be there, and the
    // last check would pass without anything being restored.
    Find<CEditProfileMenu>()
        .Object()
        .FindPath("Card/Avatar/Picture")
        ->RequireComponent<OrvaneEngine::CUiComponentImage>()
        .SetSprite(nullptr);
    User->Identification().SetFacebookUserId("gone");
    Open(EMenuId::EditProfileMenu);
    const auto& gateway = Resolve<CFacebookAvatarGateway>();
    // Waits for the request itself to end, because the kept picture alone would not show that the
    // download had been tried. The request may not exist yet in the first frames, hence the check
    // before it is read.
    TestSupport::StepUntil([&gateway] { return gateway.FindRequest("gone") && !gateway.FindRequest("gone")->IsRunning; },
                           [this] { Frame(); });
    // One more frame lets the menu react to the finished request before the picture is read.
    Frame();
    EXPECT_EQ(shownPicture(), "avatar/good1");
}

} // namespace ProfileTests
