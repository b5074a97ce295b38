#pragma once

#include "platform/core/OrderedMap.h"
#include "engine/events/EventBusSignal.h"
#include "data/values/EGlobalVariable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class IGlobalVariablesData;
}

namespace Morvik
{

/// One stored value of the player. It has a text, an int and a long slot; each feature uses one of them for its id.
/// Flags live in the text slot as "1" or "0".
class CGlobalVariable
{
public:
    explicit CGlobalVariable(ServerData::EGlobalVariable id) : _id(id) {}

    ServerData::EGlobalVariable Id() const { return _id; }
    const std::string& StringValue() const { return _stringValue; }
    int IntValue() const { return _intValue; }
    std::int64_t LongValue() const { return _longValue; }
    /// Only the text "1" is true.
    bool BoolValue() const { return _stringValue == "1"; }

    // These change the value quietly; CUserGlobalVariables announces the changes it makes.
    void SetValue(std::string text) { _stringValue = std::move(text); }
    void SetValue(const char* text) { _stringValue = text; }
    void SetValue(bool value) { _stringValue = value ? "1" : "0"; }
    void SetValue(int value) { _intValue = value; }
    void SetValue(std::int64_t value) { _longValue = value; }
    void AddValue(int n) { _intValue += n; }

private:
    ServerData::EGlobalVariable _id;
    std::string _stringValue;
    int _intValue = 0;
    std::int64_t _longValue = 0;
};

/// A global variable was changed through the player's model.
struct CGlobalVariableChangedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CGlobalVariableChangedSignal(ServerData::EGlobalVariable changedVariable) : ChangedVariable(changedVariable) {}
    ServerData::EGlobalVariable ChangedVariable;
};

/// The player's global variables: flags and counters that several features keep, among them the new-game-plus cycle.
/// Each change made here is announced with CGlobalVariableChangedSignal, which saves it.
class CUserGlobalVariables
{
public:
    explicit CUserGlobalVariables(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    /// Takes the stored variables in place of the current ones; without a stored list nothing changes.
    void Setup(const ServerData::IGlobalVariablesData* data);

    std::vector<const CGlobalVariable*> Variables() const;
    bool IsExists(ServerData::EGlobalVariable id) const { return _variables.Contains(id); }
    bool TryGetValue(ServerData::EGlobalVariable id, const CGlobalVariable*& variable) const;
    /// The variable, made empty on first use, without a signal.
    CGlobalVariable& GetOrCreate(ServerData::EGlobalVariable id);

    // Each one announces the change; a flag, int or long equal to the stored one is no change. An absent variable
    // never counts as equal.
    void SetVariable(ServerData::EGlobalVariable id, bool value);
    void SetVariable(ServerData::EGlobalVariable id, int value);
    void SetVariable(ServerData::EGlobalVariable id, std::int64_t value);
    /// Always stored and announced, even when the text is the same.
    void SetVariable(ServerData::EGlobalVariable id, std::string text);
    void SetVariable(ServerData::EGlobalVariable id, const char* text) { SetVariable(id, std::string(text)); }
    void IncrementValue(ServerData::EGlobalVariable id);

private:
    template <class T, class Get>
    void SetIfChanged(ServerData::EGlobalVariable id, T value, Get get);
    void Announce(ServerData::EGlobalVariable id);

    OrvaneEngine::IEventBus& _eventBus;
    Platform::COrderedMap<ServerData::EGlobalVariable, CGlobalVariable> _variables;
};

} // namespace Morvik
