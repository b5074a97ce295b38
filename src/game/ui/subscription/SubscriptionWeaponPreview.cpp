/*
 * Picks a weapon picture and puts it on an image. The last played chapter gives a tier, the tier
 * gives the premium weapon, and the user's weapons give the model whose icon is used; a gap
 * anywhere along that way ends in the fallback sprite. Inject has to run before a repaint, since
 * the lookup dereferences the services it stores.
 */
#include "game/ui/subscription/SubscriptionWeaponPreview.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/EnumNames.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "data/campaign/CampaignConfig.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/PlayModesConfig.h"
#include "data/weapons/EWeaponId.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/weapons/UserWeapons.h"

namespace Morvik
{

REGISTER_COMPONENT(CSubscriptionWeaponPreview);

void CSubscriptionWeaponPreview::Inject(const ServerData::CPlayModesConfig& playModesConfig,
                                        const ServerData::CWeaponsConfig& weaponsConfig, CUserPlayModes& userPlayModes,
                                        CUserWeapons& userWeapons)
{
    _playModesConfig = &playModesConfig;
    _weaponsConfig = &weaponsConfig;
    _userPlayModes = &userPlayModes;
    _userWeapons = &userWeapons;
}

// Each step yields null when the one before it found nothing, so callers need only one check, on
// the result. Being static, it also works without a component.
const ServerData::CWeaponConfig* CSubscriptionWeaponPreview::FindPremiumWeapon(const ServerData::CPlayModesConfig& playModesConfig,
                                                                               const ServerData::CWeaponsConfig& weaponsConfig,
                                                                               const CUserPlayModes& userPlayModes)
{
    const auto* campaign = playModesConfig.GetGameMode<ServerData::CCampaignConfig>(ServerData::EPlayModeId::Campaign);
    const auto* chapter = campaign ? campaign->GetChapter(userPlayModes.GetCampaign().LastPlayedChapterId()) : nullptr;
    return chapter ? weaponsConfig.GetPremiumTierWeapon(chapter->Tier()) : nullptr;
}

std::string CSubscriptionWeaponPreview::FindPicture() const
{
    const auto* premium = FindPremiumWeapon(*_playModesConfig, *_weaponsConfig, *_userPlayModes);
    // The model can belong to another weapon than the premium one, which is why the ids are
    // compared further down.
    const auto* shown = premium ? _userWeapons->GetWeaponConfigModel(premium->Id()) : nullptr;
    if (!shown)
    {
        return {};
    }
    if (!shown->PopUpPreviewIcon.empty())
    {
        return shown->PopUpPreviewIcon;
    }
    // The premium weapon itself without a pop-up icon logs no error and returns an empty name,
    // which Repaint turns into the fallback.
    if (shown->Id == premium->Id())
    {
        return {};
    }
    Platform::LogError("Weapon {} replacing {} has no pop up preview icon, using its armory icon instead.", Platform::EnumName(shown->Id),
                       Platform::EnumName(premium->Id()));
    return shown->Icon;
}

void CSubscriptionWeaponPreview::Repaint()
{
    const std::string picture = FindPicture();
    auto& sprites = Platform::CUiSystem::Current().Sprites();
    // An empty name is not looked up at all; a name for which the atlas has no sprite ends in the
    // fallback just the same.
    auto sprite = picture.empty() ? nullptr : sprites.Find(picture);
    _weaponImage->SetSprite(sprite ? sprite : sprites.Find(_fallbackWeaponPreviewImage));
}

} // namespace Morvik
