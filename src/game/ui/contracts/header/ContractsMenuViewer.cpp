/*
 * Turns the tab's contract type into the sprite index shared by frame and footer.
 */
#include "game/ui/contracts/header/ContractsMenuViewer.h"

#include "platform/content/Template.h"
#include "engine/widgets/UiSpriteSwapper.h"
#include "data/features/contracts/ContractsConfigBase.h"

namespace Morvik
{

REGISTER_COMPONENT(CContractsMenuViewer);

void CContractsMenuViewer::Repaint(ServerData::EContractType type)
{
    // Type 1 shows sprite 0; type 0 gives -1 and leaves the board unchanged.
    const int index = static_cast<int>(type) - 1;
    if (index < 0)
    {
        return;
    }
    _shownIndex = index;
    _frameSwapper->SetSprite(index);
    _footerSwapper->SetSprite(index);
}

} // namespace Morvik
