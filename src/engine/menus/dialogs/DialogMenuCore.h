#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/math/Math.h"
#include "engine/menus/BaseMenuCore.h"
#include "engine/menus/dialogs/DialogButtonsBase.h"
#include "engine/menus/dialogs/DialogContentBase.h"

#include <map>
#include <memory>
#include <optional>
#include <typeindex>

namespace OrvaneEngine
{

class CDialogButtonsFactory;
class CDialogContentFactory;

/// What every dialog menu shares: it shows any content block with any button block, each picked by the class of
/// the data the caller hands it and made from its template the first time that class is shown, then kept.
/// Dialogs derive from CDialogMenu<T>.
class CDialogMenuCore : public CBaseMenuCore
{
public:
    /// A content block as it came from its template: where the template placed it.
    struct SDialogContentWithPosition
    {
        Platform::CRef<CDialogContentBase> Content;
        Platform::vec2 Position{0};
    };

    /// A derived dialog with dependencies of its own takes these too and passes them on.
    void Inject(CDialogContentFactory& contentFactory, CDialogButtonsFactory& buttonsFactory, IEventBus& eventBus,
                IMenuManager& menuManager, CEventSystem& eventSystem);

    /// Shows a dialog: asks the menu manager to open this one (to close and reopen it when it is open), and puts the
    /// data's blocks up when it starts to open.
    void Set(std::shared_ptr<const IDialogContentData> contentData, std::shared_ptr<const IDialogButtonsData> buttonsData);
    const std::shared_ptr<const IDialogContentData>& GetDialogContentData() const { return ContentData; }

    void Initialize() override;
    void OnMenuOpenEnd() override;
    void OnMenuCloseStart() override;
    void OnMenuCloseEnd() override;

    /// What the dialog shows now.
    CDialogContentBase* ActiveContent() const { return _activeContent ? _activeContent->Content.Get() : nullptr; }
    CDialogButtonsBase* ActiveButtons() const { return _activeButtons.Get(); }

protected:
    /// Puts up the blocks of the data that Set stored.
    virtual void SetOnOpenStart();

    std::shared_ptr<const IDialogContentData> ContentData;
    std::shared_ptr<const IDialogButtonsData> ButtonsData;

private:
    void OnOpenStart();

    Platform::CRef<Platform::CRectTransform> _panel;
    Platform::CRef<Platform::CObject> _contentHolder;
    Platform::CRef<Platform::CObject> _buttonsHolder;
    std::map<std::type_index, SDialogContentWithPosition> _contentsDb;
    std::map<std::type_index, Platform::CRef<CDialogButtonsBase>> _buttonsDb;
    std::optional<SDialogContentWithPosition> _activeContent;
    Platform::CRef<CDialogButtonsBase> _activeButtons;
    Platform::CServiceRef<IMenuManager> _menuManager;
    Platform::CServiceRef<CDialogContentFactory> _contentFactory;
    Platform::CServiceRef<CDialogButtonsFactory> _buttonsFactory;
    /// A Set waits for the dialog's next open start.
    bool _setPending = false;

    AUTHORED_FIELDS_EXTEND(CDialogMenuCore, CBaseMenuCore, _panel, _contentHolder, _buttonsHolder)
};

} // namespace OrvaneEngine
