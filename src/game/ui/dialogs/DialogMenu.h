#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/ui/Canvas.h"
#include "engine/bundles/BundleLink.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/ui/menus/MorvikMenu.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace OrvaneEngine::OrvaneFramework
{
class COrvaneInstantiator;
}

namespace Morvik
{

class CDialogMenuVisual;

/// Which content shows a kind of dialog.
struct SDialogVisualTemplate
{
    EVisualDialogType _type = EVisualDialogType::None;
    OrvaneEngine::CBundleLink _template;

    AUTHORED_FIELDS(SDialogVisualTemplate, _type, _template)
};

/// The one menu that shows every dialog of the game, one at a time, by the dialog signal it was opened with. Each
/// kind of dialog has its own content, made from its template the first time one is shown and kept for the next.
class CDialogMenu final : public CMorvikMenu<CDialogMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator);

    EMenuId MenuId() const override { return EMenuId::DialogMenu; }
    /// Called right before the menu starts to open.
    void Setup(std::shared_ptr<const IDialogSignal> signal);
    void OnMenuOpenStart() override;
    void OnMenuOpenEnd() override;
    void OnMenuCloseStart() override;
    bool CanBeClosedByEscape() override;

    EVisualDialogType CurrentDialogType() const { return _currentDialogType; }
    CDialogMenuVisual* CurrentDialog() const { return _currentDialog.Get(); }
    bool IsDialogActive(EVisualDialogType type) const { return _currentDialogType == type; }
    /// The signal shown last; it stays after the menu closes.
    const std::shared_ptr<const IDialogSignal>& Signal() const { return _signal; }

private:
    CDialogMenuVisual* GetOrCreateNewDialog(EVisualDialogType type);
    void ApplySortingOrder();

    std::vector<SDialogVisualTemplate> _dialogsMap;
    Platform::CRef<Platform::CCanvas> _canvas;

    std::map<EVisualDialogType, Platform::CRef<CDialogMenuVisual>> _cachedDialogsMap;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;
    EVisualDialogType _currentDialogType = EVisualDialogType::None;
    Platform::CRef<CDialogMenuVisual> _currentDialog;
    std::shared_ptr<const IDialogSignal> _signal;
    /// The canvas's sorting as the layout set it, which a dialog without an order of its own goes back to.
    struct SCanvasSorting
    {
        bool Override = false;
        int Order = 0;
    };
    std::optional<SCanvasSorting> _ownSorting;

    AUTHORED_FIELDS_EXTEND(CDialogMenu, CMorvikMenuCore, _dialogsMap, _canvas)
};

} // namespace Morvik
