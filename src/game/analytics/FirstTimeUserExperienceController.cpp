/*
 * Advances a first-time-user funnel from game signals. Initialize registers one handler per signal
 * type through SubscribeFor, which skips a handler when none of its steps lies ahead of the
 * funnel's current one. Several handlers compare the current step before sending, because the same
 * signal means different things at different points. The comparisons use the enum's numeric
 * values, so the enumerators must stay in funnel order. The position itself is not stored here: it
 * is read from the funnel each time it is needed.
 */
#include "game/analytics/FirstTimeUserExperienceController.h"

#include "engine/events/EventBus.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/shell/boot/BootFunnels.h"

#include <algorithm>

namespace Morvik
{

using enum EFirstTimeUserExperience;

// The step is returned as a plain int so that the handlers can compare it with the enumerators by
// order, not just for equality.
int CAnalyticsFirstTimeUserExperienceController::Current() const
{
    return static_cast<int>(_funnel.CurrentStep());
}

// One step beyond the current one is enough, and the comparison is strict: a step equal to the
// current one no longer counts as ahead. An empty list gives false.
bool CAnalyticsFirstTimeUserExperienceController::IsAhead(std::initializer_list<EFirstTimeUserExperience> steps) const
{
    const int current = Current();
    return std::ranges::any_of(steps, [current](EFirstTimeUserExperience step) { return static_cast<int>(step) > current; });
}

// The check runs once, at the time of the call. A handler that was subscribed stays so after the
// funnel has passed its steps, which is why handlers test the step again where it matters. The
// list must name the steps its handler can send, or the handler may be skipped while it still has
// work to do.
template <class TSignal, class F>
void CAnalyticsFirstTimeUserExperienceController::SubscribeFor(std::initializer_list<EFirstTimeUserExperience> steps, F handler)
{
    if (!IsAhead(steps))
    {
        return;
    }
    _eventBus.Subscribe<TSignal>(*this, std::move(handler));
    ++_subscriptions;
}

void CAnalyticsFirstTimeUserExperienceController::Initialize()
{
    // The handlers below capture these two lambdas by value, but each copy still holds this
    // controller's pointer, so a handler must not run after the controller is gone. Calling
    // current() inside a handler gives the step at the time of the signal, not the one at
    // subscription.
    const auto current = [this] { return Current(); };
    const auto send = [this](EFirstTimeUserExperience step) { _funnel.Send(step); };

    // A gameplay load counts as the first launch while the funnel is before LaunchFirstMission,
    // and as the second from FinishFirstMission up to and including ReturnToMenu. A load in
    // between, such as one during the first mission's steps, sends nothing.
    SubscribeFor<CGameModeLoadStartedSignal>({LaunchFirstMission, LaunchSecondMission},
                                             [=](const CGameModeLoadStartedSignal& signal)
                                             {
                                                 if (!GameModeQueries::IsGamePlay(signal.GameMode.get()))
                                                 {
                                                     return;
                                                 }
                                                 const int step = current();
                                                 if (step < static_cast<int>(LaunchFirstMission))
                                                 {
                                                     send(LaunchFirstMission);
                                                 }
                                                 else if (step >= static_cast<int>(FinishFirstMission) &&
                                                          step <= static_cast<int>(ReturnToMenu))
                                                 {
                                                     send(LaunchSecondMission);
                                                 }
                                             });
    SubscribeFor<CGameModeBundlesLoaded>({FirstMissionBundlesLoaded},
                                         [=](const CGameModeBundlesLoaded&)
                                         {
                                             if (current() < static_cast<int>(FirstMissionBundlesLoaded))
                                             {
                                                 send(FirstMissionBundlesLoaded);
                                             }
                                         });
    // A gameplay mode sends StartFirstMission without a look at the current step, whereas the main
    // menu counts as the return only straight after ClickContinue. Reaching the menu at another
    // step, for example at game start, therefore sends nothing.
    SubscribeFor<CGameModeLoadedSignal>({StartFirstMission, ReturnToMenu},
                                        [=](const CGameModeLoadedSignal& signal)
                                        {
                                            if (GameModeQueries::IsGamePlay(signal.GameMode.get()))
                                            {
                                                send(StartFirstMission);
                                            }
                                            else if (GameModeQueries::IsMainMenu(signal.GameMode.get()) &&
                                                     current() == static_cast<int>(ClickContinue))
                                            {
                                                send(ReturnToMenu);
                                            }
                                        });
    // The signal does not tell the handler which message was shown, so the funnel's position
    // decides. Before the first message's step it is the first one; the second is recognised only
    // when the funnel stands exactly on SecondEnemyKilled. A message shown at another step is not
    // reported.
    SubscribeFor<CTutorialCommentatorShownSignal>({FirstCommentatorMessageShown, SecondCommentatorMessageShown},
                                                  [=](const CTutorialCommentatorShownSignal&)
                                                  {
                                                      const int step = current();
                                                      if (step < static_cast<int>(FirstCommentatorMessageShown))
                                                      {
                                                          send(FirstCommentatorMessageShown);
                                                      }
                                                      else if (step == static_cast<int>(SecondEnemyKilled))
                                                      {
                                                          send(SecondCommentatorMessageShown);
                                                      }
                                                  });
    // Hiding a message counts as its click only while the funnel still stands on that message's
    // shown step. If another step was recorded in between, the click is not sent.
    SubscribeFor<CTutorialCommentatorHiddenSignal>({FirstCommentatorMessageClicked, SecondCommentatorMessageClicked},
                                                   [=](const CTutorialCommentatorHiddenSignal&)
                                                   {
                                                       const int step = current();
                                                       if (step == static_cast<int>(FirstCommentatorMessageShown))
                                                       {
                                                           send(FirstCommentatorMessageClicked);
                                                       }
                                                       else if (step == static_cast<int>(SecondCommentatorMessageShown))
                                                       {
                                                           send(SecondCommentatorMessageClicked);
                                                       }
                                                   });
    // Drags and shots are passed on at each signal with no check of the current step, so Send also
    // receives the repeats.
    SubscribeFor<CDragUpdateSignal>({MoveWeapon}, [=](const CDragUpdateSignal&) { send(MoveWeapon); });
    SubscribeFor<CShootSignal>({FirstShot}, [=](const CShootSignal&) { send(FirstShot); });
    SubscribeFor<CAgentCountChangedSignal>({FirstEnemyKilled, SecondEnemyKilled, ThirdEnemyKilled, FourthEnemyKilled},
                                           [=](const CAgentCountChangedSignal& signal)
                                           {
                                               // The steps are listed in kill order, so the dead
                                               // count less one is the index: a count of 3 reads
                                               // entry 2, ThirdEnemyKilled. The range check keeps
                                               // the index within 0 to 3, and counts of 0 or above
                                               // 4 send nothing.
                                               static constexpr EFirstTimeUserExperience KillSteps[] = {
                                                   FirstEnemyKilled, SecondEnemyKilled, ThirdEnemyKilled, FourthEnemyKilled};
                                               if (signal.AgentsDeadCount >= 1 && signal.AgentsDeadCount <= 4)
                                               {
                                                   send(KillSteps[signal.AgentsDeadCount - 1]);
                                               }
                                           });
    // The signal's result is not read, so a lost mission finishes this step just as a won one
    // does.
    SubscribeFor<CMissionEndSignal>({FinishFirstMission}, [=](const CMissionEndSignal&) { send(FinishFirstMission); });
    // The signal's content is ignored: the first entity change after FinishFirstMission is taken
    // as the click. The equality check keeps entity changes at other steps out of the funnel.
    SubscribeFor<CEntityChangedSignal>({ClickContinue},
                                       [=](const CEntityChangedSignal&)
                                       {
                                           if (current() == static_cast<int>(FinishFirstMission))
                                           {
                                               send(ClickContinue);
                                           }
                                       });
}

} // namespace Morvik
