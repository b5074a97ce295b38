/*
 * A card for one perk, whose layout fills the authored fields and whose services come through
 * Inject. It keeps no copy of the perk's state: IsPerkActive asks the model each time, while
 * IsTimerActive tells what the card last showed, and the two can differ until the next Update.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Color.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/features/perks/PerkId.h"
#include "game/ui/widgets/MorvikCountdown.h"

#include <memory>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace ServerData
{
class CShopPerksBaseConfig;
}

namespace Morvik
{

class CPerkCardFactory;
class CPerksProvider;
class CUserPerksBase;
class CPerk;

/// One perk's card: its icon, name and state. While the perk runs it counts down to the perk's end and offers to
/// switch it off; when the perk ends it flips back and says so once.
class CPerkCard final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    // The activated background fades out over three times as long as it fades in, 0.75 against
    // 0.25.
    static constexpr float ActivatedFadeInDuration = 0.25f;
    static constexpr float ActivatedFadeOutDuration = 0.75f;

    void Inject(const ServerData::CShopPerksBaseConfig& shopPerksConfig, OrvaneEngine::ITranslation& translation,
                CPerksProvider& perksProvider, OrvaneEngine::IEventBus& eventBus, const CPerkCardFactory& cardFactory);
    void Initialize() override;

    ServerData::EPerkId PerkId() const { return _perkId; }
    bool IsTimerActive() const { return _isTimerActive; }
    bool IsPerkActive() const;
    /// The perk's name as the card writes it: a shop perk's bonus stands before it.
    std::string Description() const;

protected:
    void Update() override;

private:
    // ShowIdle and ShowStopped end in the same look, but ShowIdle sets it without a fade and sends
    // no signal.
    void ShowIdle();
    void ShowRunning();
    void ShowStopped();
    void ApplyBackground();
    void RefreshName();
    void RefreshCountdownTarget();
    const CPerk* Perk() const;

    ServerData::EPerkId _perkId = ServerData::EPerkId::None;
    // True shows the colour and sprite from the catalogue; false shows the activated background,
    // which fades with the perk.
    bool _useFactoryBackground = false;
    // These three may be unset and are tested before use; the references after them are used
    // without a test.
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _activatedBackground;
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _colorBackground;
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _spriteBackground;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _icon;
    Platform::CRef<OrvaneEngine::CUiComponentText> _perkName;
    Platform::CRef<Platform::CObject> _activateButton;
    Platform::CRef<Platform::CObject> _disableButton;
    Platform::CRef<Platform::CCanvasGroup> _timerGroup;
    Platform::CRef<CMorvikCountdown> _countdown;

    // This pointer, _perks and _cardFactory are set by Inject and not owned, so their targets have
    // to outlive the card.
    const ServerData::CShopPerksBaseConfig* _shopPerksConfig = nullptr;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    CUserPerksBase* _perks = nullptr;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    const CPerkCardFactory* _cardFactory = nullptr;
    // The state last drawn, which Update compares with the model to find the moment of change.
    bool _isTimerActive = false;
    // White with alpha 0, so a fade between it and full white changes the opacity alone.
    Platform::SColor _emptyColor{1, 1, 1, 0};

    AUTHORED_FIELDS(CPerkCard, _perkId, _useFactoryBackground, _activatedBackground, _colorBackground, _spriteBackground, _icon, _perkName,
                    _activateButton, _disableButton, _timerGroup, _countdown)
};

} // namespace Morvik
