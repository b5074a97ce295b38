#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "game/ui/menus/MorvikMenu.h"

#include <string>
#include <vector>

namespace OrvaneEngine
{
class CTextWaveAnim;
namespace OrvaneFramework
{
class COrvaneDestroyer;
class COrvaneInstantiator;
} // namespace OrvaneFramework
} // namespace OrvaneEngine

namespace Platform
{
class CRectTransform;
}

namespace Morvik
{

class CGameModeHudManager;
class CGoldPackOffer;
class CStoreContent;

/// The store's gold packs over whatever is on screen, for the places without the store at hand: a press on the top
/// bar's gold away from the main menu, or a buy short of gold. It shows a card for each of the store's gold offers;
/// a purchase through any of them closes it.
class CGoldenPackPopUpMenu final : public CMorvikMenu<CGoldenPackPopUpMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CGameModeHudManager& gameModeHudManager,
                OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator,
                OrvaneEngine::OrvaneFramework::COrvaneDestroyer& destroyer);

    EMenuId MenuId() const override { return EMenuId::GoldenPackPopUpMenu; }
    EInputLockLayer InputLockLayer() const override;
    void Initialize() override;
    void OnMenuOpenStart() override;

    /// The main menu's store, when its HUD is already made: looking never makes one, so a mission keeps to its own HUD.
    static CStoreContent* FindStoreContent(CGameModeHudManager& hudManager);
    /// The cards now shown, in the store's order.
    std::vector<CGoldPackOffer*> Cards() const;

private:
    void BuildOffers();
    bool ShowsOffersOf(const CStoreContent& store) const;
    void ClearCards();

    Platform::COptionalRef<OrvaneEngine::CTextWaveAnim> _headerTextAnim;
    Platform::CRef<Platform::CRectTransform> _offersHolder;
    Platform::CRef<CGoldPackOffer> _offerTemplate;

    std::vector<Platform::CRef<CGoldPackOffer>> _activeOffers;
    std::vector<std::string> _shownGuids;
    Platform::CServiceRef<CGameModeHudManager> _gameModeHudManager;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneDestroyer> _destroyer;
    Platform::CRef<CStoreContent> _storeContent;

    AUTHORED_FIELDS_EXTEND(CGoldenPackPopUpMenu, CMorvikMenuCore, _headerTextAnim, _offersHolder, _offerTemplate)
};

} // namespace Morvik
