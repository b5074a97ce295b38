#include "game/ui/contracts/ContractsMenu.h"

#include "platform/content/Template.h"

namespace Morvik
{

REGISTER_COMPONENT(CContractsMenu);

} // namespace Morvik
