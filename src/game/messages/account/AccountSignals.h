#pragma once

#include "platform/core/lifetime/Ref.h"
#include "engine/events/EventBusSignal.h"
#include "services/ads/AdSignals.h"

#include <memory>
#include <string>

namespace Platform
{
class CObject;
}

namespace ServerData
{
enum class EAuthType : int;
enum class EAvatarIcon : int;
enum class EPrivacyConsentStatus : int;
class IValueEntity;
} // namespace ServerData

namespace OrvaneEngine
{
enum class ELanguageCode : int;
}

namespace Morvik
{

class CUser;
enum class EGraphicsQuality : int;

// Account, ads, privacy and rate-us

struct CUserAuthCompletedSignal final : OrvaneEngine::IEventBusSignal
{
    CUserAuthCompletedSignal(bool isSuccess, bool receiveReward, ServerData::EAuthType authType)
        : IsSuccess(isSuccess), ReceiveReward(receiveReward), AuthType(authType)
    {
    }

    bool IsSuccess;
    /// The sign-in reward is due.
    bool ReceiveReward;
    /// The account provider.
    ServerData::EAuthType AuthType;
};

/// The player model was set or replaced. The base scene's container owns the player, so a holder that may outlive
/// that scene keeps the reference and tests it before use.
struct CUserSetSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CUserSetSignal(Platform::CRef<CUser> user) : User(std::move(user)) {}

    Platform::CRef<CUser> User;
};

/// The player's identification was set.
struct CUserIdentificationSetSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CUserNickNameChangedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CUserNickNameChangedSignal(std::string newNickName) : NewNickName(std::move(newNickName)) {}

    std::string NewNickName;
};

struct CUserAvatarChangedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CUserAvatarChangedSignal(ServerData::EAvatarIcon avatarIcon) : AvatarIcon(avatarIcon) {}

    ServerData::EAvatarIcon AvatarIcon;
};

using Tessaro::CAdStartedSignal;
using Tessaro::CAdStateChangedSignal;

/// A rewarded-ad opportunity was used.
struct CRewardedAdOpportunityUsedSignal final : OrvaneEngine::IEventBusSignal
{
};

/// Open the privacy-policy screen.
struct COpenPrivacyPolicySignal final : OrvaneEngine::IEventBusSignal
{
};

struct CPrivacyConsentStatusSetSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CPrivacyConsentStatusSetSignal(ServerData::EPrivacyConsentStatus status) : Status(status) {}

    ServerData::EPrivacyConsentStatus Status;
};

/// Show the platform's own rating prompt.
struct CNativeRateUsSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The game's rate-us menu was shown.
struct CRateUsShowSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CRateUsRateSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CRateUsRateSignal(int rating) : Rating(rating) {}

    /// The stars chosen.
    int Rating;
};

/// The player chose the top rating (or the screening is bypassed remotely) and the store page was opened.
struct CRateUsConvertedSignal final : OrvaneEngine::IEventBusSignal
{
};

// Cross-promotion with the sibling games, which are named by string ids

/// A cross-promotion deep link arrived.
struct CCrossPromoLinkReceivedSignal final : OrvaneEngine::IEventBusSignal
{
};

/// The cross-promotion state was refreshed.
struct CCrossPromoStateUpdatedSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CShowCrossPromoPopupSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CCrossPromoOfferAcceptedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CCrossPromoOfferAcceptedSignal(std::string promotedGameId) : PromotedGameId(std::move(promotedGameId)) {}

    std::string PromotedGameId;
};

struct CCrossPromoPartnerEnlistedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CCrossPromoPartnerEnlistedSignal(std::string promotedGameId) : PromotedGameId(std::move(promotedGameId)) {}

    std::string PromotedGameId;
};

struct CCrossPromoContractCompletedSignal final : OrvaneEngine::IEventBusSignal
{
    CCrossPromoContractCompletedSignal(std::string sourceGameId, std::string contractId)
        : SourceGameId(std::move(sourceGameId)), ContractId(std::move(contractId))
    {
    }

    std::string SourceGameId;
    std::string ContractId;
};

struct CCrossPromoEnlistmentBonusClaimableSignal final : OrvaneEngine::IEventBusSignal
{
    CCrossPromoEnlistmentBonusClaimableSignal(std::shared_ptr<ServerData::IValueEntity> reward, std::string sourceGameId)
        : Reward(std::move(reward)), SourceGameId(std::move(sourceGameId))
    {
    }

    std::shared_ptr<ServerData::IValueEntity> Reward;
    std::string SourceGameId;
};

struct CCrossPromoEnlistmentBonusClaimedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CCrossPromoEnlistmentBonusClaimedSignal(std::string sourceGameId) : SourceGameId(std::move(sourceGameId)) {}

    std::string SourceGameId;
};

struct CCrossPromoWeaponRewardClaimedSignal final : OrvaneEngine::IEventBusSignal
{
    CCrossPromoWeaponRewardClaimedSignal(std::shared_ptr<ServerData::IValueEntity> reward, Platform::CRef<Platform::CObject> source)
        : Reward(std::move(reward)), Source(source)
    {
    }

    std::shared_ptr<ServerData::IValueEntity> Reward;
    /// The UI object whose rectangle the reward particles start from.
    Platform::CRef<Platform::CObject> Source;
};

// Settings and graphics

/// Asks the autosaver for a local save of the player, for a change that has no signal of its own (a game setting).
struct CLocalSaveRequestedSignal final : OrvaneEngine::IEventBusSignal
{
};

struct CAimSensitivityChangedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CAimSensitivityChangedSignal(float aimSensitivity) : AimSensitivity(aimSensitivity) {}

    float AimSensitivity;
};

struct CGraphicQualityChangedSignal final : OrvaneEngine::IEventBusSignal
{
    CGraphicQualityChangedSignal(EGraphicsQuality newQuality, EGraphicsQuality oldQuality) : NewQuality(newQuality), OldQuality(oldQuality)
    {
    }

    EGraphicsQuality NewQuality;
    EGraphicsQuality OldQuality;
};

struct CGraphicsRenderScaleChanged final : OrvaneEngine::IEventBusSignal
{
    CGraphicsRenderScaleChanged(float scale, EGraphicsQuality quality) : Quality(quality), Scale(scale) {}

    EGraphicsQuality Quality;
    /// The render scale.
    float Scale;
};

struct CLanguageChangedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CLanguageChangedSignal(OrvaneEngine::ELanguageCode newLanguageCode) : NewLanguageCode(newLanguageCode) {}

    OrvaneEngine::ELanguageCode NewLanguageCode;
};

} // namespace Morvik
