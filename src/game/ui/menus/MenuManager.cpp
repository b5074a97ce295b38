/*
 * Turns signals from the event bus into menu openings and closings on top of the engine's menu
 * manager. Inject stores the services and has to run before Initialize, which subscribes through
 * the stored bus. A handler that opens a menu picks its id, then either opens it plainly or gives
 * OpenMenuWith a callback that fills the typed menu. Those callbacks hold copies of the signal's
 * data, because an open can wait in a queue after the signal is gone. Dialogs arrive by a direct
 * call to OpenDialogMenu, and a mission result may first wait for an interstitial.
 */
#include "game/ui/menus/MenuManager.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "engine/bundles/IBundleManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/menus/IMenu.h"
#include "data/campaign/CampaignIds.h"
#include "data/campaign/MissionConfig.h"
#include "data/values/offers/EOfferTag.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/modes/GameModeManager.h"
#include "game/player/IOffer.h"
#include "game/ui/account/ChooseSaveAuthMenu.h"
#include "game/ui/campaign/ChapterClearedMenu.h"
#include "game/ui/claimprize/ClaimPrizeMenu.h"
#include "game/ui/contracts/ContractsMenu.h"
#include "game/ui/dialogs/DialogMenu.h"
#include "game/ui/explanation/ExplanationMenu.h"
#include "game/ui/goldenpack/GoldenPackPopUpMenu.h"
#include "game/ui/hud/GameModeHudManager.h"
#include "game/ui/league/LeaguePromotedMenu.h"
#include "game/ui/luckywheel/LuckyWheelMenu.h"
#include "game/ui/menus/UiEditorTriggerOverlayMenu.h"
#include "game/ui/missionresult/MissionResultMenu.h"
#include "game/ui/popupoffer/PopUpOfferMenu.h"
#include "game/ui/popups/BankBundlePopUpMenu.h"
#include "game/ui/popups/NotEnoughCurrencyMenu.h"
#include "game/ui/popups/SubscriptionOfferMenu.h"
#include "game/ui/popups/SubscriptionTryGunMenu.h"
#include "game/ui/popups/SurveyMenu.h"
#include "game/ui/popups/TryOfferGunMenu.h"
#include "game/ui/popups/WeaponPopUpOfferUpMenu.h"
#include "game/ui/skipits/SkipItsPopUpMenu.h"
#include "game/ui/skipits/SkipItsTiredPopUpMenu.h"
#include "game/ui/store/StoreContent.h"
#include "game/ui/tutorial/TutorialCommentatorMenu.h"
#include "game/ui/tutorial/TutorialShootHelperMenu.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;
using namespace OrvaneEngine;

// The services are kept as plain addresses, so they have to outlive this manager. Only the HUD
// manager may be null, and OnTryOpenGoldenPackMenu checks for that; the others come in as
// references and are used later without a check.
void CMenuManager::Inject(OrvaneFramework::COrvaneInstantiator& orvaneInstantiator, IBundleManager& bundleManager,
                          ICtsProvider& ctsProvider, CGameModeHudManager* gameModeHudManager, IGameModeManager& gameModeManager,
                          IRemoteConfig& remoteConfig, IEventBus& eventBus)
{
    OrvaneEngine::CMenuManager::Inject(orvaneInstantiator, bundleManager, ctsProvider);
    _gameModeHudManager = gameModeHudManager;
    _gameModeManager = &gameModeManager;
    _remoteConfig = &remoteConfig;
    _eventBus = &eventBus;
    // The base class gets the provider as well; this pointer serves the cancellation check in
    // OpenResultAfterInterstitial.
    _ctsProvider = &ctsProvider;
}

