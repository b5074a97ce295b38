/*
 * Sums up the local save and the server's save as two texts and passes the player's choice to the
 * signal's callback. Show fills the texts and adds the input lock, and the buttons wired in
 * Initialize lead to Answer, which closes the dialog and resolves the choice. _answered links
 * these steps: Show clears it, Answer sets it, and Hide asks for the dialog again while it is
 * still false.
 */
#include "game/ui/dialogs/account/UserMigrationDialogContent.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "engine/translation/ITranslation.h"
#include "data/records/features/GlobalVariablesDto.h"
#include "data/records/playmodes/CampaignChapterDto.h"
#include "data/records/playmodes/CampaignDto.h"
#include "data/records/playmodes/MissionDto.h"
#include "data/records/playmodes/PlayModesDto.h"
#include "data/records/user/IUserData.h"
#include "data/records/user/UserDto.h"
#include "data/records/user/UserInfoDto.h"
#include "data/records/weapons/WeaponDto.h"
#include "data/records/weapons/WeaponsDto.h"
#include "data/values/EGlobalVariable.h"
#include "game/input/InputLock.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/info/UserInfo.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/sync/connection/MigrationHandler.h"

#include <chrono>

namespace Morvik
{

using namespace Platform;

namespace MigrationDetail
{

/// The creation time as the date and time it was in UTC.
std::string DateTimeText(std::int64_t secondsSince1970)
{
    using namespace std::chrono;
    // Works in UTC throughout, with no time zone applied. For 90061 seconds the day is 2 January
    // 1970 and 3661 seconds are left, so the text is "02/01/1970 01:01:01", day first. Using floor
    // keeps the time of day from going negative for moments before 1970.
    const sys_seconds time{seconds(secondsSince1970)};
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    auto two = [](long long value) { return FormatNumber(static_cast<double>(value), "D2"); };
    return Format("{0}/{1}/{2} {3}:{4}:{5}", two(static_cast<unsigned>(date.day())), two(static_cast<unsigned>(date.month())),
                  static_cast<int>(date.year()), two(clock.hours().count()), two(clock.minutes().count()), two(clock.seconds().count()));
}

int CompletedCount(const ServerData::CViewArray<ServerData::IMissionData>& missions)
{
    int count = 0;
    for (const auto& mission : missions)
    {
        count += mission.Complete() ? 1 : 0;
    }
    return count;
}

// Gives 0 both when the save has no global variables and when this one is not among them, so
// RemoteSummary then adds no missions for past cycles. The first match wins.
int NewGamePlusCycle(const ServerData::IUserData& remote)
{
    const auto* variables = remote.GlobalVariablesData();
    if (!variables)
    {
        return 0;
    }
    for (const auto& variable : variables->GlobalVariableData())
    {
        if (variable.Id() == ServerData::EGlobalVariable::NewGamePlusCycle)
        {
            return variable.IntValue();
        }
    }
    return 0;
}

} // namespace MigrationDetail

std::string SSaveSummary::Text() const
{
    return Format("Created: {0}", MigrationDetail::DateTimeText(CreatedAtSec)) + Format("\nCompleted Missions: {0}", CompletedMissions) +
           Format("\nWeapon Upgrades: {0}", WeaponUpgrades);
}

// Both are defined where CInputLock is complete, as the unique_ptr member needs that to destroy
// it.
CUserMigrationDialogContent::CUserMigrationDialogContent() = default;
CUserMigrationDialogContent::~CUserMigrationDialogContent() = default;

void CUserMigrationDialogContent::Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider,
                                         OrvaneEngine::ITranslation& translation, OrvaneEngine::CEventSystem& eventSystem, CUser& user)
{
    CBaseDialogContentCore::Inject(eventBus, ctsProvider, translation);
    _eventSystem = &eventSystem;
    _user = &user;
}

void CUserMigrationDialogContent::Initialize()
{
    // The list names what stays touchable under the lock: the two save buttons and, if the layout
    // has one, the close button. It is filled before the lock takes it over.
    auto allowed = std::make_shared<CInputLock::CAllowedObjects>();
    allowed->emplace_back(_localUserBtn->Object());
    allowed->emplace_back(_remoteUSerBtn->Object());
    if (auto* close = CloseButton())
    {
        allowed->emplace_back(close->Object());
    }
    _inputLock = std::make_unique<CInputLock>("UserMigrationDialog", EInputLockLayer::FullscreenOverlay, std::move(allowed), true);
    CBaseDialogContentCore::Initialize();
    _localUserBtn->SetAction([this] { Answer(EUserMigrationResult::UseLocal); });
    _remoteUSerBtn->SetAction([this] { Answer(EUserMigrationResult::UseRemote); });
    if (auto* close = CloseButton())
    {
        // Closing counts as an answer too: the waiting side gets Cancel, and Hide does not bring
        // the dialog back.
        close->SetAction([this] { Answer(EUserMigrationResult::Cancel); });
    }
}

