// Advance, skip and grant: moving a player on through the campaign, and what it buys on the way.

#include "Driver.h"

#include "platform/core/DeviceClock.h"
#include "platform/core/Log.h"
#include "platform/core/text/EnumNames.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/RootEventBus.h"
#include "engine/menus/IMenuManager.h"
#include "engine/reset/RestartGameHandler.h"
#include "engine/widgets/UiButton.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/ETutorialType.h"
#include "data/values/EValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponUpgradesPriceManager.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/ads/UiAdPlaceholderScreen.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/chestroom/ChestRoomSession.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/progress/ProgressTutorial.h"
#include "game/player/progress/UserProgress.h"
#include "game/player/rewards/UserDailyRewards.h"
#include "game/ui/armory/parts/ArmoryPartsViewList.h"
#include "game/ui/armory/parts/WeaponPartListCard.h"
#include "game/ui/armory/parts/WeaponPartsPanel.h"
#include "game/ui/chestroom/ChestRoomChest.h"
#include "game/ui/chestroom/ChestRoomMenu.h"
#include "game/ui/luckywheel/LuckyWheelMenu.h"
#include "game/ui/luckywheel/LuckyWheelRotator.h"
#include "game/ui/map/PlayMissionHandler.h"
#include "game/ui/popups/NotEnoughCurrencyMenu.h"
#include "game/ui/popups/TryOfferGunMenu.h"
#include "DriverParts.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace MorvikDrive
{

using Platform::CJson;

namespace
{

/// The buttons that move a player on, most decisive first: the store's payment sheet, cancelled (nothing is ever
/// paid), consent, the choice of progress (a player who comes back
/// keeps this device's), the tutorial's hints, the result screen's claims, the end of an advert watched for its
/// reward, the way back into a mission paused by a stray touch, another try at a mission lost, the main menu's play,
/// and the ways out of the offers that stand between the player and a mission.
/// An entry with a slash names the end of a control's path, any other a control's name. Anything else on screen is
/// left alone: an advert runs to its end rather than being closed.
const std::vector<std::string>& AdvanceButtons()
{
    static const std::vector<std::string> names = {
        "StoreCancel",
        "Accept",
        "/UserMigrationDialog/Panel/Local/Use",
        "Ok",
        "Got",
        "Next",
        // The headshot event's screen is closed as it stands: its milestones and its prize are the player's to claim.
        "/HeadshotEvent2Menu/Header/HeadshotEvent2Close",
        // The contracts are left as they stand: their claims and adverts are the player's to take.
        "/ContractsMenu/Board/Close",
        // The live event's exclusive reward is only shown: its button closes it.
        "/LiveEventExclusiveRewardMenu/Table/Action/ExclusiveRewardGot",
        // The blacklist event's screen, popped up or opened, is closed as it stands: its contracts and its track's
        // rewards are the player's to claim.
        "/BlacklistEventMenu/Header/BlacklistEventClose",
        "Claim",
        "Collect",
        "Continue",
        "AdContinue",
        "/PauseMenu/Footer/Card/Resume",
        "Replay",
        "Play",
        "PlayButton",
        "Close",
        "Skip",
        // Offers are missed out of: the premium rifle's try, the subscription, the bank bundle, a rifle's offer and the
        // server's pop-up offers.
        "/SubscriptionTryGunMenu/Table/MissOut",
        "/SubscriptionOfferMenu/Table/Cancel",
        "/BankBundlePopUpMenu/Table/BankBundleMissOut",
        "/WeaponPopUpOfferMenu/Table/WeaponOfferClose",
        "/PopUpOfferMenu/Table/MissOut",
        // In front of an advert: the tired pack's skip and the special pack's miss-out, and the advert then plays.
        "/SkipItsTiredPopUpMenu/Table/SkipItsSkip",
        "/SkipItsPopUpMenu/Table/MissOut/SkipItsMissOut",
        // The supply drop's claim would play an advert: it is missed out of, and its bubble on the map never tapped.
        "/BubbleOfferMenu/Table/MissOut/BubbleMissOut",
        // The headshot event's queue is left as it stands, neither gold nor an advert spent on its skips; its prize
        // dialog is closed.
        "/HeadshotQueueMenu/Table/HeadshotQueueClose",
        "/HeadshotEventRewardDialogMenu/Table/HeadshotRewardDialogContinue",
        // The blacklist rifle's tier dialog is read and closed.
        "/BlacklistEventRewardDialogMenu/Table/BlacklistRewardDialogContinue",
        // An explanation is read to its end: its footer's continue stands once every card has grown in.
        "/ExplanationMenu/Footer/ExplanationContinue",
    };
    return names;
}

bool MenuOpen(const CJson& state, const std::string& menu)
{
    const CJson& menus = state.At("menus");
    for (std::size_t i = 0; i < menus.Size(); ++i)
    {
        if (menus.At(i).AsString() == menu)
        {
            return true;
        }
    }
    return false;
}

std::optional<ServerData::EValueEntity> ParseEntity(const std::string& text)
{
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    {
        return static_cast<ServerData::EValueEntity>(std::stoi(text));
    }
    return Platform::EnumParse<ServerData::EValueEntity>(text);
}

bool IsConsumable(ServerData::EValueEntity id)
{
    const int number = static_cast<int>(id);
    return number >= static_cast<int>(ServerData::EValueEntity::HardCurrency) && number < static_cast<int>(ServerData::EValueEntity::NoAds);
}

} // namespace

bool CDriver::ChooseRequiredPart()
{
    auto* handler = _probe->Find<Morvik::CPlayMissionHandler>();
    auto* panel = _probe->FindInScenes<Morvik::CWeaponPartsPanel>();
    if (!handler || handler->IsWeaponReady() || !panel || !panel->SelectedCard())
    {
        return false;
    }
    const auto remaining = panel->RemainingRequirements();
    if (remaining.empty() || std::find(remaining.begin(), remaining.end(), panel->SelectedCard()->Type()) != remaining.end())
    {
        return false;
    }
    auto* card = panel->PartsList().FindCard(remaining.front());
    return card && ClickControlAt(ObjectPath(card->Object()));
}

bool CDriver::PassDailyRewards(const CJson& state)
{
    if (!MenuOpen(state, "DailyRewardsMenu"))
    {
        _dailyClaimPressed = false;
        return false;
    }
    const auto press = [this](std::string_view tail)
    {
        for (const auto& element : _app->Ui().VisibleElements())
        {
            if (element.Kind == Platform::SUiElementInfo::EKind::Button && element.Enabled && element.Path.ends_with(tail) &&
                TouchReaches(element))
            {
                Click(Platform::vec2(element.Rect.x + element.Rect.z / 2, element.Rect.y + element.Rect.w / 2));
                RunFrames(60);
                return true;
            }
        }
        return false;
    };
    // A player takes the gift that waits, once (offline the game only says that it needs the server), and closes the
    // calendar; the cards and the button appear in turn, so the button may not take a touch yet.
    auto* user = _probe->Find<Morvik::CUser>();
    const auto waiting = user ? user->DailyRewards().GetNextUnclaimedReward() : nullptr;
    if (!_dailyClaimPressed && waiting && press("/DailyRewardsMenu/Table/Footer/Claim"))
    {
        _dailyClaimPressed = true;
        Platform::LogInfo("advance: claimed the daily gift of {}{}", Platform::EnumName(waiting->Day()),
                          waiting->IsClaimed() ? "" : ", which the game did not book (offline)");
        // The rifle of a day flies to the armory tab before the calendar is closed.
        RunFrames(90);
        return true;
    }
    if (press("/DailyRewardsMenu/Table/Close"))
    {
        Platform::LogInfo("advance: closed the daily-rewards calendar");
        return true;
    }
    return false;
}

bool CDriver::PassChestRoom(const CJson& state)
{
    // Over the room, the claim-prize screen is taken by the button list: its prize is free.
    if (!MenuOpen(state, "ChestRoomMenu") || MenuOpen(state, "ClaimPrizeMenu"))
    {
        return false;
    }
    auto* room = _probe->FindInScenes<Morvik::CChestRoomMenu>();
    const auto* visit = room ? room->Session() : nullptr;
    if (!visit || room->State() != OrvaneEngine::EMenuState::Opened)
    {
        return false;
    }
    // A player opens a chest with every key held and, once they run out, misses out on the advert's keys.
    if (visit->HasKeys() && !visit->IsAllChestsOpened())
    {
        const auto& chests = room->ChestsManager().Chests();
        for (std::size_t i = 0; i < chests.size(); ++i)
        {
            if (chests[i] && !chests[i]->IsUnlocked() && ClickControlAt(ObjectPath(chests[i]->Object())))
            {
                Platform::LogInfo("advance: opened chest {} of the chest room, {} keys left", i + 1, visit->AvailableKeys());
                return true;
            }
        }
        return false;
    }
    if (room->FooterManager().CurrentPhase() == Morvik::EChestRoomFooterPhase::AdOffer &&
        ClickControlAt(ObjectPath(room->Object()) + "/Footer/AdOffer/MissOut"))
    {
        Platform::LogInfo("advance: out of keys, missed out on the chest room's advert keys");
        return true;
    }
    if (room->FooterManager().CurrentPhase() == Morvik::EChestRoomFooterPhase::Final &&
        ClickControlAt(ObjectPath(room->Object()) + "/Footer/Final/Continue"))
    {
        Platform::LogInfo("advance: every chest open, left the chest room");
        return true;
    }
    return false;
}

std::string CDriver::UpgradeInView(const Morvik::CNotEnoughCurrencyMenu* shortage) const
{
    std::string said;
    auto* panel = _probe->FindInScenes<Morvik::CWeaponPartsPanel>();
    if (const auto* card = panel ? panel->SelectedCard() : nullptr; card && card->Object().ActiveInHierarchy())
    {
        said = Platform::Format(" ({0} at level {1} of {2}", Platform::EnumName(card->Type()), card->Level(), card->MaxLevel());
        said += shortage ? Platform::Format(", short of {0} cash)", shortage->MissingCurrency()->Count()) : std::string(")");
    }
    return said;
}

bool CDriver::BuyRequiredUpgrade()
{
    auto* handler = _probe->Find<Morvik::CPlayMissionHandler>();
    if (!handler || handler->IsWeaponReady())
    {
        return false;
    }
    // The dialog that says the rifle is not ready leads to the armory through its own button. Short of cash for the
    // upgrade, a player takes a mission's pay for an advert while adverts play, or else tops up the missing amount
    // with gold while the gold lasts, or else goes to earn it in a mission of the map (the chapter's defend mission)
    // and comes back.
    auto* menus = _probe->Find<OrvaneEngine::IMenuManager>();
    auto* shortage = menus && menus->IsMenuActive(static_cast<std::int32_t>(Morvik::EMenuId::NotEnoughCurrency))
                         ? _probe->FindInScenes<Morvik::CNotEnoughCurrencyMenu>()
                         : nullptr;
    const bool adsPlay = _probe->AdsRefused() == _adsRefusedAtStart;
    // The menu's price is set when it opens.
    const bool goldSuffices = shortage && shortage->GetPrice()->Count() <= static_cast<int>(State().At("hard").AsInt());
    for (const char* wanted : {"/WeaponMissionNeededDialog/Panel/Buttons/GoToSlot/GoTo", "/NotEnoughCurrencyMenu/Card/Ads",
                               "/NotEnoughCurrencyMenu/Card/Buy", "/NotEnoughCurrencyMenu/Card/Mission", "/UpgradeSlot/UpgradeButton"})
    {
        const std::string_view path(wanted);
        if ((path.ends_with("/Ads") && !adsPlay) || (path.ends_with("/Buy") && !goldSuffices) ||
            (path.ends_with("/Mission") && (adsPlay || goldSuffices)))
        {
            continue;
        }
        for (const auto& element : _app->Ui().VisibleElements())
        {
            if (element.Kind == Platform::SUiElementInfo::EKind::Button && element.Enabled && element.Path.ends_with(wanted) &&
                TouchReaches(element))
            {
                Platform::LogInfo("advance: the rifle is not ready, pressed {}{}", element.Path, UpgradeInView(shortage));
                Click(Platform::vec2(element.Rect.x + element.Rect.z / 2, element.Rect.y + element.Rect.w / 2));
                RunFrames(60);
                return true;
            }
        }
    }
    return false;
}

bool CDriver::PressOnScreen(std::string_view pathEnd)
{
    for (const auto& element : _app->Ui().VisibleElements())
    {
        if (element.Kind == Platform::SUiElementInfo::EKind::Button && element.Enabled && element.Path.ends_with(pathEnd) &&
            TouchReaches(element))
        {
            Click(Platform::vec2(element.Rect.x + element.Rect.z / 2, element.Rect.y + element.Rect.w / 2));
            return true;
        }
    }
    return false;
}

bool CDriver::PassAdvert()
{
    // An advert covers the screen that asked for it (the lucky wheel's boosted spin, a pack's skip-it), whose own
    // steps below would otherwise keep pressing what the advert hides. It plays to its end and is then continued.
    const auto* advert = _probe->FindInScenes<Morvik::CUiAdPlaceholderScreen>();
    if (!advert || !advert->IsShown())
    {
        return false;
    }
    if (PressOnScreen("/AdContinue"))
    {
        Platform::LogInfo("advance: the advert played to its end, continued");
    }
    RunFrames(30);
    return true;
}

bool CDriver::PassLuckyWheel()
{
    auto* menus = _probe->Find<OrvaneEngine::IMenuManager>();
    if (!menus || !menus->IsMenuActive(static_cast<std::int32_t>(Morvik::EMenuId::LuckyWheelMenu)))
    {
        return false;
    }
    // The wheel takes what is free: every free spin, hurried along by its skip button; a boosted spin or a claim
    // that costs an advert or gold is missed out of, which starts the mission. Meanwhile it turns, books and switches
    // wheels by itself.
    const auto* wheel = _probe->FindInScenes<Morvik::CLuckyWheelMenu>();
    const bool waiting = wheel && wheel->State() == OrvaneEngine::EMenuState::Opened && !wheel->IsWheelSpinning();
    const int spins = wheel ? wheel->CountSpins() : 0;
    if (waiting && PressOnScreen("/LuckyWheelMenu/Content/Footer/Free/Pulse/Spin"))
    {
        Platform::LogInfo("advance: the lucky wheel's {} spin is free, spun it", spins == 0 ? "normal" : "boosted");
    }
    else if (wheel && wheel->Rotator().IsProcessing() && PressOnScreen("/LuckyWheelMenu/Content/Skip"))
    {
        Platform::LogInfo("advance: hurried the lucky wheel with its skip button");
    }
    else if (PressOnScreen("/LuckyWheelMenu/Content/Footer/Premium/Miss"))
    {
        Platform::LogInfo("advance: the lucky wheel's boosted prize costs an advert or gold, missed out");
    }
    RunFrames(30);
    return true;
}

bool CDriver::PassTryOfferGun()
{
    auto* menus = _probe->Find<OrvaneEngine::IMenuManager>();
    if (!menus || !menus->IsMenuActive(static_cast<std::int32_t>(Morvik::EMenuId::TryOfferGunMenu)))
    {
        return false;
    }
    // The campaign keeps the player's own rifle: the offered one is missed out of, which starts the mission. Under the
    // remote button layout that holds the miss-out back, it waits for its label.
    const auto* menu = _probe->FindInScenes<Morvik::CTryOfferGunMenu>();
    const auto* offered = menu ? menu->TargetWeapon() : nullptr;
    if (menu && menu->State() == OrvaneEngine::EMenuState::Opened && PressOnScreen("/TryOfferGunMenu/Table/MissOut"))
    {
        Platform::LogInfo("advance: missed out of trying the offered {}, the mission plays with the player's own rifle",
                          offered ? Platform::EnumName(offered->Id()) : std::string("rifle"));
    }
    RunFrames(30);
    return true;
}

std::optional<std::string> CDriver::PressNextButton()
{
    const auto elements = _app->Ui().VisibleElements();
    for (const auto& wanted : AdvanceButtons())
    {
        for (const auto& element : elements)
        {
            const bool named = wanted.find('/') == std::string::npos ? element.Name == wanted : element.Path.ends_with(wanted);
            if (element.Kind == Platform::SUiElementInfo::EKind::Button && element.Enabled && named && TouchReaches(element))
            {
                const Platform::vec2 at(element.Rect.x + element.Rect.z / 2, element.Rect.y + element.Rect.w / 2);
                if (element.Path.find("ClaimPrizeMenu/") != std::string::npos)
                {
                    // A prize shown is always free to take.
                    Platform::LogInfo("advance: claims the prize on the claim-prize menu");
                }
                if (element.Path.ends_with("/WeaponOfferClose") || element.Path.ends_with("/BankBundleMissOut"))
                {
                    Platform::LogInfo("advance: buys nothing from the offer pop-up, closed it ({})", element.Path);
                }
                if (element.Path.ends_with("/SkipItsSkip") || element.Path.ends_with("/SkipItsMissOut"))
                {
                    Platform::LogInfo("advance: buys no skip-its pack and lets the advert play ({})", element.Path);
                }
                if (element.Path.ends_with("/ContractsMenu/Board/Close"))
                {
                    Platform::LogInfo("advance: closed the contracts menu");
                }
                if (element.Path.ends_with("/LiveEventExclusiveRewardMenu/Table/Action/ExclusiveRewardGot"))
                {
                    Platform::LogInfo("advance: closed the live event's exclusive-reward pop-up");
                }
                if (element.Path.ends_with("/BlacklistEventMenu/Header/BlacklistEventClose"))
                {
                    Platform::LogInfo("advance: closed the blacklist event's screen");
                }
                if (element.Path.ends_with("/HeadshotEvent2Menu/Header/HeadshotEvent2Close"))
                {
                    Platform::LogInfo("advance: closed the headshot event's screen");
                }
                if (element.Path.find("BubbleOfferMenu/") != std::string::npos)
                {
                    Platform::LogInfo("advance: misses out of the supply drop");
                }
                if (element.Path.ends_with("/HeadshotQueueClose"))
                {
                    Platform::LogInfo("advance: leaves the headshot event's queue without skipping it");
                }
                if (element.Path.ends_with("/HeadshotRewardDialogContinue"))
                {
                    Platform::LogInfo("advance: closes the headshot event's prize dialog");
                }
                if (element.Path.ends_with("/ExplanationContinue"))
                {
                    Platform::LogInfo("advance: closes the explanation menu");
                }
                if (element.Path.find("/PopUpOfferMenu/") != std::string::npos)
                {
                    // Nothing is ever paid for: the server's offer is missed out of.
                    Platform::LogInfo("advance: missed out of the pop-up offer");
                }
                if (element.Path.find("/HeadshotEventMenu/") != std::string::npos)
                {
                    // The first headshot layout's buttons all close it; once the event has ended its claim leads to
                    // the claim-prize menu, where the prize is taken.
                    Platform::LogInfo("advance: closes the headshot event menu ({})", element.Name);
                }
                Pointer(Platform::SWindowEvent::EKind::PointerDown, at);
                RunFrames(2);
                Pointer(Platform::SWindowEvent::EKind::PointerUp, at);
                RunFrames(30);
                return element.Name;
            }
        }
    }
    return std::nullopt;
}

CJson CDriver::Advance(int count)
{
    const auto won = [this] { return static_cast<int>(State().At("missionsWon").AsInt()); };
    // The player's save is read during the boot: missions counted before it is are not the player's.
    for (int frames = 0; State().At("mode").AsString() == "Boot" && frames < static_cast<int>(120 / FrameSeconds); frames += 30)
    {
        RunFrames(30);
    }
    const int goal = won() + count;
    // Two minutes of the game's time in which nothing on screen changes is no progress; so is a game that keeps
    // logging errors as it is pressed on (a play button that fails each time).
    const int patience = static_cast<int>(120 / FrameSeconds);
    constexpr int errorPatience = 5;
    const int errorsBefore = Platform::CLog::ErrorCount();
    _adsRefusedAtStart = _probe->AdsRefused();
    constexpr int maxRetries = 3;
    int losses = 0;
    int replaysPressed = 0;
    int idleFrames = 0;
    std::string last;
    // In a mission the state changes every frame (the enemies move), so progress there is a kill or the end.
    int missionIdleFrames = 0;
    auto missionTargets = _probe->TargetCount();
    int missionsEnded = _probe->MissionsEnded();
    std::string playing;
    int playStart = _frames;
    int missionsStarted = -1;
    std::optional<int> skipShownSince;
    while (true)
    {
        CJson state = State();
        if (_probe->InMission() && _probe->MissionsStarted() != missionsStarted)
        {
            missionsStarted = _probe->MissionsStarted();
            replaysPressed = 0;
            _missesInARow = 0;
            _lastAimOnTarget = false;
            _aimsShortInARow = 0;
            _lastTrackedId.reset();
            const CJson& mission = state.At("mission");
            playing = mission.At("id").AsString() + " " + mission.At("variant").AsString();
            playStart = _frames;
        }
        if (_probe->MissionsEnded() != missionsEnded)
        {
            missionsEnded = _probe->MissionsEnded();
            Platform::LogInfo("advance: {} ended in {} after {:.0f} s of play", playing, _probe->LastResult(),
                              static_cast<float>(_frames - playStart) * FrameSeconds);
            playing.clear();
            // A mission lost again and again is no progress: the same one is tried again a few times, as a player would.
            losses = _probe->LastResult() == "Failed" ? losses + 1 : 0;
            if (losses > maxRetries)
            {
                CJson answer = Fail(Platform::Format("advance: a mission was lost {0} times in a row", losses));
                answer.Set("state", State());
                return answer;
            }
        }
        const bool onMainMenu = state.At("mode").AsString() == "MainMenu" && state.At("menus").Size() == 0;
        // The map is the main menu's tab with the play button.
        const bool onMap = onMainMenu && FindButton("Play").has_value();
        // Ended only once the player could press play (a touch during the map's tutorial scroll does nothing) and the
        // main menu's start-up pop-ups have opened and been closed: one still queued would open over the map.
        const bool done = state.At("missionsWon").AsInt() >= goal && onMap && PlayTakesATouch();
        if (done && _probe->StartupSettled())
        {
            break;
        }
        const int before = _frames;
        if (done)
        {
            // The missions are won: the map waits for the next pop-up, which is closed once it opens.
            RunFrames(30);
        }
        else if (PassAdvert())
        {
            // An advert played, or was continued at its end.
        }
        else if (PassDailyRewards(state))
        {
            // Today's gift was claimed, or the calendar closed.
        }
        else if (PassChestRoom(state))
        {
            // A chest was opened with a key, or the room was left.
        }
        else if (FollowTutorial() || ChooseRequiredPart() || FollowTutorialHand())
        {
            // Clicked on through a tutorial's line or hint, or pressed what its hand points at.
        }
        else if (PassLuckyWheel())
        {
            // The lucky wheel stood between the player and the mission.
        }
        else if (PassTryOfferGun())
        {
            // The offered rifle's try stood between the player and the mission.
        }
        else if (BuyRequiredUpgrade())
        {
            // The rifle needed a better part for the mission, and the armory was opened on it.
        }
        else if (state.At("energy").AsInt() <= 0 && (onMap || MenuOpen(state, "NotEnoughEnergy")))
        {
            // Energy refills with time; a player would come back later, to the map or to another try at a mission.
            Platform::LogInfo("advance: out of energy, the clock moves on 30 minutes");
            Platform::CDeviceClock::Advance(std::chrono::minutes(30));
            RunFrames(30);
        }
        else if (auto pressed = PressNextButton())
        {
            // Pressed: the screen moves on by itself. Another try that never starts the mission moves nothing on.
            if (*pressed == "Replay" && ++replaysPressed > maxRetries)
            {
                CJson answer = Fail(Platform::Format("advance: another try was pressed {0} times and no mission started", replaysPressed));
                answer.Set("ui", Ui());
                answer.Set("state", State());
                return answer;
            }
        }
        else if (onMainMenu && !onMap && PressMapTab())
        {
            // Left on another tab of the main menu (the armory after a new rifle came), a player goes back to the map.
        }
        else if (_probe->InMission() && (_probe->TakesInput() || TutorialLetsTheViewAim()))
        {
            // The mission is played as autoplay plays it.
            PlayStep(skipShownSince);
        }
        else
        {
            RunFrames(30);
        }
        idleFrames += _frames - before;
        std::string now = State().Dump();
        if (now != last)
        {
            last = std::move(now);
            idleFrames = 0;
        }
        if (const auto targets = _probe->TargetCount(); _probe->InMission() && targets == missionTargets)
        {
            missionIdleFrames += _frames - before;
        }
        else
        {
            missionTargets = targets;
            missionIdleFrames = 0;
        }
        const bool failing = Platform::CLog::ErrorCount() - errorsBefore >= errorPatience;
        if (missionIdleFrames > patience)
        {
            // Stuck after the last mission ended (its name already cleared), the mission is named from the state.
            const CJson state = State();
            const CJson* mission = state.Find("mission");
            const std::string name = !playing.empty() || mission == nullptr || !mission->IsObject()
                                         ? playing
                                         : mission->At("id").AsString() + " " + mission->At("variant").AsString();
            CJson answer = Fail(Platform::Format("advance: no kill for two minutes in {0}", name));
            answer.Set("ui", Ui());
            answer.Set("state", State());
            return answer;
        }
        if (idleFrames > patience || failing)
        {
            CJson answer = Fail(Platform::Format(failing ? "advance: the game keeps logging errors after {0} of {1} missions"
                                                         : "advance: no progress for two minutes after {0} of {1} missions",
                                                 won() - (goal - count), count));
            answer.Set("ui", Ui());
            answer.Set("state", State());
            return answer;
        }
    }
    CJson answer = CJson::MakeObject();
    answer.Set("ok", true);
    answer.Set("missionsWon", won());
    return answer;
}

CJson CDriver::Skip(int count)
{
    auto* user = _probe->Find<Morvik::CUser>();
    if (!user)
    {
        return Fail("skip: the player is not loaded yet");
    }
    // Booked as a save from further on would have them: won, without their rewards, and saved when the game quits.
    auto& campaign = user->PlayModes().GetCampaign();
    const auto* weapons = _probe->Find<ServerData::CWeaponsConfigBase>();
    const ServerData::CWeaponUpgradesPriceManager prices;
    bool askedForUpgrade = false;
    const auto* headshotEvent = _probe->Find<Morvik::CHeadshotManiaEventHandler>();
    // Whether the headshot event had come before the last mission booked: the player then saw it on the map.
    bool headshotEventBeforeLast = false;
    for (int i = 0; i < count; ++i)
    {
        headshotEventBeforeLast = headshotEvent && headshotEvent->IsMissionRequirementReached();
        const auto mission = campaign.GetNextCampaignMission();
        if (!mission)
        {
            return Fail("skip: no campaign mission is left to skip");
        }
        if (weapons)
        {
            for (const auto& [part, upgrades] : mission->GetRequiredWeaponUpgrades(weapons->Tiers(), prices))
            {
                askedForUpgrade = askedForUpgrade || upgrades > 0;
            }
        }
        campaign.CompleteMission(mission->GetServerConfig().ParentChapter().ChapterId(), mission->Type(), mission->Index());
    }
    // A player who won those missions was taught on the way: the first mission's tutorial and the map's play button
    // before the first campaign mission, the upgrade at the first mission that asked for a better part, and the
    // headshot event on the map after the tenth, once a mission has been won since. Left unfinished, the upgrade's
    // tutorial would start at the next dialog asking for an upgrade, long after the player had upgraded on the way.
    using ServerData::ETutorialType;
    auto& tutorials = user->Progress().Tutorial();
    for (const auto& [type, taught] :
         {std::pair{ETutorialType::TutorialMission, count > 0}, std::pair{ETutorialType::MainMenuPlayMission, count > 0},
          std::pair{ETutorialType::WeaponUpgrade, askedForUpgrade}, std::pair{ETutorialType::HeadshotEvent, headshotEventBeforeLast}})
    {
        if (taught && !tutorials.IsComplete(type))
        {
            tutorials.SetCompleted(type);
        }
    }
    RunFrames(1);
    // The screens shown were laid out for the missions before: the map would offer the old mission while the play
    // button checks the rifle against the new one. The game starts again, as a player who comes back with that save.
    auto* restart = _probe->Find<OrvaneEngine::IRestartGameHandler>();
    if (!restart)
    {
        return Fail("skip: no restart handler");
    }
    restart->RestartGame(nullptr);
    for (int frame = 0; frame < static_cast<int>(120 / FrameSeconds); ++frame)
    {
        RunFrames(1);
        if (_probe->Mode() != "Boot" && _probe->TakesInput())
        {
            break;
        }
    }
    CJson answer = CJson::MakeObject();
    answer.Set("ok", true);
    answer.Set("missionsWon", State().At("missionsWon"));
    return answer;
}

CJson CDriver::Grant(const std::string& entityName, int count)
{
    using ServerData::EEntityModificationSource;
    auto id = ParseEntity(entityName);
    if (!id || *id == ServerData::EValueEntity::None)
    {
        return Fail("grant: no value entity named " + entityName);
    }
    auto* bus = _probe->Find<OrvaneEngine::CRootEventBus>();
    auto* user = _probe->Find<Morvik::CUser>();
    if (!bus || !user)
    {
        return Fail("grant: the player is not loaded yet");
    }
    const bool consumable = IsConsumable(*id);
    std::shared_ptr<ServerData::IValueEntity> entity;
    if (consumable)
    {
        // Taking away stops at nothing left: the player model books whatever spend it is sent.
        const int owned = user->OwnedValueEntities().GetConsumable(*id)->Count();
        if (count < 0)
        {
            count = -std::min(-count, std::max(owned, 0));
        }
        entity = ServerData::CConsumableValueEntity::CreateNew(*id, std::abs(count));
    }
    else
    {
        entity = ServerData::CTagValueEntity::CreateNew(*id);
    }
    if (count > 0)
    {
        bus->Send(Morvik::CEntitiesGainedSignal(EEntityModificationSource::Test, "driver", entity));
    }
    else if (count < 0)
    {
        bus->Send(Morvik::CEntitiesSpendSignal(EEntityModificationSource::Test, "driver", {entity}));
    }
    RunFrames(1);
    CJson answer = CJson::MakeObject();
    answer.Set("ok", true);
    answer.Set("entity", Platform::EnumName(*id));
    if (consumable)
    {
        answer.Set("owned", user->OwnedValueEntities().GetConsumable(*id)->Count());
    }
    else
    {
        answer.Set("owned", user->OwnedValueEntities().HaveEntity(*entity));
    }
    return answer;
}

} // namespace MorvikDrive
