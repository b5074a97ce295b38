#pragma once

#include "data/net/WireFormat.h"
#include "data/records/ViewArray.h"
#include "data/records/features/EGlobalVariable.h"

#include <concepts>
#include <cstdint>
#include <string>

namespace ServerData
{

/// One named value of the player; which of its three values a variable uses depends on the variable.
class IGlobalVariableData
{
public:
    virtual ~IGlobalVariableData() = default;
    virtual EGlobalVariable Id() const = 0;
    virtual const std::string& StringValue() const = 0;
    virtual int IntValue() const = 0;
    virtual std::int64_t LongValue() const = 0;
};

class CGlobalVariableDto final : public IGlobalVariableData
{
public:
    CGlobalVariableDto() = default;
    CGlobalVariableDto(EGlobalVariable id, std::string stringValue, int intValue, std::int64_t longValue)
        : _id(id), _stringValue(std::move(stringValue)), _intValue(intValue), _longValue(longValue)
    {
    }
    /// A flag, stored as the text "1" or "0". Only a real bool picks this one, so a text literal never turns into a flag.
    template <std::same_as<bool> B>
    CGlobalVariableDto(EGlobalVariable id, B boolValue, int intValue, std::int64_t longValue)
        : CGlobalVariableDto(id, std::string(boolValue ? "1" : "0"), intValue, longValue)
    {
    }

    EGlobalVariable Id() const override { return _id; }
    const std::string& StringValue() const override { return _stringValue; }
    int IntValue() const override { return _intValue; }
    std::int64_t LongValue() const override { return _longValue; }

private:
    EGlobalVariable _id{};
    std::string _stringValue;
    int _intValue = 0;
    std::int64_t _longValue = 0;

    WIRE_FIELDS_COMPILED_ONCE(CGlobalVariableDto, _id, _stringValue, _intValue, _longValue)
};

/// The player's named flags and counters.
class IGlobalVariablesData
{
public:
    virtual ~IGlobalVariablesData() = default;
    virtual CViewArray<IGlobalVariableData> GlobalVariableData() const = 0;
};

class CGlobalVariablesDto final : public IGlobalVariablesData
{
public:
    CGlobalVariablesDto() = default;
    explicit CGlobalVariablesDto(CNullableArray<CGlobalVariableDto> globalVariables) : _globalVariables(std::move(globalVariables)) {}

    const CNullableArray<CGlobalVariableDto>& GlobalVariables() const { return _globalVariables; }
    CViewArray<IGlobalVariableData> GlobalVariableData() const override { return _globalVariables; }

private:
    CNullableArray<CGlobalVariableDto> _globalVariables;

    WIRE_FIELDS_COMPILED_ONCE(CGlobalVariablesDto, _globalVariables)
};

} // namespace ServerData
