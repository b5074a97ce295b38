#include "engine/lifecycle/ScriptExecutionOrder.h"

#include "platform/content/Template.h"

namespace OrvaneEngine::OrvaneFramework
{

int CScriptExecutionOrder::GetScriptOrder(const std::type_info& type) const
{
    auto found = _orderByType.find(std::type_index(type));
    return found == _orderByType.end() ? 0 : found->second;
}

void CScriptExecutionOrder::SetScriptOrder(const std::type_info& type, int order)
{
    _orderByType[std::type_index(type)] = order;
}

void CScriptExecutionOrder::BuildTable()
{
    for (const auto& line : _orderedTypes)
    {
        const auto* entry = Platform::CComponentRegistry::Find(line._type);
        if (!entry)
        {
            throw Platform::CContentError("script order names " + line._type + ", which is no registered component");
        }
        _orderByType[entry->Type] = line._order;
    }
}

} // namespace OrvaneEngine::OrvaneFramework
