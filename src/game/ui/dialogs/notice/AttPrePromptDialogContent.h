#pragma once

#include "platform/core/lifetime/Ref.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/ui/dialogs/BaseDialogContent.h"

#include <memory>

namespace OrvaneEngine
{
class CEventSystem;
}

namespace Morvik
{

class CInputLock;

/// Explains, before the system asks, why the game would like to measure its adverts. Its close button appears only
/// after a short glow, and closing the dialog lets the system's own prompt follow.
class CAttPrePromptDialogContent final : public CBaseDialogContent<CAttPrePromptDialogSignal>
{
public:
    static constexpr float CloseButtonShownAfter = 3.5f;

    CAttPrePromptDialogContent();
    ~CAttPrePromptDialogContent() override;

    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::ITranslation& translation,
                OrvaneEngine::CEventSystem& eventSystem);
    void Initialize() override;
    void Show(std::shared_ptr<const IDialogSignal> signal) override;
    void Hide() override;
    void CloseDialog() override;

private:
    Platform::CTask<> PlayAttentionAnimation(Platform::CCancellationToken token);
    void ShowAttentionEnd();

    Platform::CRef<OrvaneEngine::CUiComponentImage> _glowImage;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _closeButtonImage;

    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    std::unique_ptr<CInputLock> _inputLock;
    std::unique_ptr<Platform::CCancellationSource> _attentionSource;
    bool _answered = false;

    AUTHORED_FIELDS_EXTEND(CAttPrePromptDialogContent, CBaseDialogContentCore, _glowImage, _closeButtonImage)
};

} // namespace Morvik
