#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/Event.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/chestroom/ChestRoomKeysAdButton.h"
#include "game/ui/chestroom/ChestRoomKeysPanel.h"
#include "game/ui/menus/MorvikMenu.h"

#include <functional>
#include <memory>
#include <optional>

namespace OrvaneEngine
{
class ICtsProvider;
}

namespace Morvik
{

/// What the chest room's footer shows: the keys of the wave, the advert offer, or the way out.
enum class EChestRoomFooterPhase : int
{
    Keys = 0,
    AdOffer = 1,
    Final = 2,
};
ENUM_NAMES(EChestRoomFooterPhase, Keys, AdOffer, Final)

/// The bottom of the chest room. It shows one phase at a time and slides down out of view and back up whenever the
/// phase changes; the room can run an action while the footer is down. A newer change always cuts an older one
/// short, which then shows its own phase at once.
class CChestRoomFooterManager final : public Platform::CComponent, public IMenuInitializePart
{
public:
    using FHiddenAction = std::function<Platform::CTask<>(Platform::CCancellationToken)>;

    CChestRoomFooterManager();
    ~CChestRoomFooterManager() override;

    void Inject(OrvaneEngine::ICtsProvider& ctsProvider) { _ctsProvider = &ctsProvider; }
    void Initialize(CMorvikMenuCore& menu) override;

    OrvaneEngine::CEvent<int>& AdKeysGained() { return _adKeysGained; }
    OrvaneEngine::CEvent<void>& MissOutClicked() { return _missOutClicked; }
    OrvaneEngine::CEvent<void>& ContinueClicked() { return _continueClicked; }

    /// Down out of view, with no phase: the next phase shown appears without a slide.
    void PrepareForOpenHidden();
    Platform::CTask<> PlayOpenSlideInAsync(Platform::CCancellationToken token);

    void ShowKeysPhase();
    void ShowAdOfferPhase(int nextAdKeys);
    void ShowFinalPhase();
    /// Slides to the advert offer and runs the action while the footer is down; ends when both are done.
    Platform::CTask<> ShowAdOfferPhaseSequencedAsync(int nextAdKeys, FHiddenAction hiddenAction);

    void SetKeys(int ownedCount, int slotCount);
    void PlayAdButtonAttentionPulse();

    std::optional<EChestRoomFooterPhase> CurrentPhase() const { return _currentPhase; }
    CChestRoomKeysAdButton& KeysAdButton() const { return *_keysAdButton; }
    CChestRoomKeysPanel& KeysPanel() const { return *_keysPanel; }
    float ShownPositionY() const { return _shownPositionY; }

protected:
    void OnDestroy() override;

private:
    void ShowPhase(EChestRoomFooterPhase phase);
    void ApplyPhaseContent(EChestRoomFooterPhase phase);
    Platform::CCancellationToken RenewSlideSource();
    Platform::CTask<> PlaySlideTransition(EChestRoomFooterPhase phase, Platform::CCancellationToken token, FHiddenAction hiddenAction);
    Platform::CTask<> SlideInAfterHeadStart(Platform::CCancellationToken token);
    Platform::CTask<> SlideTo(float y, float duration, Platform::EEase ease, Platform::CCancellationToken token);
    /// Whether the pieces the footer moves and shows still stand: a teardown of the room takes them before the footer.
    bool PartsAlive() const;
    void SetFooterY(float y);

    Platform::CRef<Platform::CCanvasGroup> _keysPhaseGroup;
    Platform::CRef<Platform::CCanvasGroup> _adOfferPhaseGroup;
    Platform::CRef<Platform::CCanvasGroup> _finalPhaseGroup;
    Platform::CRef<CChestRoomKeysPanel> _keysPanel;
    Platform::CRef<CChestRoomKeysAdButton> _keysAdButton;
    Platform::CRef<OrvaneEngine::CUiButton> _missOutButton;
    Platform::CRef<OrvaneEngine::CUiButton> _continueButton;
    Platform::CRef<Platform::CRectTransform> _footerTransform;
    float _slideHiddenPositionY = -350.0f;
    float _slideDuration = 0.22f;
    Platform::EEase _slideOutEase = Platform::EEase::InSine;
    Platform::EEase _slideInEase = Platform::EEase::OutSine;
    float _slideInHiddenActionHeadStart = 0.6f;

    float _shownPositionY = 0.0f;
    std::unique_ptr<Platform::CCancellationSource> _slideAnimationCts;
    std::optional<EChestRoomFooterPhase> _currentPhase;
    int _pendingAdKeysCount = 0;
    OrvaneEngine::CEvent<int> _adKeysGained{"CChestRoomFooterManager.AdKeysGained"};
    OrvaneEngine::CEvent<void> _missOutClicked{"CChestRoomFooterManager.MissOutClicked"};
    OrvaneEngine::CEvent<void> _continueClicked{"CChestRoomFooterManager.ContinueClicked"};
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;

    AUTHORED_FIELDS(CChestRoomFooterManager, _keysPhaseGroup, _adOfferPhaseGroup, _finalPhaseGroup, _keysPanel, _keysAdButton,
                    _missOutButton, _continueButton, _footerTransform, _slideHiddenPositionY, _slideDuration, _slideOutEase, _slideInEase,
                    _slideInHiddenActionHeadStart)
};

} // namespace Morvik