// Short routes are lambdas that name their signal type. Longer ones are member functions, and
// there Subscribe deduces the signal from the handler's parameter, so changing that parameter
// changes which signal is heard.
void CMenuManager::Initialize()
{
    // In the order of the routing table.
    auto& bus = *_eventBus;
    bus.Subscribe<CGameModeDeactivatedSignal>(*this, [this](const CGameModeDeactivatedSignal&) { OnGameModeDeactivated(); });
    bus.Subscribe<COpenSubscriptionTryGunMenuSignal>(*this,
                                                     [this](const COpenSubscriptionTryGunMenuSignal& signal)
                                                     {
                                                         OpenMenuWith<CSubscriptionTryGunMenu>(
                                                             EMenuId::SubscriptionTryGunMenu,
                                                             [data = signal.MissionData](CSubscriptionTryGunMenu& menu)
                                                             { menu.SetMissionData(data.first, data.second); });
                                                     });
    // Either skip-its pop-up takes over the advert of the buy button that sent for it.
    const auto takeOverAdvert = [](const CSkipItsPackMenuSignal& signal)
    { return [signal](auto& menu) { menu.Setup(signal.AdPlacement, signal.AdUnit, signal.OnAdSuccess, signal.OnAdFail); }; };
    // The helper lambda is captured by copy because it is a local of Initialize, while these
    // handlers run after Initialize has returned. Its inner lambda takes the menu as auto&, so the
    // same four advert fields reach the Setup of either menu class.
    bus.Subscribe<COpenSkipItsSpecialPackMenuSignal>(
        *this, [this, takeOverAdvert](const COpenSkipItsSpecialPackMenuSignal& signal)
        { OpenMenuWith<CSkipItsPopUpMenu>(EMenuId::SkipItsPopUpMenu, takeOverAdvert(signal)); });
    bus.Subscribe<COpenSkipItsTiredPackMenuSignal>(
        *this, [this, takeOverAdvert](const COpenSkipItsTiredPackMenuSignal& signal)
        { OpenMenuWith<CSkipItsTiredPopUpMenu>(EMenuId::SkipItsTiredPopUpMenu, takeOverAdvert(signal)); });
    bus.Subscribe(this, &CMenuManager::OnSetTutorialCommentator);
    bus.Subscribe(this, &CMenuManager::OnSetTutorialShootHelper);
    bus.Subscribe<CNativeRateUsEditorSignal>(*this,
                                             [this](const CNativeRateUsEditorSignal&) { OpenEditorTriggerOverlay("Native Rate Us"); });
    bus.Subscribe<COpenChooseSaveAuthMenuSignal>(*this,
                                                 [this](const COpenChooseSaveAuthMenuSignal& signal)
                                                 {
                                                     // Without the flag the menu opens with no setup and
                                                     // OnComplete is not used. With it, the completion
                                                     // callback is handed to the menu before it is needed
                                                     // there.
                                                     if (!signal.ChangeAvatarMenuProvided)
                                                     {
                                                         OpenMenu(EMenuId::ChooseSaveAuth);
                                                         return;
                                                     }
                                                     OpenMenuWith<CChooseSaveAuthMenu>(EMenuId::ChooseSaveAuth,
                                                                                       [done = signal.OnComplete](CChooseSaveAuthMenu& menu)
                                                                                       { menu.SetAsAvatarMenuProvided(done); });
                                                 });
    bus.Subscribe<COpenBankBundlePopUpSignal>(
        *this,
        [this](const COpenBankBundlePopUpSignal& signal)
        {
            OpenMenuWith<CBankBundlePopUpMenu>(EMenuId::BankBundlePopUpMenu, [signal](CBankBundlePopUpMenu& menu)
                                               { menu.Setup(signal.TrayIconTransform, signal.Offer, signal.OverridePulseTransform); });
        });
    bus.Subscribe<CNotEnoughCurrencySignal>(*this,
                                            [this](const CNotEnoughCurrencySignal& signal)
                                            {
                                                OpenMenuWith<CNotEnoughCurrencyMenu>(
                                                    EMenuId::NotEnoughCurrency,
                                                    [signal](CNotEnoughCurrencyMenu& menu)
                                                    {
                                                        menu.SetRequiredCurrency(signal.TotalCurrencyRequired);
                                                        menu.SetBuyCurrencyAction(signal.BuyCurrencyAction);
                                                    });
                                            });
    bus.Subscribe(this, &CMenuManager::OnTryOpenGoldenPackMenu);
    bus.Subscribe<COpenPrivacyPolicySignal>(*this, [this](const COpenPrivacyPolicySignal&) { OpenMenu(EMenuId::PrivacyPolicy); });
    bus.Subscribe(this, &CMenuManager::OnOpenContractsMenu);
    bus.Subscribe<CChapterClearedSignal>(*this,
                                         [this](const CChapterClearedSignal& signal)
                                         {
                                             OpenMenuWith<CChapterClearedMenu>(EMenuId::ChapterCleared,
                                                                               [tier = signal.ChapterTier](CChapterClearedMenu& menu)
                                                                               { menu.SetChapterTier(tier); });
                                         });
    bus.Subscribe<COpenLuckyWheelMenuSignal>(*this,
                                             [this](const COpenLuckyWheelMenuSignal& signal)
                                             {
                                                 OpenMenuWith<CLuckyWheelMenu>(EMenuId::LuckyWheelMenu,
                                                                               [signal](CLuckyWheelMenu& menu)
                                                                               {
                                                                                   auto [chapter, mission] = signal.MissionData;
                                                                                   // The weapon fields of the signal count only when
                                                                                   // HasWeaponOverride is set. Otherwise the shorter
                                                                                   // overload is called and WeaponId, WeaponTier and
                                                                                   // IsWeaponPreview are ignored, whatever they hold.
                                                                                   if (signal.HasWeaponOverride)
                                                                                   {
                                                                                       menu.SetMissionData(
                                                                                           chapter, mission, signal.WeaponId,
                                                                                           signal.WeaponTier, signal.IsWeaponPreview);
                                                                                   }
                                                                                   else
                                                                                   {
                                                                                       menu.SetMissionData(chapter, mission);
                                                                                   }
                                                                               });
                                             });
    bus.Subscribe(this, &CMenuManager::OnMissionEnd);
    bus.Subscribe<COpenExplanationMenuSignal>(*this,
                                              [this](const COpenExplanationMenuSignal& signal)
                                              {
                                                  OpenMenuWith<CExplanationMenu>(EMenuId::ExplanationMenu,
                                                                                 [hint = signal.HintType](CExplanationMenu& menu)
                                                                                 { menu.SetHintType(hint); });
                                              });
    bus.Subscribe<COpenLeaguePromotedMenuSignal>(
        *this,
        [this](const COpenLeaguePromotedMenuSignal& signal)
        {
            OpenMenuWith<CLeaguePromotedMenu>(EMenuId::LeaguePromotedMenu, [prev = signal.PrevRankId, next = signal.NewRankId](
                                                                               CLeaguePromotedMenu& menu) { menu.Setup(prev, next); });
        });
    bus.Subscribe<COpenSurveyMenuSignal>(*this,
                                         [this](const COpenSurveyMenuSignal& signal)
                                         {
                                             OpenMenuWith<CSurveyMenu>(EMenuId::SurveyMenu, [signal](CSurveyMenu& menu)
                                                                       { menu.Setup(signal.SaveVariable, signal.UrlLink); });
                                         });
    bus.Subscribe(this, &CMenuManager::OnOpenClaimPrize);
    bus.Subscribe<CCloseAllMenusSignal>(*this, [this](const CCloseAllMenusSignal&) { CloseAllMenus(); });
    bus.Subscribe(this, &CMenuManager::OnOpenMenu);
    bus.Subscribe(this, &CMenuManager::OnCloseMenu);
    bus.Subscribe(this, &CMenuManager::OnOpenPopUpOffer);
    bus.Subscribe<COpenWeaponPopUpOfferMenuSignal>(*this,
                                                   [this](const COpenWeaponPopUpOfferMenuSignal& signal)
                                                   {
                                                       OpenMenuWith<CWeaponPopUpOfferUpMenu>(
                                                           EMenuId::WeaponPopUpOfferMenu,
                                                           [offer = signal.Offer](CWeaponPopUpOfferUpMenu& menu) { menu.Setup(offer); });
                                                   });
    bus.Subscribe<COpenTryOfferGunPopUpMenuSignal>(*this,
                                                   [this](const COpenTryOfferGunPopUpMenuSignal& signal)
                                                   {
                                                       OpenMenuWith<CTryOfferGunMenu>(EMenuId::TryOfferGunMenu,
                                                                                      [signal](CTryOfferGunMenu& menu)
                                                                                      { menu.Setup(signal.Offer, signal.MissionData); });
                                                   });
    bus.Subscribe<COpenDoYouWantAdsMenuSignal>(*this,
                                               [this](const COpenDoYouWantAdsMenuSignal&) { OpenMenu(EMenuId::DoYouWantAdsPopUpMenu); });
}

