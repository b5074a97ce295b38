#pragma once

namespace ServerData
{
class IValueEntity;
}

namespace Morvik
{

/// How many particles show an amount.
class IUiParticleCountProvider
{
public:
    virtual ~IUiParticleCountProvider() = default;
    /// Throws for an entity that is not counted (a weapon, a tag).
    virtual int GetCount(const ServerData::IValueEntity& entity) const = 0;
};

} // namespace Morvik
