/*
 * Turns a click into a link lookup: the pointer position goes from screen to canvas to the text's
 * local space, and the address found there is opened.
 */
#include "engine/menus/dialogs/HyperlinkHandler.h"

#include "platform/content/Template.h"
#include "platform/device/Device.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/text/UiText.h"

namespace OrvaneEngine
{

using namespace Platform;

void CHyperlinkHandler::Construct()
{
    _richText = Object().RequireComponent<CUiText>();
}

void CHyperlinkHandler::OnPointerClick(SPointerEventData& data)
{
    CUiText& text = *_richText;
    auto& rect = text.RectTransform();
    const CCanvas* canvas = rect.Canvas();
    // Without a canvas the position cannot be converted, so the click is ignored.
    if (!canvas)
    {
        return;
    }
    if (auto link = text.LinkAt(rect.CanvasToLocal(canvas->ScreenToCanvas(data.Position))))
    {
        CDevice::OpenUrl(*link);
    }
}

REGISTER_COMPONENT(CHyperlinkHandler);

} // namespace OrvaneEngine
