/*
 * Exposes the cost and reward of both refills as static functions, readable without a menu
 * instance, while the instance holds the widgets and services that present them. Initialize
 * prepares what lasts as long as the menu, and OnMenuOpenStart redoes what belongs to one opening.
 * The entrance runs as a stored task, so that a reopening can cancel it.
 */
#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/widgets/TextWaveAnim.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/menus/MorvikMenu.h"
#include "game/ui/widgets/ViewContent.h"
#include "game/ui/widgets/animators/ElementsWaveAnimator.h"

#include <memory>

namespace OrvaneEngine
{
class ITranslation;
}

namespace ServerData
{
class CConsumableValueEntity;
class IValueEntity;
} // namespace ServerData

namespace Morvik
{

class CConnectionStatus;
struct CEntityChangedSignal;

/// Opens when the player has too little energy to play: a small refill for a rewarded advert and a large one for
/// hard currency. It stays open after a refill, so the player can take both, and closes only when the player does.
class CNotEnoughEnergyMenu final : public CMorvikMenu<CNotEnoughEnergyMenu>
{
public:
    static const std::shared_ptr<const ServerData::IValueEntity>& SmallRefillCost();
    static const std::shared_ptr<ServerData::CConsumableValueEntity>& SmallRefillReward();
    static const std::shared_ptr<const ServerData::IValueEntity>& HugeRefillCost();
    // Returns a shared, modifiable entity: changing it would change the label and every later
    // refill, so treat it as read-only.
    static const std::shared_ptr<ServerData::CConsumableValueEntity>& HugeRefillReward();

    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CConnectionStatus& connectionStatus, OrvaneEngine::ITranslation& translation);

    EMenuId MenuId() const override { return EMenuId::NotEnoughEnergy; }
    void Initialize() override;
    void OnMenuOpenStart() override;

    /// Whether the table shows the no-connection note.
    bool ShowsNoWifiContent() const;

private:
    // Called on opening, on a language change and when the SkipIts entity changes; it does nothing
    // unless the small refill is priced as an advert.
    void RepaintSmallButton();
    void OnEntityChanged(const CEntityChangedSignal& signal);
    // Sets the pose PlayShowAnimation starts from, so the two are called as a pair, in this order.
    void PrepareShowAnimation();
    Platform::CTask<> PlayShowAnimation();
    void RefreshConnectionLayout();
    void Refill(const std::shared_ptr<ServerData::CConsumableValueEntity>& reward, Platform::CRectTransform& source);

    Platform::CRef<CElementsWaveAnimator> _elementsWaveAnimator;
    Platform::CRef<OrvaneEngine::CUiComponentText> _titleText;
    Platform::CRef<OrvaneEngine::CTextWaveAnim> _titleTextWaveAnim;
    // Groups the table's canvas group, used for fading, with its rect transform, used for scaling
    // and for the layout height.
    SViewContent _tableContent;
    Platform::CRef<Platform::CRectTransform> _smallRefillParticlesSource;
    Platform::CRef<OrvaneEngine::CUiComponentText> _smallRefillAmountText;
    Platform::CRef<CUiBuyButton> _smallRefillButton;
    Platform::CRef<Platform::CRectTransform> _hugeRefillParticlesSource;
    Platform::CRef<OrvaneEngine::CUiComponentText> _hugeRefillAmountText;
    Platform::CRef<CUiBuyButton> _hugeRefillButton;
    Platform::CRef<Platform::CObject> _noWifiContent;
    // Table heights with and without a server connection; RefreshConnectionLayout picks one at
    // each opening.
    float _normalLayoutHeight = 640;
    float _noWifiLayoutHeight = 780;

    Platform::CServiceRef<CConnectionStatus> _connectionStatus;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    // Holds the entrance that is running or has ended; cancel it before a new pose is set, or two
    // shows would drive the same widgets.
    Platform::CTask<> _showAnimation;

    // The services and the task are left out because Inject and OnMenuOpenStart assign them.
    AUTHORED_FIELDS_EXTEND(CNotEnoughEnergyMenu, CMorvikMenuCore, _elementsWaveAnimator, _titleText, _titleTextWaveAnim, _tableContent,
                           _smallRefillParticlesSource, _smallRefillAmountText, _smallRefillButton, _hugeRefillParticlesSource,
                           _hugeRefillAmountText, _hugeRefillButton, _noWifiContent, _normalLayoutHeight, _noWifiLayoutHeight)
};

} // namespace Morvik
