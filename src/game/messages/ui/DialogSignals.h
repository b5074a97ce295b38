/*
 * Defines the requests that put a dialog on screen and the notices sent around its closing. A
 * sender fills in a request struct and posts it on the event bus; VisualDialogType tells the
 * receiver, which sees only an IDialogSignal, which content and which struct it has. Requests can
 * wait in a queue, so whatever a signal points to or its actions capture has to stay valid until
 * the dialog is done. Answers come back through the std::function members, not as a return value.
 * The closing notices derive from the plain bus signal, so they are not dialog requests
 * themselves.
 */
#pragma once

#include "platform/core/text/EnumNames.h"
#include "engine/events/EventBusSignal.h"
#include "data/features/perks/PerkId.h"
#include "data/weapons/EWeaponPartType.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ServerData
{
enum class EBadGameVersionResponse : int;
// The structs below hold these types only through pointers, so forward declarations are enough and
// the header does not pull in their definitions.
class CCampaignChapterConfig;
class CMissionConfig;
class CUserDto;
class IValueEntity;
} // namespace ServerData

namespace Morvik
{

class IOffer;
enum class EErrorCode : int;
enum class EUserMigrationResult : int;

/// Which dialog content a dialog signal asks for. The numbers are stable.
enum class EVisualDialogType : int
{
    // No signal struct below is built on this value; each of the other values has exactly one.
    None = 0,
    ServerError = 1,
    NoInternetConnection = 2,
    ConfirmPurchase = 3,
    WeaponMissionReady = 4,
    WeaponMissionNeeded = 5,
    SendUsFeedback = 6,
    BundleDownloadFailed = 7,
    UserMigration = 8,
    RecommendedUpgrade = 9,
    EnergyRunningLow = 10,
    BadGameVersion = 11,
    AccountDeletion = 12,
    AttPrePrompt = 13,
    NewGamePlusWelcome = 14,
    CrossPromoEnlistmentBonus = 15,
    CrossPromoContractCompleted = 16,
    UnclaimedPurchase = 17,
    DisablePerk = 18,
};
// The names are listed by hand, so a new enumerator has to be added here too, and it needs a
// signal struct below before it can be asked for.
ENUM_NAMES(EVisualDialogType, None, ServerError, NoInternetConnection, ConfirmPurchase, WeaponMissionReady, WeaponMissionNeeded,
           SendUsFeedback, BundleDownloadFailed, UserMigration, RecommendedUpgrade, EnergyRunningLow, BadGameVersion, AccountDeletion,
           AttPrePrompt, NewGamePlusWelcome, CrossPromoEnlistmentBonus, CrossPromoContractCompleted, UnclaimedPurchase, DisablePerk)

/// A signal that asks the dialog handler to show a dialog; the handler queues it and shows one at a time.
struct IDialogSignal : OrvaneEngine::IEventBusSignal
{
    virtual EVisualDialogType VisualDialogType() const = 0;
};

/// The base of each dialog signal class, which fixes the content it shows.
template <EVisualDialogType Type>
struct CDialogSignalOf : IDialogSignal
{
    // The same value as VisualDialogType(), but usable at compile time and without an object, as
    // in CServerErrorDialogSignal::DialogType.
    static constexpr EVisualDialogType DialogType = Type;

    // Final and taken from the same template argument as DialogType, so a derived signal cannot
    // report another type. As long as each type has one struct, the answer tells which struct to
    // cast to.
    EVisualDialogType VisualDialogType() const final { return Type; }
};

/// A mission and the chapter it belongs to, both rows of the campaign table.
using SMissionPlayData = std::pair<const ServerData::CCampaignChapterConfig*, const ServerData::CMissionConfig*>;

// The actions inside dialog signals are how a dialog answers its sender: the content calls them when the
// player chooses. An empty action offers nothing.

struct CServerErrorDialogSignal final : CDialogSignalOf<EVisualDialogType::ServerError>
{
    explicit CServerErrorDialogSignal(EErrorCode errorCode) : ErrorCode(errorCode) {}

