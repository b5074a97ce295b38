/*
 * Runs a dialog from request to close. Set stores the two data objects and asks the menu manager
 * to open this menu; the open-start event then finds a block for each data class, making it on
 * first use, fills it and fits the panel to the content. Later open and close steps are passed on
 * to the active content. The end of closing unsets both blocks but leaves them cached for the next
 * dialog.
 */
#include "engine/menus/dialogs/DialogMenuCore.h"

#include "platform/scene/Object.h"
#include "engine/menus/dialogs/DialogButtonsFactory.h"
#include "engine/menus/dialogs/DialogContentFactory.h"

namespace OrvaneEngine
{

using namespace Platform;

void CDialogMenuCore::Inject(CDialogContentFactory& contentFactory, CDialogButtonsFactory& buttonsFactory, IEventBus& eventBus,
                             IMenuManager& menuManager, CEventSystem& eventSystem)
{
    CBaseMenuCore::Inject(eventSystem, menuManager, eventBus);
    _contentFactory = &contentFactory;
    _buttonsFactory = &buttonsFactory;
    _menuManager = &menuManager;
}

void CDialogMenuCore::Initialize()
{
    CBaseMenuCore::Initialize();
    _contentsDb.clear();
    _buttonsDb.clear();
    SubscribeTyped(ETypedEvent::MenuOpenStart, this, [this] { OnOpenStart(); });
}

void CDialogMenuCore::Set(std::shared_ptr<const IDialogContentData> contentData, std::shared_ptr<const IDialogButtonsData> buttonsData)
{
    ContentData = std::move(contentData);
    ButtonsData = std::move(buttonsData);
    // Raised before OpenMenu, so an open start that comes from inside that call already finds the
    // new data.
    _setPending = true;
    _menuManager->OpenMenu(Id());
}

void CDialogMenuCore::OnOpenStart()
{
    // Once per Set: an opening without new data shows what it showed.
    if (_setPending)
    {
        // Lowered before the blocks go up, so a Set made while they are being filled stays pending
        // for the next opening.
        _setPending = false;
        SetOnOpenStart();
    }
}

void CDialogMenuCore::SetOnOpenStart()
{
    const IDialogContentData& contentData = *ContentData;
    // typeid on a polymorphic reference gives the run-time class, so derived data is looked up
    // under its own key, not its base's.
    const std::type_info& contentClass = typeid(contentData);
    std::type_index contentType(contentClass);
    auto content = _contentsDb.find(contentType);
    if (content == _contentsDb.end())
    {
        CDialogContentBase& made = _contentFactory->Create(contentClass, *_contentHolder);
        auto& rect = made.Object().RequireComponent<CRectTransform>();
        // The drawn position must be read before the rect is zeroed below; later showings take it
        // from this entry.
        content = _contentsDb.emplace(contentType, SDialogContentWithPosition{made, rect.AnchoredPosition()}).first;
        // The content sits at its holder's origin; the panel takes the place its template was drawn at.
        rect.SetAnchoredPosition(vec2(0));
    }
    content->second.Content->Set(contentData);
    _activeContent = content->second;

    const IDialogButtonsData& buttonsData = *ButtonsData;
    const std::type_info& buttonsClass = typeid(buttonsData);
    std::type_index buttonsType(buttonsClass);
    auto buttons = _buttonsDb.find(buttonsType);
    if (buttons == _buttonsDb.end())
    {
        buttons = _buttonsDb.emplace(buttonsType, CRef<CDialogButtonsBase>(_buttonsFactory->Create(buttonsClass, *_buttonsHolder))).first;
    }
    buttons->second->Set(buttonsData);
    _activeButtons = buttons->second;

    vec2 size = _activeContent->Content->Object().RequireComponent<CRectTransform>().Rect().Size;
    // Axis 0 is the width and 1 the height: content of 600 by 400 makes the panel 600 wide and 400
    // high.
    _panel->SetSizeWithCurrentAnchors(0, size.x);
    _panel->SetSizeWithCurrentAnchors(1, size.y);
    _panel->SetAnchoredPosition(_activeContent->Position);
}

void CDialogMenuCore::OnMenuOpenEnd()
{
    CBaseMenuCore::OnMenuOpenEnd();
    if (auto* content = ActiveContent())
    {
        content->MenuOpenEnd();
    }
}

void CDialogMenuCore::OnMenuCloseStart()
{
    CBaseMenuCore::OnMenuCloseStart();
    if (auto* content = ActiveContent())
    {
        content->MenuCloseStart();
    }
}

void CDialogMenuCore::OnMenuCloseEnd()
{
    CBaseMenuCore::OnMenuCloseEnd();
    if (auto* content = ActiveContent())
    {
        content->Unset();
    }
    // Dropped only after Unset has run; the map still holds the block.
    _activeContent.reset();
    if (auto* buttons = ActiveButtons())
    {
        buttons->Unset();
    }
    _activeButtons.Reset();
}

} // namespace OrvaneEngine