// The text is written to the menu before the open is requested. Capturing by reference is fine
// here because Route runs the lambda before it returns, so triggerName and id are still alive.
void CMenuManager::OpenEditorTriggerOverlay(const std::string& triggerName)
{
    constexpr EMenuId id = EMenuId::EditorTriggerOverlayMenu;
    Route(id,
          [&]
          {
              GetMenu<CUiEditorTriggerOverlayMenu>(static_cast<std::int32_t>(id)).SetMenuText(triggerName);
              OrvaneEngine::CMenuManager::OpenMenu(static_cast<std::int32_t>(id));
          });
}

// Ends in one of three ways: the pop-up opens, the sender's fallback runs, or nothing happens
// because no fallback was given. The fallback covers a missing HUD manager, a store that was not
// found and a store without gold offers alike.
void CMenuManager::OnTryOpenGoldenPackMenu(const CTryOpenGoldenPackMenuSignal& signal)
{
    // Only a main-menu HUD already made is asked: the pop-up never makes one, least of all in a mission.
    auto* store = _gameModeHudManager ? CGoldenPackPopUpMenu::FindStoreContent(*_gameModeHudManager) : nullptr;
    if (store && store->HasGoldOffers())
    {
        OpenMenu(EMenuId::GoldenPackPopUpMenu);
        return;
    }
    // An empty std::function throws when called, so a sender that gives no fallback has to be
    // tested for.
    if (signal.FallbackAction)
    {
        signal.FallbackAction();
    }
}

