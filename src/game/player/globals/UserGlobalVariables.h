#pragma once

#include "data/values/EGlobalVariable.h"
#include "engine/events/EventBusSignal.h"
#include "platform/core/OrderedMap.h"

#include <cstdint>
#include <string>

namespace Morvik
{

/// One stored number of the player.
class CGlobalVariable
{
public:
    explicit CGlobalVariable(ServerData::EGlobalVariable id) : _id(id) {}

    ServerData::EGlobalVariable Id() const { return _id; }
    /// The value cut to 32 bits.
    int IntValue() const { return static_cast<int>(_value); }
    std::int64_t LongValue() const { return _value; }

    void SetValue(std::int64_t value) { _value = value; }
    void AddValue(std::int64_t n) { _value += n; }
    /// A variable kept as text (lists of tokens).
    const std::string& StringValue() const { return _text; }
    void SetStringValue(std::string text) { _text = std::move(text); }

private:
    ServerData::EGlobalVariable _id;
    std::int64_t _value = 0;
    std::string _text;
};

/// A global variable was changed.
struct CGlobalVariableChangedSignal final : OrvaneEngine::IEventBusSignal
{
    explicit CGlobalVariableChangedSignal(ServerData::EGlobalVariable id) : Id(id) {}
    ServerData::EGlobalVariable Id;
};

/// The player's global variables: flags and counters that several features keep, among them the new-game-plus cycle.
// PENDING: set-up from stored data, CGlobalVariableChangedSignal after each change (and so its saving) are to come.
class CUserGlobalVariables
{
public:
    /// Sets the variables up from their part of the stored data.
    void Setup() {}
    /// The variable, made with 0 on first use.
    CGlobalVariable& GetOrCreate(ServerData::EGlobalVariable id);
    void SetVariable(ServerData::EGlobalVariable id, bool value) { SetVariable(id, static_cast<std::int64_t>(value ? 1 : 0)); }
    void SetVariable(ServerData::EGlobalVariable id, std::int64_t value) { GetOrCreate(id).SetValue(value); }
    void IncrementValue(ServerData::EGlobalVariable id) { GetOrCreate(id).AddValue(1); }
    void SetStringVariable(ServerData::EGlobalVariable id, std::string text) { GetOrCreate(id).SetStringValue(std::move(text)); }

private:
    Platform::COrderedMap<ServerData::EGlobalVariable, CGlobalVariable> _variables;
};

} // namespace Morvik
