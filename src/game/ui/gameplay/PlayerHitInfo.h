#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/missions/EBodyPart.h"
#include "game/ui/hud/GameModeHudBase.h"

#include <string>

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class IGameModeManager;
class CTranslationProvider;
struct CShootSignal;
struct CTargetHitSignal;

/// The panel that describes the player's last hit for a few seconds: how far, what was struck, and what came of it
/// (a kill, an injury, a blocked shot) with tags for a long shot, a moving target, a headshot or an explosive kill.
class CPlayerHitInfo final : public Platform::CComponent, public IHudActiveListener, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    /// The body text of a hit on a parachute.
    static constexpr std::string_view NoBodyPartText = "\xE2\x80\x94";

    void Inject(CTranslationProvider& translations, IGameModeManager& gameModeManager, OrvaneEngine::ICtsProvider& ctsProvider,
                OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;
    void OnHudActive(bool isActive) override;

    const std::string& MetersText() const { return _metersTextInfo->Text(); }
    const std::string& BodyText() const { return _bodyTextInfo->Text(); }
    const std::string& InjuryText() const { return _injuryTextInfo->Text(); }
    float Alpha() const { return _canvasGroup->Alpha(); }

private:
    void OnMorvikShoot(const CShootSignal& signal);
    void ShowHitInfo(const CTargetHitSignal& signal);
    Platform::CTask<> ShowPanel(CTargetHitSignal signal);
    /// What a blast of the shot is named after: the vehicle it went off on, or an explosive barrel.
    std::string BlastSourceText() const;
    void CancelRunningAnimation();
    void HideImmediate();
    std::string Translate(std::string_view key) const;

    Platform::CRef<Platform::CCanvasGroup> _canvasGroup;
    Platform::CRef<OrvaneEngine::CUiComponentText> _metersTextInfo;
    Platform::CRef<OrvaneEngine::CUiComponentText> _injuryTextInfo;
    Platform::CRef<OrvaneEngine::CUiComponentText> _bodyTextInfo;
    float _fadeAnimateDuration = 0.2f;
    float _visibleTimeDuration = 3;
    Platform::COptionalRef<Platform::CObject> _eventIcon;

    Platform::CTask<> _show;
    /// Counts the shows started, so that a cancelled one knows whether a newer one replaced it.
    int _showRun = 0;
    Platform::CServiceRef<CTranslationProvider> _translations;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    bool _isProcessShoot = false;
    /// The shot set off a blast on a vehicle: what that blast kills was killed by the vehicle, not by a barrel.
    bool _isVehicleBlast = false;
    std::string _hitMessage;

    AUTHORED_FIELDS(CPlayerHitInfo, _canvasGroup, _metersTextInfo, _injuryTextInfo, _bodyTextInfo, _fadeAnimateDuration,
                    _visibleTimeDuration, _eventIcon)
};

} // namespace Morvik
