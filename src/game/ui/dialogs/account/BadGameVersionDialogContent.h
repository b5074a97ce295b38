#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/TextWaveAnim.h"
#include "engine/widgets/UiButton.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/ui/dialogs/BaseDialogContent.h"
#include "game/ui/widgets/ViewContent.h"

#include <functional>
#include <memory>
#include <string>

namespace OrvaneEngine
{
class CEventSystem;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CInputLock;
class CMenuAnalytics;

/// One look of the dialog that asks for a newer game version: its view, its two buttons and its texts.
struct SBadGameVersiontVariantContent
{
    const SViewContent& ViewContent() const { return _viewContent; }
    /// Null in a look that offers no way past it.
    OrvaneEngine::CUiButton* CloseButton() const { return _closeButton.Get(); }
    OrvaneEngine::CUiButton* StoreButton() const { return _storeButton.Get(); }
    OrvaneEngine::CTextWaveAnim& HeaderWaveText() const { return *_headerWaveText; }
    OrvaneEngine::CUiComponentText& HeaderTitleText() const { return *_headerTitleText; }
    OrvaneEngine::CUiComponentText& DialogMessageText() const { return *_dialogMessageText; }

    SViewContent _viewContent;
    Platform::COptionalRef<OrvaneEngine::CUiButton> _closeButton;
    Platform::COptionalRef<OrvaneEngine::CUiButton> _storeButton;
    Platform::CRef<OrvaneEngine::CTextWaveAnim> _headerWaveText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _headerTitleText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _dialogMessageText;

    AUTHORED_FIELDS(SBadGameVersiontVariantContent, _viewContent, _closeButton, _storeButton, _headerWaveText, _headerTitleText,
                    _dialogMessageText)
};

/// Asks the player to update the game, in one of three looks: suggested and recommended updates can be put off,
/// a forced one cannot. It covers every other canvas, and its buttons alone stay touchable.
class CBadGameVersionDialogContent final : public CBaseDialogContent<CBadGameVersionDialogSignal>
{
public:
    CBadGameVersionDialogContent();
    ~CBadGameVersionDialogContent() override;

    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::ITranslation& translation,
                OrvaneEngine::CEventSystem& eventSystem, CMenuAnalytics& menuAnalytics);
    void Initialize() override;
    void Show(std::shared_ptr<const IDialogSignal> signal) override;
    void Hide() override;
    std::optional<int> OverrideSortingOrder() const override { return SortingOrderAboveAll; }

    /// The look of a response: 1 suggested, 2 recommended, 3 forced; any other throws.
    const SBadGameVersiontVariantContent& Variant(int response) const;

private:
    void SetupVariant(int response);
    static void SetVariantVisible(const SBadGameVersiontVariantContent& variant, bool visible);
    Platform::CTask<> PlayVariantShowAnimation(Platform::CCancellationToken token);
    void OpenStorePage() const;

    SBadGameVersiontVariantContent _suggestedVariantContent;
    SBadGameVersiontVariantContent _recommendedVariantContent;
    SBadGameVersiontVariantContent _forcedVariantContent;
    /// The game's id in the other platform's store, which its store page address needs.
    std::string _iosStoreAppId = "0";

    const SBadGameVersiontVariantContent* _variant = nullptr;
    std::function<void()> _onDialogClosed;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    Platform::CServiceRef<CMenuAnalytics> _menuAnalytics;
    std::unique_ptr<CInputLock> _inputLock;
    std::unique_ptr<Platform::CCancellationSource> _cancellationTokenSource;

    AUTHORED_FIELDS_EXTEND(CBadGameVersionDialogContent, CBaseDialogContentCore, _suggestedVariantContent, _recommendedVariantContent,
                           _forcedVariantContent, _iosStoreAppId)
};

} // namespace Morvik
