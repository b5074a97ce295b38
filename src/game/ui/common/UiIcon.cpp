/*
 * Sets an icon's rectangle to the square that a fixed table holds for its size, in Awake and
 * whenever Resize is called.
 */
#include "game/ui/common/UiIcon.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace Morvik
{

using namespace Platform;

const std::map<EIconSize, vec2>& CUiIcon::SizesDb()
{
    static const std::map<EIconSize, vec2> sizes{{EIconSize::S, {60, 60}},    {EIconSize::M, {80, 80}},     {EIconSize::L, {100, 100}},
                                                 {EIconSize::Xl, {130, 130}}, {EIconSize::XXl, {160, 160}}, {EIconSize::XXXl, {192, 192}}};
    return sizes;
}

bool CUiIcon::Resize()
{
    auto found = SizesDb().find(_size);
    // None has no entry in the table, so it ends here.
    if (!IsAlive() || found == SizesDb().end())
    {
        return false;
    }
    auto* rect = Object().GetComponent<CRectTransform>();
    if (!rect)
    {
        return false;
    }
    vec2 difference = rect->Size() - found->second;
    // This compares the squared distance: 1e-10 means 0.00001 units, so a rectangle that already
    // fits is not written again.
    if (glm::dot(difference, difference) < 1e-10f)
    {
        return false;
    }
    rect->SetSizeWithCurrentAnchors(0, found->second.x);
    rect->SetSizeWithCurrentAnchors(1, found->second.y);
    return true;
}

REGISTER_COMPONENT(CUiIcon);

} // namespace Morvik
