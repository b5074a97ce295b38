#pragma once

#include "data/features/contracts/ContractsConfigBase.h"

#include <memory>
#include <string>

namespace ServerData
{
class IValueEntity;
}

namespace Morvik
{

/// One contract: a goal of the table with its progress and its rewards. The progress never passes the target.
class CContract final
{
public:
    CContract(ServerData::EContractId id, ServerData::EContractType type, bool isMain, int slot, int maxProgress,
              std::shared_ptr<ServerData::IValueEntity> reward);

    ServerData::EContractId Id() const { return _id; }
    ServerData::EContractType Type() const { return _type; }
    bool IsMain() const { return _isMain; }
    /// The entry's place among the table's entries of the same id and type, from 0.
    int Slot() const { return _slot; }
    int MaxProgress() const { return _maxProgress; }
    int Progress() const { return _progress; }
    void SetProgress(int progress);
    bool IsClaimed() const { return _isClaimed; }
    bool IsBonusClaimed() const { return _isBonusClaimed; }
    const std::shared_ptr<ServerData::IValueEntity>& Reward() const { return _reward; }

    bool IsCompleted() const { return _progress >= _maxProgress; }
    bool CanBeClaimed() const { return IsCompleted() && !_isClaimed; }
    /// The second, ad-paid reward.
    bool CanBeBonusClaimed() const { return IsCompleted() && _isClaimed && !_isBonusClaimed; }
    /// Marks the reward taken; the caller grants it and announces the claim.
    void SetAsClaimed() { _isClaimed = true; }
    void SetAsBonusClaimed() { _isBonusClaimed = true; }
    void AddProgress(int amount) { SetProgress(_progress + amount); }
    /// Sets the target without cutting the progress.
    void OverrideMaxProgress(int maxProgress) { _maxProgress = maxProgress; }
    void OverrideCurrentProgress(int progress) { SetProgress(progress); }
    void SetReward(std::shared_ptr<ServerData::IValueEntity> reward) { _reward = std::move(reward); }
    /// "Type.Id.Slot", the same for a contract across regenerations.
    std::string GetGuid() const;

private:
    ServerData::EContractId _id;
    ServerData::EContractType _type;
    bool _isMain;
    int _slot;
    int _maxProgress;
    int _progress = 0;
    bool _isClaimed = false;
    bool _isBonusClaimed = false;
    std::shared_ptr<ServerData::IValueEntity> _reward;
};

} // namespace Morvik
