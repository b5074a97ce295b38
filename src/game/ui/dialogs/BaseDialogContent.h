#pragma once

#include "platform/core/Log.h"
#include "platform/core/lifetime/Errors.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/TextWaveAnim.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/dialogs/DialogMenuVisual.h"
#include "game/ui/widgets/ViewContent.h"

#include <memory>
#include <optional>
#include <string>

namespace OrvaneEngine
{
class ICtsProvider;
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

/// What every dialog content shares, whatever signal it takes: its panel that pops in, its title and message, the
/// close button, and the close request that ends the dialog. Contents derive from CBaseDialogContent<TSignal>.
class CBaseDialogContentCore : public CDialogMenuVisual, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    /// A derived content with dependencies of its own takes these too and passes them on.
    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::ITranslation& translation);

    void Show(std::shared_ptr<const IDialogSignal> signal) override;
    void Hide() override;
    void Initialize() override;
    /// Asks the menu manager to close the dialog menu; the menu's close hides this content.
    virtual void CloseDialog();

    const SViewContent& TableContent() const { return _tableContent; }
    OrvaneEngine::CUiButton* CloseButton() const { return _closeButton.Get(); }

protected:
    /// Keeps the signal as the content's own class; false when it is of another.
    virtual bool TakeSignal(const std::shared_ptr<const IDialogSignal>& signal) = 0;

    void SetHeaderTitle(const std::optional<std::string>& text);
    void SetDialogMessage(const std::optional<std::string>& text);
    void SetActiveCloseButton(bool active);
    /// A button's label as the kit writes them, in capitals.
    std::string ButtonLabel(std::string_view key) const;
    void ResetVisual();
    /// Fades and pops the panel in on real time, then shows the title with its wave.
    Platform::CTask<> PlayShowAnimation();
    /// For a content whose sender waits on its answer: the dialog menu shows this dialog again once it is free,
    /// because it was closed by something other than the player's answer (a dialog that had to open at once).
    void ShowAgainWhenFree();

    OrvaneEngine::IEventBus& EventBus() const { return *_eventBus; }
    OrvaneEngine::ICtsProvider& CtsProvider() const { return *_ctsProvider; }
    OrvaneEngine::ITranslation& Translation() const { return *_translation; }

private:
    Platform::CTask<> AnimateShow(Platform::CCancellationToken token);

    SViewContent _tableContent;
    Platform::COptionalRef<OrvaneEngine::CUiButton> _closeButton;
    Platform::COptionalRef<OrvaneEngine::CTextWaveAnim> _headerWaveText;
    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _headerTitleText;
    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _dialogMessageText;
    /// The texts of a dialog whose title and message never change; contents that paint their own leave them empty.
    std::string _headerTitleKey;
    std::string _dialogMessageKey;

    std::shared_ptr<const IDialogSignal> _signal;
    std::unique_ptr<Platform::CCancellationSource> _cancellationTokenSource;
    Platform::CTask<> _showAnimation;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;

    AUTHORED_FIELDS(CBaseDialogContentCore, _tableContent, _closeButton, _headerWaveText, _headerTitleText, _dialogMessageText,
                    _headerTitleKey, _dialogMessageKey)
};

/// The base of each dialog content; TSignal is the one dialog signal it shows.
template <class TSignal>
class CBaseDialogContent : public CBaseDialogContentCore
{
public:
    /// The signal being shown, as its own class.
    const TSignal& SignalReaction() const { return *_signalReaction; }
    bool HasSignal() const { return _signalReaction != nullptr; }

protected:
    bool TakeSignal(const std::shared_ptr<const IDialogSignal>& signal) override
    {
        auto typed = std::dynamic_pointer_cast<const TSignal>(signal);
        if (!typed)
        {
            Platform::LogWarning("Signal is not of type {}", Platform::TypeName<TSignal>());
            return false;
        }
        _signalReaction = std::move(typed);
        return true;
    }

private:
    std::shared_ptr<const TSignal> _signalReaction;
};

} // namespace Morvik
