/*
 * Registers the provider and looks up the tray bar's cells by index.
 */
#include "game/ui/tray/TrayIconTargetProvider.h"

#include "platform/content/Template.h"
#include "platform/ui/RectTransform.h"

namespace Morvik
{

REGISTER_COMPONENT(CTrayIconTargetProvider);

Platform::CRectTransform& CTrayIconTargetProvider::GetTarget(int index) const
{
    // A negative index becomes a huge unsigned one, so at() throws for it too.
    return *_holders.at(static_cast<std::size_t>(index));
}

} // namespace Morvik
