#pragma once

#include <memory>

namespace ServerData
{

class IValueEntity;

/// What answering the player survey pays.
class CSurveyConfig final
{
public:
    /// 5 energy, a new entity on every call.
    std::shared_ptr<IValueEntity> Reward() const;
};

} // namespace ServerData
