/*
 * Runs the rating menu from its opening animation to the player's choice. Initialize gives the
 * stars their places in the row, and the stars then report hovering and presses back through
 * ProcessHoverStar and ProcessClickStar. Opening starts two independent tasks, one for the close
 * button and one for the stars, both held in members and tied to the menu's life. A press records
 * the rating, picks the store or the feedback dialog and closes the menu.
 */
#include "game/ui/rateus/RateUsMenu.h"

#include "platform/content/Template.h"
#include "platform/device/Device.h"
#include "platform/tween/Tweens.h"
#include "engine/build/Platform.h"
#include "engine/events/EventBus.h"
#include "data/values/EGlobalVariable.h"
#include "services/cloud/RemoteConfigValue.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/input/InputLock.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/player/User.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/ui/rateus/RateUsStar.h"

namespace Morvik
{

using namespace Platform;

void CRateUsMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                         OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                         OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                         IRemoteConfig& remoteConfig, CUser& user)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _remoteConfig = &remoteConfig;
    _user = &user;
}

EInputLockLayer CRateUsMenu::InputLockLayer() const
{
    return EInputLockLayer::Dialog;
}

void CRateUsMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    for (std::size_t i = 0; i < _stars.size(); ++i)
    {
        // Tiers count from 1 while the vector counts from 0: the star at index 0 gets tier 1, and
        // the last star's tier equals the row's size.
        _stars[i]->Init(*this, static_cast<int>(i) + 1);
    }
}

void CRateUsMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    // The lit images are switched off before the fade, so an earlier opening's choice does not
    // show again.
    for (const auto& star : _stars)
    {
        star->SetSelected(false);
    }
    Bus().Send(CRateUsShowSignal());
    _tableGroup->SetAlpha(0);
    TweenFade(*_tableGroup, 0, 1, 0.36f).SetEase(EEase::InOutSine);
    _closeButtonAnimation = ShowCloseButton();
    _closeButtonAnimation.OwnedBy(*this).Forget();
    _starsAnimation = PlayStarsAnimation();
    _starsAnimation.OwnedBy(*this).Forget();
}

CTask<> CRateUsMenu::ShowCloseButton()
{
    // The player sees the question before the way out.
    _closeButtonGroup->SetAlpha(0);
    // The fade changes only the look. Raycasts stay off through the 3 s wait and the 0.25 s fade,
    // so the group takes no presses until it is fully visible.
    _closeButtonGroup->SetBlocksRaycasts(false);
    co_await DelayUnscaled(CloseButtonDelay);
    co_await TweenFade(*_closeButtonGroup, 0, 1, 0.25f).SetEase(EEase::InOutSine);
    _closeButtonGroup->SetBlocksRaycasts(true);
}

CTask<> CRateUsMenu::PlayStarsAnimation()
{
    // The stars' pointer handlers ignore input while their canvas group is not interactable, so
    // nobody rates with a star that is still moving.
    SetStarsInteractable(false);
    _chooseStarGroup->SetAlpha(0);
    std::vector<CTask<>> shows;
    for (std::size_t i = 0; i < _stars.size(); ++i)
    {
        // The delays are staggered by 0.12 s: 0.30 s for the first star, 0.42 s for the second,
        // 0.54 s for the third.
        shows.push_back(_stars[i]->PlayShowAnimation(0.3f + 0.12f * static_cast<float>(i)));
    }
    co_await WhenAll(std::move(shows));
    SetStarsInteractable(true);
    _chooseStarGroup->SetAlpha(1);
}

void CRateUsMenu::SetStarsInteractable(bool interactable)
{
    for (const auto& star : _stars)
    {
        star->SetInteractable(interactable);
    }
}

void CRateUsMenu::OnMenuCloseEnd()
{
    _starsAnimation.Cancel();
    CMorvikMenuCore::OnMenuCloseEnd();
}

void CRateUsMenu::ProcessHoverStar(const CRateUsStar& star)
{
    if (_hoveredStar == &star)
    {
        return;
    }
    _hoveredStar = &star;
    for (std::size_t i = 0; i < _stars.size(); ++i)
    {
        // Pointing at tier 3 lights indices 0, 1 and 2 and puts out the rest.
        _stars[i]->SetSelected(static_cast<int>(i) < star.Tier());
    }
}

void CRateUsMenu::ProcessClickStar(const CRateUsStar& star)
{
    Bus().Send(CRateUsRateSignal(star.Tier()));
    const bool bypass = _remoteConfig->GetValue(ERemoteConfigKey::RateUsScreeningBypass).BoolValue;
    // Set before the branch, so either outcome stops CRateUsHandler from asking again. Closing the
    // menu without a press leaves it unset.
    _user->GlobalVariables().SetVariable(ServerData::EGlobalVariable::RateUsGranted, true);
    if (star.Tier() == static_cast<int>(_stars.size()) || bypass)
    {
        // Without a store address nothing is opened, but the converted signal is still sent and
        // the menu still closes.
        if (auto url = OrvaneEngine::CPlatform::GetStoreUrl(_iosStoreId))
        {
            CDevice::OpenUrl(*url);
        }
        Bus().Send(CRateUsConvertedSignal());
    }
    else
    {
        Bus().Send(CSendUsFeedbackDialogSignal());
    }
    CloseThisMenu();
}

REGISTER_COMPONENT(CRateUsMenu);

} // namespace Morvik