// Sends an offer to one of two menus. The subscription tag is tested first, so a tagged offer goes
// to the subscription menu without being asked about by CPopUpOfferMenu::CanShow; any other offer
// has to pass that test.
void CMenuManager::OnOpenPopUpOffer(const COpenPopUpOfferMenuSignal& signal)
{
    // A null offer becomes an empty tag list, so the search below finds nothing and the null is
    // turned away by the later check instead of being dereferenced here.
    auto tags = signal.Offer ? signal.Offer->Tags() : std::vector<ServerData::EOfferTag>{};
    if (std::ranges::find(tags, ServerData::EOfferTag::SubscriptionOffer) != tags.end())
    {
        OpenMenuWith<CSubscriptionOfferMenu>(EMenuId::SubscriptionOfferMenu,
                                             [offer = signal.Offer, pulse = signal.PulseNoAdsIcon](CSubscriptionOfferMenu& menu)
                                             {
                                                 menu.SetOffer(offer);
                                                 menu.EnablePulseNoAdsIcon(pulse);
                                             });
        return;
    }
    // An offer the pop-up cannot show is logged and not opened, so no pop-up shows another offer's content.
    if (!signal.Offer || !CPopUpOfferMenu::CanShow(*signal.Offer))
    {
        return;
    }
    // From here on the offer is known to be non-null and showable. The callback keeps its own copy
    // of the offer handle and of the tray icon source for when the menu is set up.
    OpenMenuWith<CPopUpOfferMenu>(EMenuId::PopUpOfferMenu,
                                  [offer = signal.Offer, source = signal.TrayIconSource](CPopUpOfferMenu& menu)
                                  {
                                      menu.SetTrayIconSource(source);
                                      menu.Set(offer);
                                  });
}

// The shared pointer is moved into the callback, which keeps the signal alive until the menu is
// set up. CDialogMenuHandler decides when a dialog may come; nothing is held back here, even if
// another dialog is showing.
void CMenuManager::OpenDialogMenu(std::shared_ptr<const IDialogSignal> signal)
{
    OpenMenuWith<CDialogMenu>(EMenuId::DialogMenu, [signal = std::move(signal)](CDialogMenu& menu) { menu.Setup(signal); });
}

// Converts the game's enum to the integer id the engine works with. CDialogMenuHandler relies on
// this answer both to hold dialogs back and to notice that it is replacing one that is showing.
bool CMenuManager::IsMenuActive(EMenuId id) const
{
    return OrvaneEngine::CMenuManager::IsMenuActive(static_cast<std::int32_t>(id));
}

void CMenuManager::OnSetTutorialCommentator(const CSetTutorialCommentatorSignal& signal)
{
    // One setup lambda serves both branches, so an open menu and a newly opened one get the same
    // values. It copies the signal since the second branch may run it later.
    auto setUp = [signal](CTutorialCommentatorMenu& menu)
    {
        menu.SetCommentator(signal.Type, signal.TextLocalizationKey, signal.UseBackground, signal.TabToContinueDelay,
                            signal.UseBlacklistCharacter);
    };
    if (IsMenuActive(EMenuId::TutorialCommentator))
    {
        // Changed in place: nothing is queued.
        setUp(GetMenu<CTutorialCommentatorMenu>(static_cast<std::int32_t>(EMenuId::TutorialCommentator)));
        return;
    }
    OpenMenuWith<CTutorialCommentatorMenu>(EMenuId::TutorialCommentator, setUp);
}

