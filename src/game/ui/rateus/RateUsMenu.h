#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/ui/CanvasGroup.h"
#include "game/ui/menus/MorvikMenu.h"
#include "game/ui/rateus/RateUsStar.h"

#include <vector>

namespace Morvik
{

class CUser;
class IRemoteConfig;

/// Asks the player to rate the game with a row of stars. Any star counts as rated for good; the top star (or every
/// star while screening is bypassed) opens the store page, a lower one the send-us-feedback dialog.
class CRateUsMenu final : public CMorvikMenu<CRateUsMenu>
{
public:
    static constexpr float CloseButtonDelay = 3.0f;

    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, IRemoteConfig& remoteConfig, CUser& user);

    EMenuId MenuId() const override { return EMenuId::RateUsMenu; }
    EInputLockLayer InputLockLayer() const override;
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    void ProcessHoverStar(const CRateUsStar& star);
    void ProcessClickStar(const CRateUsStar& star);

    const std::vector<Platform::CRef<CRateUsStar>>& Stars() const { return _stars; }

private:
    Platform::CTask<> ShowCloseButton();
    Platform::CTask<> PlayStarsAnimation();
    void SetStarsInteractable(bool interactable);

    Platform::CRef<Platform::CCanvasGroup> _tableGroup;
    Platform::CRef<Platform::CCanvasGroup> _chooseStarGroup;
    Platform::CRef<Platform::CCanvasGroup> _closeButtonGroup;
    std::vector<Platform::CRef<CRateUsStar>> _stars;
    std::string _iosStoreId;

    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<CUser> _user;
    Platform::CRef<const CRateUsStar> _hoveredStar;
    Platform::CTask<> _closeButtonAnimation;
    Platform::CTask<> _starsAnimation;

    AUTHORED_FIELDS_EXTEND(CRateUsMenu, CMorvikMenuCore, _tableGroup, _chooseStarGroup, _closeButtonGroup, _stars, _iosStoreId)
};

} // namespace Morvik
