#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "game/ui/skipits/SkipItsPackMenu.h"
#include "game/ui/widgets/ViewContent.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class CTextWaveAnim;
class CUiButton;
} // namespace OrvaneEngine

namespace Morvik
{

class CGameModeHudManager;
class CSkipItsPackOffer;
class IOffer;

/// The tired pack pop-up, in front of the day's third rewarded advert: the store's skip-its packs on the same cards
/// as the store's. Buying one closes it, as does the skip button; then the advert is asked for, so a bought skip-it
/// stands in for it.
class CSkipItsTiredPopUpMenu final : public CSkipItsPackMenu<CSkipItsTiredPopUpMenu>
{
public:
    static constexpr float FadeDuration = 0.36f;
    static constexpr float ScaleDuration = 0.3f;
    static constexpr double HeaderDelay = 0.1;

    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CGameModeHudManager& gameModeHudManager);

    EMenuId MenuId() const override { return EMenuId::SkipItsTiredPopUpMenu; }
    EInputLockLayer InputLockLayer() const override;
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    /// Leaves without buying; the advert follows. The layout's skip button calls it.
    void PressSkip();
    /// The pack cards that hold an offer and are on screen.
    std::vector<CSkipItsPackOffer*> GetActivePacks() const;
    /// Whether a store offer may stand on a card: a paid, grouped, unlimited shop pack of skip-its alone.
    static bool IsTiredPackOffer(const std::shared_ptr<IOffer>& offer);

private:
    /// Puts the store's packs on the cards, once; until a store with packs is found, it looks again at each opening.
    void BindPacks();
    Platform::CTask<> PlayAnimation();

    SViewContent _viewContent;
    Platform::COptionalRef<OrvaneEngine::CTextWaveAnim> _headerTextAnim;
    std::vector<Platform::CRef<CSkipItsPackOffer>> _packs;

    std::vector<std::shared_ptr<IOffer>> _offers;
    bool _packsBound = false;
    Platform::CTask<> _animation;
    Platform::CServiceRef<CGameModeHudManager> _gameModeHudManager;

    AUTHORED_FIELDS_EXTEND(CSkipItsTiredPopUpMenu, CMorvikMenuCore, _viewContent, _headerTextAnim, _packs)
};

/// The tired pack pop-up's skip button: the layout puts it on a button below the menu, which then skips.
class CSkipItsSkipButton final : public Platform::CComponent, public IMenuInitializePart
{
public:
    void Initialize(CMorvikMenuCore& menu) override;

private:
    Platform::CRef<OrvaneEngine::CUiButton> _button;

    AUTHORED_FIELDS(CSkipItsSkipButton, _button)
};

} // namespace Morvik