// Updates the helper in place when it is active and opens it otherwise, with one exception for a
// menu that is closing. For example, ReleaseToUnZoom arriving while the menu is in the Closing
// state goes to OpenMenuWith, while any other state arriving at that moment is set on the closing
// menu.
void CMenuManager::OnSetTutorialShootHelper(const CSetTutorialShootHelperSignal& signal)
{
    ETutorialShootHelperState state = signal.State;
    constexpr auto id = static_cast<std::int32_t>(EMenuId::TutorialShootHelper);
    // A menu on its way out is still active, but what is set on it goes with it. A shoot-now flash may go so; the
    // frozen zoom-out hint must not, or the game stays frozen with nothing to press: it opens the menu again.
    const bool closing = IsMenuActive(id) && GetMenu(id).State() == EMenuState::Closing;
    // With the menu inactive, closing is false and the first operand already fails, so the open
    // below runs. With it active and not closing, the bracket is false whatever the state, so the
    // update in place runs.
    if (IsMenuActive(id) && !(closing && state == ETutorialShootHelperState::ReleaseToUnZoom))
    {
        GetMenu<CTutorialShootHelperMenu>(id).SetState(state);
        return;
    }
    OpenMenuWith<CTutorialShootHelperMenu>(EMenuId::TutorialShootHelper, [state](CTutorialShootHelperMenu& menu) { menu.SetState(state); });
}

void CMenuManager::OnOpenContractsMenu(const COpenContractsMenuSignal& signal)
{
    OpenMenuWith<CContractsMenu>(EMenuId::ContractsMenu,
                                 [type = signal.ContractType, pulse = signal.IsLiveEventGoto](CContractsMenu& menu)
                                 {
                                     menu.SetActiveTab(type);
                                     // The pulse is requested after the tab is chosen, and only
                                     // when the signal came from a live event's go-to link.
                                     if (pulse)
                                     {
                                         menu.PulseLiveEventWeaponReward();
                                     }
                                 });
}

// The request is copied into the callback, then a separate task looks at the outcome. Forget lets
// this handler return at once instead of waiting for that task.
void CMenuManager::OnOpenClaimPrize(const COpenClaimPrizeSignal& signal)
{
    OpenMenuWith<CClaimPrizeMenu>(EMenuId::ClaimPrizeMenu, [request = signal](CClaimPrizeMenu& menu) { menu.Setup(request); });
    CheckClaimPrizeOpened().Forget();
}

// A check that only reports. It gives the open one frame to take effect and logs an error if the
// menu is still not active by then; it changes nothing about the request itself.
CTask<> CMenuManager::CheckClaimPrizeOpened()
{
    co_await NextFrame();
    if (!IsMenuActive(EMenuId::ClaimPrizeMenu))
    {
        // Nothing is retried: the queued open still runs when the queue reaches it.
        LogError("{}: ClaimPrizeMenu open request was deferred by the menu command queue", Object().Name());
    }
}

// Runs the given steps at once and turns whatever they throw into a log entry naming the menu. A
// menu that fails to load or set up inside a route therefore does not throw into the event bus
// that delivered the signal.
void CMenuManager::Route(EMenuId id, const std::function<void()>& route)
{
    try
    {
        route();
    }
    catch (...)
    {
        LogCurrentException(Format("opening menu {0}", EnumName(id)));
    }
}

// Leaving a game mode closes the menus only while this component is active. CCloseAllMenusSignal
// calls CloseAllMenus directly and has no such condition.
void CMenuManager::OnGameModeDeactivated()
{
    if (IsActive())
    {
        CloseAllMenus();
    }
}

// Works in two passes: the first gathers the ids of the active menus, skipping empty entries, and
// the second requests a close for each. Holding ids rather than menu pointers means the second
// pass does not depend on the list it came from.
void CMenuManager::CloseAllMenus()
{
    // A copy: closing is queued, but the list must not move under the walk.
    std::vector<std::int32_t> ids;
    for (const auto& menu : ActiveMenus())
    {
        if (menu)
        {
            ids.push_back(menu->Id());
        }
    }
    for (std::int32_t id : ids)
    {
        OrvaneEngine::CMenuManager::CloseMenu(id);
    }
}

