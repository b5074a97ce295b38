#pragma once

#include "data/weapons/EWeaponId.h"
#include "game/config/remote/RemoteConfigKeys.h"

#include <vector>

namespace Morvik
{

/// One rule that lets a remote-configuration variant show one weapon in place of another.
struct CWeaponReplacement
{
    CWeaponReplacement(ERemoteConfigKey remoteConfigKey, ServerData::EWeaponId replacementId, ServerData::EWeaponId originalId, int variant)
        : RemoteConfigKey(remoteConfigKey), ReplacementId(replacementId), OriginalId(originalId), Variant(variant)
    {
    }

    ERemoteConfigKey RemoteConfigKey = ERemoteConfigKey::None;
    ServerData::EWeaponId ReplacementId = ServerData::EWeaponId::None;
    ServerData::EWeaponId OriginalId = ServerData::EWeaponId::None;
    /// From 1 up within one group; 0 never activates.
    int Variant = 0;
};

/// Appends replacement rules to a table, numbering the variants of each original weapon from 1.
class CWeaponReplacementsBuilder final
{
public:
    explicit CWeaponReplacementsBuilder(std::vector<CWeaponReplacement>& replacements) : _replacements(replacements) {}

    /// Starts the group of one original weapon under one remote key.
    CWeaponReplacementsBuilder& AddReplacedWeapon(ERemoteConfigKey remoteConfigKey, ServerData::EWeaponId originalId);
    /// The next variant shows the replacement where the original would be.
    CWeaponReplacementsBuilder& Replace(ServerData::EWeaponId replacementId);
    /// The next variant exchanges the original and the replacement both ways.
    CWeaponReplacementsBuilder& Swap(ServerData::EWeaponId replacementId);

private:
    int NextVariant();

    std::vector<CWeaponReplacement>& _replacements;
    ERemoteConfigKey _currentRemoteConfigKey = ERemoteConfigKey::None;
    ServerData::EWeaponId _currentOriginalId = ServerData::EWeaponId::None;
    int _currentVariant = 0;
};

/// A table of weapon replacements, in the order they are tried.
class CWeaponReplacementsConfigBase
{
public:
    virtual ~CWeaponReplacementsConfigBase() = default;

    const std::vector<CWeaponReplacement>& Replacements() const { return _replacements; }

protected:
    CWeaponReplacementsBuilder GetBuilder() { return CWeaponReplacementsBuilder(_replacements); }

    std::vector<CWeaponReplacement> _replacements;
};

/// The game's replacements: the A/B test of the first premium weapon, which may be met as another one.
class CWeaponReplacementsConfig final : public CWeaponReplacementsConfigBase
{
public:
    CWeaponReplacementsConfig();
};

} // namespace Morvik
