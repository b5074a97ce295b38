/*
 * Declares the concrete contracts table, which takes its storage, look-ups and reward scaling from
 * the base class.
 */
#pragma once

#include "data/features/contracts/ContractsConfigBase.h"

namespace ServerData
{

/// The shipped contracts.
class CContractsConfig final : public CContractsConfigBase
{
public:
    CContractsConfig();

private:
    void AddDailyContracts();
    void AddWeeklyContracts();
    void AddLiveEventContracts();
};

} // namespace ServerData