    EErrorCode ErrorCode;
};

struct CNoInternetConnectionDialogSignal final : CDialogSignalOf<EVisualDialogType::NoInternetConnection>
{
    // Leaves the other two actions empty and the close button off.
    explicit CNoInternetConnectionDialogSignal(std::function<void()> onRetryFailed) : OnRetryFailed(std::move(onRetryFailed)) {}
    // Here each choice is spelled out; an action that should not be offered is passed as an empty
    // function.
    CNoInternetConnectionDialogSignal(std::function<void()> onRetryFailed, std::function<void()> customRetryAction,
                                      std::function<void()> playOfflineAction, bool canShowCloseButton)
        : OnRetryFailed(std::move(onRetryFailed)),
          CustomRetryAction(std::move(customRetryAction)),
          PlayOfflineAction(std::move(playOfflineAction)),
          CanShowCloseButton(canShowCloseButton)
    {
    }

    // Calling an empty std::function throws std::bad_function_call, so each of these actions has
    // to be tested before it is called.
    std::function<void()> OnRetryFailed;
    std::function<void()> CustomRetryAction;
    std::function<void()> PlayOfflineAction;
    bool CanShowCloseButton = false;
};

struct CConfirmPurchaseDialogSignal final : CDialogSignalOf<EVisualDialogType::ConfirmPurchase>
{
    CConfirmPurchaseDialogSignal(std::shared_ptr<ServerData::IValueEntity> priceEntity, std::function<void()> onConfirm,
                                 std::function<void()> onCancel)
        : PriceEntity(std::move(priceEntity)), OnConfirm(std::move(onConfirm)), OnCancel(std::move(onCancel))
    {
    }

    // Shared ownership keeps the price alive while the request waits its turn, even when the
    // sender has let go of it.
    std::shared_ptr<ServerData::IValueEntity> PriceEntity;
    // Both actions run long after the constructor has returned, so locals of the sender must not
    // be captured by reference.
    std::function<void()> OnConfirm;
    std::function<void()> OnCancel;
};

struct CWeaponMissionReadyDialogSignal final : CDialogSignalOf<EVisualDialogType::WeaponMissionReady>
{
    explicit CWeaponMissionReadyDialogSignal(SMissionPlayData playData) : PlayData(playData) {}

    // Two raw pointers, chapter first and mission second. The signal does not own the rows, so
    // they have to stay in place until the dialog is done.
    SMissionPlayData PlayData;
};

struct CWeaponMissionNeededDialogSignal final : CDialogSignalOf<EVisualDialogType::WeaponMissionNeeded>
{
    // The requirements are taken over as given, neither sorted nor merged: the same part listed
    // with levels 3 and 5 stays two entries, and an empty list is accepted.
    CWeaponMissionNeededDialogSignal(std::vector<std::pair<ServerData::EWeaponPartType, int>> requirements, SMissionPlayData playData,
                                     bool canIgnoreRequirements, int weaponTier)
        : Requirements(std::move(requirements)), PlayData(playData), CanIgnoreRequirements(canIgnoreRequirements), WeaponTier(weaponTier)
    {
    }

    /// Each part with the level the mission requires.
    std::vector<std::pair<ServerData::EWeaponPartType, int>> Requirements;
    SMissionPlayData PlayData;
    bool CanIgnoreRequirements;
    int WeaponTier;
};

struct CSendUsFeedbackDialogSignal final : CDialogSignalOf<EVisualDialogType::SendUsFeedback>
{
};

struct CBundleDownloadFailedSignal final : CDialogSignalOf<EVisualDialogType::BundleDownloadFailed>
{
    // Explicit, so that a bare bool does not turn into a signal by itself.
    explicit CBundleDownloadFailedSignal(bool canClose) : CanClose(canClose) {}

    bool CanClose;
};

struct CUserMigrationDialogSignal final : CDialogSignalOf<EVisualDialogType::UserMigration>
{
    // The initialisers follow the order of the members and not of the parameters, because members
    // are initialised in the order they are declared.
    CUserMigrationDialogSignal(std::shared_ptr<ServerData::CUserDto> remoteUser, bool canCancel,
                               std::function<void(EUserMigrationResult)> resolveAction)
        : CanCancel(canCancel), RemoteUser(std::move(remoteUser)), ResolveAction(std::move(resolveAction))
    {
    }

    bool CanCancel;
    std::shared_ptr<ServerData::CUserDto> RemoteUser;
    // Unlike the plain actions above, this one hands a value back, so a single function receives
    // whichever result was reached.
    std::function<void(EUserMigrationResult)> ResolveAction;
};

struct CRecommendedUpgradeDialogSignal final : CDialogSignalOf<EVisualDialogType::RecommendedUpgrade>
{
    CRecommendedUpgradeDialogSignal(ServerData::EWeaponPartType recommendedPartType, std::function<void()> upgradeAction)
        : RecommendedPartType(recommendedPartType), UpgradeAction(std::move(upgradeAction))
    {
    }

