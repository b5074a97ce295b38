#include "game/ui/privacy/PrivacyPolicyMenu.h"

#include "platform/content/Template.h"
#include "engine/translation/ITranslation.h"
#include "engine/widgets/UiButton.h"
#include "data/records/user/UserInfoDto.h"
#include "game/input/InputLock.h"
#include "game/player/info/UserInfo.h"

namespace Morvik
{

using namespace OrvaneEngine;

void CPrivacyPolicyMenu::Inject(CEventSystem& eventSystem, IMenuManager& menuManager, IEventBus& eventBus, IAudioManager& audioManager,
                                ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                                CUserInfo& userInfo, ITranslation& translation)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _userInfo = &userInfo;
    _translation = &translation;
}

EInputLockLayer CPrivacyPolicyMenu::InputLockLayer() const
{
    return EInputLockLayer::FullscreenOverlay;
}

void CPrivacyPolicyMenu::Initialize()
{
    // Only the button answers: a tap beside the text must not pass for consent or close the screen.
    SetCloseMenuOnBackgroundClick(false);
    CMorvikMenu::Initialize();
    _confirmButton->SetAction([this] { Confirm(); });
}

void CPrivacyPolicyMenu::OnMenuOpenStart()
{
    CMorvikMenu::OnMenuOpenStart();
    // The player may accept as soon as the card shows, while it still fades in over the loading screen, whose lock
    // lets nothing through: its own lock, which lets its button through, is held from the start.
    HoldInputLock();
    // The game keeps everything on this machine and has no outside statement or terms to point at, so the lines
    // say what it keeps and where, and carry no addresses.
    _line1->SetValue(_translation->GetText("PrivacyPolicyMenu.Line1"));
    _line2->SetValue(_translation->GetText("PrivacyPolicyMenu.Line2"));
    _moreInfo->SetValue(_translation->GetText("PrivacyPolicyMenu.MoreInfo"));
}

void CPrivacyPolicyMenu::Confirm()
{
    _userInfo->SetPrivacyConsentStatus(ServerData::EPrivacyConsentStatus::Accepted);
    CloseThisMenu();
}

REGISTER_COMPONENT(CPrivacyPolicyMenu);

} // namespace Morvik
