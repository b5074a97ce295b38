#include "game/ui/popupoffer/OfferPopUpVisualSettings.h"

#include "platform/content/Template.h"

#include <algorithm>

namespace Morvik
{

REGISTER_COMPONENT(COfferPopUpVisualSettings);

// The first match wins if an entity is listed twice. The pointer leads into _settings, so it must
// not outlive this component.
const SCurrencyVisualSettings* COfferPopUpVisualSettings::GetColorSettings(ServerData::EValueEntity entity) const
{
    const auto found = std::ranges::find(_settings, entity, &SCurrencyVisualSettings::Entity);
    return found == _settings.end() ? nullptr : &*found;
}

} // namespace Morvik