// Treats an open request as a toggle: a menu that is fully open gets closed. The refusal of the
// lucky wheel comes before the CloseCurrent step, so a refused request leaves the topmost menu
// alone.
void CMenuManager::OnOpenMenu(const COpenMenuSignal& signal)
{
    EMenuId id = signal.MenuId;
    if (id == EMenuId::LuckyWheelMenu)
    {
        // The wheel spins for the mission about to start and then starts it: opened by its id alone it has none, and
        // toggled shut it would drop the mission whose energy is spent. Only its own signal opens it.
        Platform::LogWarning("LuckyWheelMenu: it opens only before a mission, for that mission; an open by its id alone is refused");
        return;
    }
    // The id is swapped before anything uses it, so the state check, the open or close and the
    // name in an error log all refer to the second event's menu. With the remote value off, the
    // requested id stays as it is.
    if (id == EMenuId::HeadshotEventMenu && _remoteConfig->GetValue(ERemoteConfigKey::HeadshotManiaEvent2Variant).BoolValue)
    {
        id = EMenuId::HeadshotEvent2Menu;
    }
    if (signal.CloseCurrent)
    {
        TryCloseTopmostMenu();
    }
    Route(id,
          [&]
          {
              IMenu& menu = GetMenu(static_cast<std::int32_t>(id));
              // Only the Opened state counts as open here. A menu in another state, such as
              // Closing, takes the other branch and is asked to open.
              if (menu.State() == EMenuState::Opened)
              {
                  CloseMenu(id);
              }
              else
              {
                  OrvaneEngine::CMenuManager::OpenMenu(static_cast<std::int32_t>(id));
              }
          });
}

// A request for a menu that is not active is dropped, so senders need not check first.
// CDialogMenuHandler listens to the same signal and takes it as a cue to try its next dialog.
void CMenuManager::OnCloseMenu(const CCloseMenuSignal& signal)
{
    if (IsMenuActive(signal.MenuId))
    {
        CloseMenu(signal.MenuId);
    }
}

// Chooses between showing the result right away and showing it after an advert. A remote placement
// value of 1 selects the advert; with 0, 2 or any other value the result opens directly.
void CMenuManager::OnMissionEnd(const CMissionEndSignal& signal)
{
    // The cast gives null both when there is no current mode data and when the mode is of another
    // kind; in either case no result menu opens.
    auto gamePlayMode = std::dynamic_pointer_cast<CGamePlayMode>(_gameModeManager->CurrentGameModeData());
    if (!gamePlayMode)
    {
        return;
    }
    if (_remoteConfig->GetValue(ERemoteConfigKey::InterstitialAdPlacement).IntValue == 1)
    {
        // The result types are passed by value because the task goes on after this handler has
        // returned and the signal may be gone.
        OpenResultAfterInterstitial(gamePlayMode, signal.ResultType, signal.FailedType).Forget();
        return;
    }
    OpenMissionResult(*gamePlayMode, signal.ResultType, signal.FailedType);
}

// The mode data comes in as a shared pointer held by value, so it stays alive across both waits.
// The result shown is thus for the mission that ended, even if the current mode has changed during
// the advert.
CTask<> CMenuManager::OpenResultAfterInterstitial(std::shared_ptr<CGamePlayMode> gamePlayMode, EMissionResultType resultType,
                                                  EMissionFailedType failedType)
{
    co_await NextFrame();
    try
    {
        co_await _eventBus->ProcessTaskAsync(CPlayInterstitialRequest{});
    }
    catch (const CTaskCancelled&)
    {
        // Cancellation is passed on rather than swallowed, so the result does not open. This
        // handler has to stand before the catch-all, which would otherwise log the cancellation
        // and carry on to the result.
        throw;
    }
    catch (...)
    {
        // An advert that fails must not leave the ended mission without its way on.
        LogCurrentException("the interstitial before the mission result");
    }
    // Checked again after the wait because a reset can be requested during the advert without the
    // awaited request throwing.
    if (_ctsProvider->Token().IsCancellationRequested())
    {
        // The game is being reset: nothing is to open over it.
        co_return;
    }
    OpenMissionResult(*gamePlayMode, resultType, failedType);
}

// Both the direct path and the path through the advert end here, so the choice of menu is made in
// one place. A duel opens its own menu and is given neither result type; every other mission type
// uses the common result menu, which receives both.
void CMenuManager::OpenMissionResult(const CGamePlayMode& gamePlayMode, EMissionResultType resultType, EMissionFailedType failedType)
{
    if (gamePlayMode.MissionConfig().Type() == ServerData::EMissionType::Duel)
    {
        OpenMenu(EMenuId::DuelMissionResultMenu);
        return;
    }
    OpenMenuWith<CMissionResultMenu>(EMenuId::MissionResultMenu,
                                     [resultType, failedType](CMissionResultMenu& menu) { menu.SetMissionResult(resultType, failedType); });
}

REGISTER_COMPONENT(CMenuManager);

} // namespace Morvik
