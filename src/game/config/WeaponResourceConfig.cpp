/*
 * Resolves a weapon's display text from its config, with fallbacks for a null config and an
 * untranslated key.
 */
#include "game/config/WeaponResourceConfig.h"

#include "engine/translation/ITranslation.h"

namespace Morvik
{

std::string WeaponDisplayName(const OrvaneEngine::ITranslation& translation, const CWeaponResourceConfig* look)
{
    if (!look)
    {
        return {};
    }
    return translation.GetText(look->DisplayName).value_or(look->DisplayName);
}

} // namespace Morvik
