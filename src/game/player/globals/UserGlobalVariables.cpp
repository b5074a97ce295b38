/*
 * Keeps the player's global variables in a map by id and sends a signal for changes made through
 * SetVariable and IncrementValue. Setup and GetOrCreate work silently, and so does a caller that
 * changes the variable GetOrCreate returns. The value is stored before the signal goes out, so a
 * handler that reads it back finds the new one.
 */
#include "game/player/globals/UserGlobalVariables.h"

#include "engine/events/EventBus.h"
#include "data/records/features/GlobalVariablesDto.h"

namespace Morvik
{

using ServerData::EGlobalVariable;

void CUserGlobalVariables::Setup(const ServerData::IGlobalVariablesData* data)
{
    if (!data)
    {
        return;
    }
    const auto stored = data->GlobalVariableData();
    if (stored.IsNull())
    {
        return;
    }
    // Only reached with a real list: an empty one clears the model, while a missing one has left
    // it as it was.
    _variables.Clear();
    for (const ServerData::IGlobalVariableData& entry : stored)
    {
        CGlobalVariable& variable = GetOrCreate(entry.Id());
        // The argument's type picks the slot, so these three calls fill text, int and long. If an
        // id occurs twice, the later entry wins.
        variable.SetValue(entry.StringValue());
        variable.SetValue(entry.IntValue());
        variable.SetValue(entry.LongValue());
    }
}

std::vector<const CGlobalVariable*> CUserGlobalVariables::Variables() const
{
    std::vector<const CGlobalVariable*> variables;
    for (const auto& [id, variable] : _variables)
    {
        // The pointers lead into the map itself, so they must not be kept across a Setup, which
        // clears it.
        variables.push_back(&variable);
    }
    return variables;
}

bool CUserGlobalVariables::TryGetValue(EGlobalVariable id, const CGlobalVariable*& variable) const
{
    variable = _variables.Find(id);
    return variable != nullptr;
}

CGlobalVariable& CUserGlobalVariables::GetOrCreate(EGlobalVariable id)
{
    if (auto* variable = _variables.Find(id))
    {
        return *variable;
    }
    _variables.Insert(id, CGlobalVariable(id));
    return _variables.At(id);
}

template <class T, class Get>
void CUserGlobalVariables::SetIfChanged(EGlobalVariable id, T value, Get get)
{
    // Setting 0 on an absent variable creates and announces it, but once GetOrCreate has made it,
    // the same call is silent. Likewise, setting false on an empty text changes nothing, because
    // empty already reads as false.
    if (const auto* existing = _variables.Find(id); existing && get(*existing) == value)
    {
        return;
    }
    GetOrCreate(id).SetValue(value);
    Announce(id);
}

void CUserGlobalVariables::SetVariable(EGlobalVariable id, bool value)
{
    SetIfChanged(id, value, [](const CGlobalVariable& variable) { return variable.BoolValue(); });
}

void CUserGlobalVariables::SetVariable(EGlobalVariable id, int value)
{
    SetIfChanged(id, value, [](const CGlobalVariable& variable) { return variable.IntValue(); });
}

void CUserGlobalVariables::SetVariable(EGlobalVariable id, std::int64_t value)
{
    SetIfChanged(id, value, [](const CGlobalVariable& variable) { return variable.LongValue(); });
}

void CUserGlobalVariables::SetVariable(EGlobalVariable id, std::string text)
{
    GetOrCreate(id).SetValue(std::move(text));
    Announce(id);
}

void CUserGlobalVariables::IncrementValue(EGlobalVariable id)
{
    // Counts in the int slot, so a variable made here goes from 0 to 1.
    GetOrCreate(id).AddValue(1);
    Announce(id);
}

void CUserGlobalVariables::Announce(EGlobalVariable id)
{
    _eventBus.Send(CGlobalVariableChangedSignal(id));
}

} // namespace Morvik
