#include "game/ui/campaign/ChapterClearedMenu.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CChapterClearedMenu);

} // namespace Morvik
