#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "game/ui/menus/MorvikMenu.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class CUiComponentImage;
class CUiComponentText;
class ITranslation;
} // namespace OrvaneEngine

namespace ServerData
{
class CWeaponsConfigBase;
class IValueEntity;
enum class EValueEntity : int;
} // namespace ServerData

namespace Morvik
{

class CHeadshotManiaEventHandler;
class CLeaderboardCurrencyReward;
class CResourceConfigs;
class CSoftCurrencyInflationHandler;

/// What the headshot event can be won for: the prize pool's currencies counting up on their slots and its rifle with
/// its name and picture. The event menus open it once, the first time they show a pool with a rifle the player lacks.
class CHeadshotEventRewardDialogMenu final : public CMorvikMenu<CHeadshotEventRewardDialogMenu>
{
public:
    static constexpr float CountUpDuration = 0.26f;
    static constexpr float CountUpDelay = 0.2f;

    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CSoftCurrencyInflationHandler& inflation, CHeadshotManiaEventHandler& eventHandler,
                const CResourceConfigs& resourceConfigs, const ServerData::CWeaponsConfigBase& weaponsConfig,
                OrvaneEngine::ITranslation& translation);

    EMenuId MenuId() const override { return EMenuId::HeadshotEventRewardDialogMenu; }
    void OnMenuOpenStart() override;

    /// Fills the currency slots from the pool in its order and shows its rifle; a currency beyond the last slot is
    /// logged and left out.
    void RepaintRewards(const std::vector<std::shared_ptr<ServerData::IValueEntity>>& pool);
    const std::vector<Platform::CRef<CLeaderboardCurrencyReward>>& Rewards() const { return _rewards; }
    OrvaneEngine::CUiComponentText& WeaponNameText() const;
    /// Whether the rifle's card shows.
    bool IsWeaponShown() const;

private:
    void RepaintWeapon(ServerData::EValueEntity id);

    std::vector<Platform::CRef<CLeaderboardCurrencyReward>> _rewards;
    Platform::CRef<OrvaneEngine::CUiComponentText> _weaponNameText;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _weaponImage;
    /// The rifle's card, folded away when the pool holds no rifle.
    Platform::CRef<Platform::CObject> _weaponCard;

    Platform::CServiceRef<CSoftCurrencyInflationHandler> _inflation;
    Platform::CServiceRef<CHeadshotManiaEventHandler> _eventHandler;
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;

    AUTHORED_FIELDS_EXTEND(CHeadshotEventRewardDialogMenu, CMorvikMenuCore, _rewards, _weaponNameText, _weaponImage, _weaponCard)
};

} // namespace Morvik
