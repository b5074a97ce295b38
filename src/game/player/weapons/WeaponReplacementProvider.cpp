/*
 * Maps a weapon id to the one displayed, using a table built from the configured rules on first
 * use. That table is never rebuilt, so variants that change in the remote configuration after the
 * first lookup have no effect on this object.
 */
#include "game/player/weapons/WeaponReplacementProvider.h"

#include "platform/core/Log.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/WeaponReplacementsConfig.h"

namespace Morvik
{

using ServerData::EWeaponId;

EWeaponId CWeaponReplacementProvider::GetDisplayedWeaponId(EWeaponId id)
{
    if (!_resolved)
    {
        ResolveReplacements();
    }
    // One lookup only, so replacements do not chain: with A to B and B to C active, A is displayed
    // as B.
    const auto* replacement = _replacements.Find(id);
    return replacement ? *replacement : id;
}

void CWeaponReplacementProvider::ResolveReplacements()
{
    _resolved = true;
    for (const CWeaponReplacement& rule : _replacementsConfig.Replacements())
    {
        // Variant 0 never activates a rule, even when the remote value is also 0.
        if (rule.Variant == 0 || rule.RemoteConfigKey == ERemoteConfigKey::None ||
            _remoteConfig.GetValue(rule.RemoteConfigKey).IntValue != rule.Variant)
        {
            continue;
        }
        const std::string original = Platform::EnumName(rule.OriginalId);
        const std::string replacement = Platform::EnumName(rule.ReplacementId);
        if (rule.ReplacementId == rule.OriginalId)
        {
            Platform::LogError("Weapon replacement for {} points to itself.", original);
            continue;
        }
        // The first active rule for an id wins, so the order of the configured rules matters.
        if (_replacements.Contains(rule.OriginalId))
        {
            Platform::LogError("Weapon {} already has an active replacement, ignoring the one to {}.", original, replacement);
            continue;
        }
        if (!_resourceConfigs.GetWeaponConfig(rule.ReplacementId))
        {
            Platform::LogError("Weapon replacement {} has no resource config, keeping {}.", replacement, original);
            continue;
        }
        _replacements.Insert(rule.OriginalId, rule.ReplacementId);
    }
}

} // namespace Morvik