void CUserMigrationDialogContent::Show(std::shared_ptr<const IDialogSignal> signal)
{
    // Cleared for each showing; a leftover true from the last answer would stop Hide from asking
    // for the dialog again.
    _answered = false;
    CBaseDialogContentCore::Show(std::move(signal));
    if (!HasSignal())
    {
        return;
    }
    const auto& migration = SignalReaction();
    _localUserText->SetValue(LocalSummary().Text());
    // The server's save is read for its number of finished cycles, so the local campaign supplies
    // how many missions one cycle holds.
    const int perCycle = _user->PlayModes().GetCampaign().GetTotalCampaignMissionsPerCycle();
    // With no remote save in the signal, that side is left blank.
    _remoteUserText->SetValue(migration.RemoteUser ? RemoteSummary(*migration.RemoteUser, perCycle).Text() : std::string());
    SetHeaderTitle(Translation().GetText("Dialog.Migration.Title"));
    _useLocalText->SetValue(ButtonLabel("Dialog.Migration.UseLocal"));
    _useRemoteText->SetValue(ButtonLabel("Dialog.Migration.UseRemote"));
    // When this is false, the two saves are the only answers on offer.
    SetActiveCloseButton(migration.CanCancel);
    _eventSystem->AddInputLocker(*_inputLock);
}

void CUserMigrationDialogContent::Hide()
{
    // However the dialog closed, the lock goes with it; without an answer it comes back once the dialog menu is
    // free, because the connection or the sign-in waits on it.
    if (_inputLock)
    {
        _eventSystem->RemoveInputLocker(*_inputLock);
    }
    if (!_answered)
    {
        ShowAgainWhenFree();
    }
    CBaseDialogContentCore::Hide();
}

// Removes the lock here as well as in Hide, so input is already free when Answer goes on to run
// the callback.
void CUserMigrationDialogContent::CloseDialog()
{
    CBaseDialogContentCore::CloseDialog();
    _eventSystem->RemoveInputLocker(*_inputLock);
}

void CUserMigrationDialogContent::Answer(EUserMigrationResult result)
{
    // Has to come before CloseDialog: Hide reads the flag and would otherwise ask for a dialog
    // that has just been answered.
    _answered = true;
    CloseDialog();
    const auto& resolve = SignalReaction().ResolveAction;
    if (resolve)
    {
        resolve(result);
    }
    // Only keeping the local save closes these two menus; the other results leave them as they
    // are.
    if (result == EUserMigrationResult::UseLocal)
    {
        EventBus().Send(CCloseMenuSignal(EMenuId::ChooseSaveAuth));
        EventBus().Send(CCloseMenuSignal(EMenuId::SaveProgressMenu));
    }
}

// The player's own models give these totals ready-made, whereas RemoteSummary has to add them up
// from the server's records.
SSaveSummary CUserMigrationDialogContent::LocalSummary() const
{
    return {.CreatedAtSec = _user->Info().SaveCreatedAtSec(),
            .CompletedMissions = _user->PlayModes().GetCampaign().GetCumulativeCompletedMissions(),
            .WeaponUpgrades = _user->Weapons().GetWeaponsUpgradeSum()};
}

// Each part of the server's save may be missing and then leaves its field at 0. A save without
// user info therefore shows its creation time as 01/01/1970 00:00:00.
SSaveSummary CUserMigrationDialogContent::RemoteSummary(const ServerData::IUserData& remote, int campaignMissionsPerCycle)
{
    SSaveSummary summary;
    if (const auto* info = remote.UserInfoData())
    {
        summary.CreatedAtSec = info->SaveCreatedAtSec();
    }
    if (const auto* playModes = remote.PlayModesData(); playModes && playModes->CampaignPlayMode())
    {
        // Normal and boss missions only, as the local count has them: the repeatable missions say nothing of how
        // far a save has come.
        for (const auto& chapter : playModes->CampaignPlayMode()->ChaptersData())
        {
            summary.CompletedMissions +=
                MigrationDetail::CompletedCount(chapter.NormalMissionData()) + MigrationDetail::CompletedCount(chapter.BossesMissionData());
        }
    }
    // Completed missions in the records stand for the current cycle, and earlier cycles are added
    // whole. With 12 completed, cycle 2 and 40 missions per cycle, the sum is 12 + 2 * 40 = 92.
    summary.CompletedMissions += MigrationDetail::NewGamePlusCycle(remote) * campaignMissionsPerCycle;
    if (const auto* weapons = remote.WeaponsData())
    {
        for (const auto& weapon : weapons->Weapons())
        {
            for (const auto& part : weapon.Parts())
            {
                // A part at level 1 counts as not upgraded. Parts at levels 1, 3 and 4 add 0 + 2 +
                // 3 = 5.
                summary.WeaponUpgrades += part.Level() - 1;
            }
        }
    }
    return summary;
}

REGISTER_COMPONENT(CUserMigrationDialogContent);

} // namespace Morvik
