/*
 * Runs the top bar: it binds five currency holders to the player's holdings and to their display
 * fields, shows or hides the bar, and keeps an input lock in step with that. Visibility changes
 * from callers and game mode signals pass through ApplyVisibility, which stops a running fade and
 * updates interaction and the lock. The lock is then checked again in every LateUpdate, because it
 * also depends on locks held by others.
 */
#include "game/ui/topbar/PlayerTopBar.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "data/values/EValueEntity.h"
#include "game/input/InputLock.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/User.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/ui/topbar/PlayerTopBarUserInfo.h"
#include "game/ui/widgets/entities/BinderOwnedEntityComponent.h"

namespace Morvik
{

using namespace Platform;
using ServerData::EValueEntity;

// Defined here rather than in the header, where CInputLock is only declared: the unique pointer
// needs the full type to destroy it.
CPlayerTopBar::CPlayerTopBar() = default;

CPlayerTopBar::~CPlayerTopBar()
{
    // The bar owns the lock object, so the event system must let go of it before it is destroyed.
    if (auto* eventSystem = _eventSystem.Get(); eventSystem && _inputLock)
    {
        eventSystem->RemoveInputLocker(*_inputLock);
    }
}

void CPlayerTopBar::Inject(OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::CEventSystem& eventSystem,
                           OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    _ctsProvider = &ctsProvider;
    _eventSystem = Platform::CRef<OrvaneEngine::CEventSystem>(eventSystem);
    _eventBus = &eventBus;
    _user = &user;
}

void CPlayerTopBar::Initialize()
{
    // Created before the first SyncInputLock, which does nothing without it.
    _inputLock = std::make_unique<CInputLock>("TopBar", EInputLockLayer::Menu, Object(), false);
    _eventBus->Subscribe(this, &CPlayerTopBar::OnGameModeActivated);
    Bind();
    // The authored alpha decides the starting state: 0 is hidden, and any value above it, such as
    // 0.4, counts as visible.
    _isVisible = _canvasGroup->Alpha() > 0;
    SyncInputLock();
}

void CPlayerTopBar::Bind()
{
    auto& holdings = _user->OwnedValueEntities();
    _energyBinder.BindFrom(holdings.GetOwnedEntity(EValueEntity::Energy));
    _hardCurrencyBinder.BindFrom(holdings.GetOwnedEntity(EValueEntity::HardCurrency));
    _softCurrencyBinder.BindFrom(holdings.GetOwnedEntity(EValueEntity::SoftCurrency));
    _starBinder.BindFrom(holdings.GetOwnedEntity(EValueEntity::Star));
    _skipItsBinder.BindFrom(holdings.GetOwnedEntity(EValueEntity::SkipIts));
    std::pair<CBaseBinderOwnedEntityComponent*, CBindableOwnedEntity*> fields[] = {{_starField.Get(), &_starBinder},
                                                                                   {_energyFiled.Get(), &_energyBinder},
                                                                                   {_softCurrencyFiled.Get(), &_softCurrencyBinder},
                                                                                   {_hardCurrencyFiled.Get(), &_hardCurrencyBinder},
                                                                                   {_skipItsCurrencyField.Get(), &_skipItsBinder}};
    for (auto [field, binder] : fields)
    {
        // The display fields are optional, so a bar authored without one of them simply skips it.
        if (field)
        {
            field->BindTo(*binder);
        }
    }
}

void CPlayerTopBar::SetVisibleAnimated(bool visible, float delay, float duration)
{
    if (_isLock)
    {
        return;
    }
    // Interaction and the visible flag change now, before the delay and the fade: a bar fading out
    // stops taking clicks at once.
    ApplyVisibility(visible);
    float target = visible ? 1.0f : 0.0f;
    if (delay <= 0 && duration <= 0)
    {
        _canvasGroup->SetAlpha(target);
        return;
    }
    // The fade starts from the opposite end whatever was on screen. Showing with a delay of 0.1
    // holds alpha 0 for that time, then rises to 1.
    _canvasGroup->SetAlpha(1 - target);
    _showAnimation = TweenFade(*_canvasGroup, 1 - target, target, duration).SetDelay(delay).SetUnscaled();
}

void CPlayerTopBar::SetVisible(bool visible)
{
    ApplyVisibility(visible);
    _canvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
}

void CPlayerTopBar::ApplyVisibility(bool visible)
{
    _isVisible = visible;
    // A fade left running would go on overwriting the alpha the caller sets next.
    _showAnimation.Kill(false);
    _canvasGroup->SetInteractable(visible);
    _canvasGroup->SetBlocksRaycasts(visible);
    SyncInputLock();
}

void CPlayerTopBar::LateUpdate()
{
    SyncInputLock();
}

void CPlayerTopBar::SyncInputLock()
{
    if (!_eventSystem || !_inputLock)
    {
        return;
    }
    // The lock lets the bar through beside an open menu of its layer. Held with no other lock it would lock away
    // every other screen (the main menu under the bar), and beside a lower layer only it would lift the bar over
    // that layer's own locks; so it is held only while the locks of its own layer rule.
    if (_holdsLock)
    {
        // The bar's own lock comes out before the highest layer is read. Left in, it would itself
        // report the Menu layer and keep the bar locked in after the last menu had gone.
        _eventSystem->RemoveInputLocker(*_inputLock);
        _holdsLock = false;
    }
    auto layer = _eventSystem->HighestLayer();
    if (_isVisible && layer && *layer == _inputLock->Layer())
    {
        _eventSystem->AddInputLocker(*_inputLock);
        _holdsLock = true;
    }
}

void CPlayerTopBar::OnGameModeActivated(const CGameModeActivatedSignal& signal)
{
    if (!signal.GameMode)
    {
        return;
    }
    // Gameplay hides the bar even when it is locked, while the main menu respects the lock. Other
    // modes change nothing.
    if (signal.GameMode->Id() == EGameMode::GamePlay)
    {
        SetVisible(false);
    }
    else if (signal.GameMode->Id() == EGameMode::MainMenu && !_isLock)
    {
        SetVisible(true);
    }
}

CRef<CRectTransform> CPlayerTopBar::AvatarRectTransform() const
{
    return _userInfo ? _userInfo->AvatarRectTransform() : CRef<CRectTransform>();
}

REGISTER_COMPONENT(CPlayerTopBar);

} // namespace Morvik
