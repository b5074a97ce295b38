/*
 * Switches on each tweener wired into the component in a single pass at initialization and keeps
 * no other state.
 */
#include "game/ui/blacklist/BlacklistEventHintCardTweener.h"

#include "platform/content/Template.h"
#include "engine/widgets/Tweener.h"

namespace Morvik
{

REGISTER_COMPONENT(CBlacklistEventHintCardTweener);

void CBlacklistEventHintCardTweener::Initialize()
{
    for (const auto& tweener : _tweeners)
    {
        tweener->Enable();
    }
}

} // namespace Morvik
