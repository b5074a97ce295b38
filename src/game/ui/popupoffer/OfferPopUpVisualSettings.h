#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"
#include "data/values/EValueEntity.h"

#include <vector>

namespace Morvik
{

/// The colours of one currency's card in an offer pop-up.
struct SCurrencyVisualSettings
{
    ServerData::EValueEntity Entity = ServerData::EValueEntity::None;
    Platform::SColor CardBgColor;
    Platform::SColor CountBgColor;

    AUTHORED_FIELDS(SCurrencyVisualSettings, Entity, CardBgColor, CountBgColor)
};

/// The card colours of every currency an offer pop-up can show.
class COfferPopUpVisualSettings final : public Platform::CComponent
{
public:
    /// The entity's colours; none when the pop-up has no colours for it.
    const SCurrencyVisualSettings* GetColorSettings(ServerData::EValueEntity entity) const;
    const std::vector<SCurrencyVisualSettings>& Settings() const { return _settings; }

private:
    std::vector<SCurrencyVisualSettings> _settings;

    AUTHORED_FIELDS(COfferPopUpVisualSettings, _settings)
};

} // namespace Morvik
