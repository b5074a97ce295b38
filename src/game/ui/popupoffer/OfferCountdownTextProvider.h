#pragma once

#include "engine/widgets/UiCountdown.h"

#include <cstdint>
#include <memory>
#include <string>

namespace OrvaneEngine
{
class ITranslation;
}

namespace Morvik
{

class CLocalizeTimeSpanProviderAlwaysTwoParts;

/// Writes an offer's time left in two parts with the player's unit letters ("1d 04h", "3m 09s").
class COfferCountdownTextProvider final : public OrvaneEngine::CUiCountdown::ICountdownTextProvider
{
public:
    explicit COfferCountdownTextProvider(OrvaneEngine::ITranslation& translation);
    ~COfferCountdownTextProvider() override;

    std::string CountdownText(std::int64_t secondsLeft) override;

private:
    std::shared_ptr<CLocalizeTimeSpanProviderAlwaysTwoParts> _format;
};

} // namespace Morvik
