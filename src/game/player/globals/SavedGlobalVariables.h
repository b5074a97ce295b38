#pragma once

#include "data/records/features/GlobalVariablesDto.h"

#include <vector>

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// One global variable as saved, with all three of its values.
class CSavedGlobalVariable final : public ServerData::IGlobalVariableData
{
public:
    CSavedGlobalVariable() = default;
    CSavedGlobalVariable(ServerData::EGlobalVariable id, std::string stringValue, int intValue, std::int64_t longValue)
        : _id(id), _stringValue(std::move(stringValue)), _intValue(intValue), _longValue(longValue)
    {
    }

    ServerData::EGlobalVariable Id() const override { return _id; }
    const std::string& StringValue() const override { return _stringValue; }
    int IntValue() const override { return _intValue; }
    std::int64_t LongValue() const override { return _longValue; }

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    ServerData::EGlobalVariable _id{};
    std::string _stringValue;
    int _intValue = 0;
    std::int64_t _longValue = 0;
};

/// The global variables' part of the saved player: one entry per variable, in the model's order.
class CSavedGlobalVariables final : public ServerData::IGlobalVariablesData
{
public:
    static constexpr const char* MemberName = "_globalVariablesData";

    CSavedGlobalVariables() = default;
    explicit CSavedGlobalVariables(std::vector<CSavedGlobalVariable> variables) : _globalVariables(std::move(variables)) {}
    static CSavedGlobalVariables Of(const ServerData::IGlobalVariablesData& data);

    ServerData::CViewArray<ServerData::IGlobalVariableData> GlobalVariableData() const override { return _globalVariables; }
    const std::vector<CSavedGlobalVariable>& Entries() const { return _globalVariables; }

    Platform::CJson ToJson() const;
    static CSavedGlobalVariables FromJson(const Platform::CJson& json);

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    std::vector<CSavedGlobalVariable> _globalVariables;
};

} // namespace Morvik
