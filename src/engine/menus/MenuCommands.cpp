#include "engine/menus/MenuCommands.h"

#include "engine/menus/IMenu.h"

namespace OrvaneEngine
{

using namespace Platform;

COpenMenuCommand::COpenMenuCommand(IMenu& menu, std::function<void()> onBeforeOpenStart, std::optional<int> strategyIndex)
    : _menu(menu), _onBeforeOpenStart(onBeforeOpenStart ? std::move(onBeforeOpenStart) : [] {}), _strategyIndex(strategyIndex)
{
}

CTask<> COpenMenuCommand::Execute(CCancellationToken token)
{
    _onBeforeOpenStart();
    return _menu->Open(_strategyIndex, std::move(token));
}

CTask<> CCloseMenuCommand::Execute(CCancellationToken token)
{
    return _menu->Close(_strategyIndex, std::move(token));
}

} // namespace OrvaneEngine
