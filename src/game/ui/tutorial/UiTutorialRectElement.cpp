#include "game/ui/tutorial/UiTutorialRectElement.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace Morvik
{

REGISTER_COMPONENT(CUiTutorialRectElement);

void CUiTutorialRectElement::Initialize()
{
    _provider->AddRect(_rectType, Object().GetComponent<Platform::CRectTransform>());
}

} // namespace Morvik
