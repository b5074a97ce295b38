#include "game/player/globals/UserGlobalVariables.h"

namespace Morvik
{

CGlobalVariable& CUserGlobalVariables::GetOrCreate(ServerData::EGlobalVariable id)
{
    if (auto* variable = _variables.Find(id))
    {
        return *variable;
    }
    _variables.Insert(id, CGlobalVariable(id));
    return _variables.At(id);
}

} // namespace Morvik