    ServerData::EWeaponPartType RecommendedPartType;
    std::function<void()> UpgradeAction;
};

struct CEnergyRunningLowDialogSignal final : CDialogSignalOf<EVisualDialogType::EnergyRunningLow>
{
};

struct CBadGameVersionDialogSignal final : CDialogSignalOf<EVisualDialogType::BadGameVersion>
{
    CBadGameVersionDialogSignal(ServerData::EBadGameVersionResponse badGameVersionResponse, std::function<void()> onDialogClosed)
        : BadGameVersionResponse(badGameVersionResponse), OnDialogClosed(std::move(onDialogClosed))
    {
    }

    ServerData::EBadGameVersionResponse BadGameVersionResponse;
    // Gets no argument, so a sender that needs to know which response was shown has to capture it.
    std::function<void()> OnDialogClosed;
};

struct CAccountDeletionDialogSignal final : CDialogSignalOf<EVisualDialogType::AccountDeletion>
{
};

/// The explanation shown before the platform's tracking-consent prompt.
struct CAttPrePromptDialogSignal final : CDialogSignalOf<EVisualDialogType::AttPrePrompt>
{
};

struct CNewGamePlusWelcomeDialogSignal final : CDialogSignalOf<EVisualDialogType::NewGamePlusWelcome>
{
};

struct CCrossPromoEnlistmentBonusDialogSignal final : CDialogSignalOf<EVisualDialogType::CrossPromoEnlistmentBonus>
{
    CCrossPromoEnlistmentBonusDialogSignal(std::shared_ptr<ServerData::IValueEntity> reward, std::string sourceGameId)
        : Reward(std::move(reward)), SourceGameId(std::move(sourceGameId))
    {
    }

    std::shared_ptr<ServerData::IValueEntity> Reward;
    std::string SourceGameId;
};

struct CCrossPromoContractCompletedDialogSignal final : CDialogSignalOf<EVisualDialogType::CrossPromoContractCompleted>
{
    // Both parameters are strings, so swapped arguments still compile. The game id comes first
    // here, but last in the enlistment bonus signal.
    CCrossPromoContractCompletedDialogSignal(std::string sourceGameId, std::string contractId)
        : SourceGameId(std::move(sourceGameId)), ContractId(std::move(contractId))
    {
    }

    std::string SourceGameId;
    std::string ContractId;
};

struct CUnclaimedPurchaseDialogSignal final : CDialogSignalOf<EVisualDialogType::UnclaimedPurchase>
{
    CUnclaimedPurchaseDialogSignal(std::string purchaseId, std::shared_ptr<IOffer> offer)
        : PurchaseId(std::move(purchaseId)), Offer(std::move(offer))
    {
    }

    std::string PurchaseId;
    // Shared, so the offer lives at least as long as the signal does; a null offer is stored
    // without complaint.
    std::shared_ptr<IOffer> Offer;
};

struct CDisablePerkDialogSignal final : CDialogSignalOf<EVisualDialogType::DisablePerk>
{
    explicit CDisablePerkDialogSignal(ServerData::EPerkId perkId) : PerkId(perkId) {}

    ServerData::EPerkId PerkId;
};

/// The dialog menu closed after showing that type.
struct CDialogMenuClosedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CDialogMenuClosedSignal(EVisualDialogType dialogType) : DialogType(dialogType) {}

    // A field of each object, unlike the static DialogType of the request structs, because this
    // one class reports the closing of different dialog types.
    EVisualDialogType DialogType;
};

/// A dialog whose sender waits on its answer was closed without one, when a dialog that opens at once took its
/// place; the dialog handler shows it again as soon as the dialog menu is free.
struct CDialogLeftUnansweredSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CDialogLeftUnansweredSignal(std::shared_ptr<const IDialogSignal> dialog) : Dialog(std::move(dialog)) {}

    // Keeps the whole request alive with its fields and actions, so it can be shown again as it
    // was. The const does not block an answer, since a std::function can be called through a const
    // object.
    std::shared_ptr<const IDialogSignal> Dialog;
};

/// The pre-prompt dialog was closed.
struct CAttPrePromptClosedSignal final : OrvaneEngine::IEventBusSignal
{
};

} // namespace Morvik
