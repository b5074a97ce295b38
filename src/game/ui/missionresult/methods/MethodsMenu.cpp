/*
 * Opens a menu of play style cards, marking each as discovered or hidden from the player's
 * lifetime counters, then fading them in with a stagger. Opening refreshes the cards first, so
 * badge, text and look are settled before the reveal starts. The reveal then runs detached from
 * the opening call, under a token from the cancellation provider.
 */
#include "game/ui/missionresult/methods/MethodsMenu.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/cancellation/CtsProvider.h"
#include "game/input/InputLock.h"
#include "game/player/progress/UserPlayStyles.h"
#include "game/ui/missionresult/reveal/ResultReworkMainRewardsManager.h"

namespace Morvik
{

using namespace Platform;
using namespace OrvaneEngine;

void CMethodsMenu::Inject(CEventSystem& eventSystem, IMenuManager& menuManager, IEventBus& eventBus, IAudioManager& audioManager,
                          ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                          CUserPlayStyles* playStyles)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _playStyles = playStyles;
}

EInputLockLayer CMethodsMenu::InputLockLayer() const
{
    return EInputLockLayer::MenuOverMenu;
}

bool CMethodsMenu::IsDiscovered(const CUserPlayStyles* playStyles, ServerData::EPlayStyleId playStyle)
{
    // Without player progress every style counts as undiscovered, so the cards show their hidden
    // look.
    if (!playStyles)
    {
        return false;
    }
    const int* counter = playStyles->LifetimeCounters().Find(playStyle);
    // A style with no counter and one with a counter of 0 are both undiscovered; a count of 1 is
    // enough.
    return counter && *counter > 0;
}

void CMethodsMenu::RefreshCards()
{
    for (auto& card : _cards)
    {
        card->RefreshBadge();
        card->RefreshDescription();
        if (IsDiscovered(_playStyles.Get(), card->PlayStyle()))
        {
            card->Show();
        }
        else
        {
            card->Hide();
        }
    }
}

void CMethodsMenu::PrepareCardsForReveal()
{
    for (auto& card : _cards)
    {
        card->PrepareForReveal();
    }
}

void CMethodsMenu::OnMenuOpenStart()
{
    RefreshCards();
    CMorvikMenu::OnMenuOpenStart();
    // The reveal runs on the game's token: a close leaves it to finish, a game reset ends it.
    RevealCardsAsync(CtsProvider().Token()).Forget();
}

CTask<> CMethodsMenu::RevealCardsAsync(CCancellationToken token)
{
    // All cards go transparent up front, since PlayRevealAsync clears only its own card and later
    // ones would stay visible while waiting.
    PrepareCardsForReveal();
    // With the defaults, 0.3 - 0.15 leaves 0.15 s between cards, so a card's turn comes halfway
    // through the previous fade. An overlap equal to or above the duration removes the waits
    // altogether.
    const float delay = _cardRevealDuration - _cardRevealOverlap;
    std::vector<CTask<>> reveals;
    for (std::size_t i = 0; i < _cards.size(); ++i)
    {
        if (i > 0 && delay > 0)
        {
            co_await RevealDelay(delay, token);
        }
        reveals.push_back(_cards[i]->PlayRevealAsync(_cardRevealDuration, token));
    }
    // The last fades are still pending when the loop ends, so the task completes only after all of
    // them.
    co_await WhenAll(std::move(reveals)).CancelledBy(token);
}

REGISTER_COMPONENT(CMethodsMenu);

} // namespace Morvik
