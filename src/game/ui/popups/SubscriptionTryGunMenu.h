#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "game/ui/popups/TryGunMenuCore.h"

namespace OrvaneEngine
{
class CTweener;
class CUiComponentText;
} // namespace OrvaneEngine

namespace Morvik
{

/// Before one of a few campaign missions, lets the player play it with the subscriber's rifle of the chapter's tier,
/// or miss out and play with the rifle in hand. The mission's energy is spent when it opens, so it closes only by one of
/// those two choices, each of which starts the mission: neither the back key nor a tap beside it closes it.
class CSubscriptionTryGunMenu final : public CMorvikMenu<CSubscriptionTryGunMenu, CTryGunMenuCore>
{
public:
    EMenuId MenuId() const override { return EMenuId::SubscriptionTryGunMenu; }
    bool CanBeClosedByEscape() override { return false; }

    void Initialize() override;
    void OnMenuOpenStart() override;

    /// Set right before the menu opens.
    void SetMissionData(const ServerData::CCampaignChapterConfig* chapterConfig, const ServerData::CMissionConfig* missionConfig)
    {
        _missionData = {chapterConfig, missionConfig};
    }

protected:
    OrvaneEngine::CTweener& TryGunTweener() const override;
    OrvaneEngine::CTweener& TryGunForAdTweener() const override;
    int TryGunTier() const override;

private:
    void ShowTargetWeapon();

    Platform::CRef<OrvaneEngine::CUiComponentText> _weaponTierText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _weaponNameText;
    Platform::CRef<OrvaneEngine::CTweener> _tryGunButtonTweener;
    Platform::CRef<OrvaneEngine::CTweener> _tryGunForAdButtonTweener;

    AUTHORED_FIELDS_EXTEND(CSubscriptionTryGunMenu, CTryGunMenuCore, _weaponTierText, _weaponNameText, _tryGunButtonTweener,
                           _tryGunForAdButtonTweener)
};

} // namespace Morvik
