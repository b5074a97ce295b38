#include "game/ui/privacy/PrivacyPolicyMenu.h"

#include "data/records/user/UserInfoDto.h"
#include "engine/translation/ITranslation.h"
#include "game/input/InputLock.h"
#include "game/player/User.h"
#include "game/player/info/UserInfo.h"
#include "platform/content/Template.h"

#include <array>

namespace Morvik
{

using namespace OrvaneEngine;

void CPrivacyPolicyMenu::Inject(CEventSystem& eventSystem, IMenuManager& menuManager, IEventBus& eventBus, IAudioManager& audioManager,
                                ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar, CUser& user,
                                ITranslation& translation)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _user = &user;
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
    std::array<std::string, 1> statement{_privacyStatementAddress};
    std::array<std::string, 1> terms{_termsOfServiceAddress};
    _line1->SetValue(_translation->GetText("PrivacyPolicyMenu.Line1", statement));
    _line2->SetValue(_translation->GetText("PrivacyPolicyMenu.Line2", terms));
    _moreInfo->SetValue(_translation->GetText("PrivacyPolicyMenu.MoreInfo"));
}

void CPrivacyPolicyMenu::Confirm()
{
    _user->Info().SetPrivacyConsentStatus(ServerData::EPrivacyConsentStatus::Accepted);
    CloseThisMenu();
}

REGISTER_COMPONENT(CPrivacyPolicyMenu);

} // namespace Morvik
