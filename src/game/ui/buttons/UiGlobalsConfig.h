#pragma once

#include "platform/ui/Color.h"

#include <string>

namespace Morvik
{

/// The UI-wide looks that code applies: the material that greys an image, the scrolling wave's material and the red of an
/// unaffordable price.
struct CUiGlobalsConfig
{
    std::string GrayscaleMaterial = "Greyscale";
    std::string SimpleScrollWaveMaterial = "ScrollWave";
    Platform::SColor RedTextColor = Platform::SColor(0.898f, 0.282f, 0.302f, 1); // #E5484D
};

/// Picks a price's text colour by whether the player can pay it.
class IValueEntityPriceColorProvider
{
public:
    virtual ~IValueEntityPriceColorProvider() = default;
    virtual Platform::SColor GetColor(bool hasEnoughCurrency) const = 0;
};

/// The authored colour when affordable, the UI's red when not.
class CDefaultValueEntityPriceColorProvider final : public IValueEntityPriceColorProvider
{
public:
    explicit CDefaultValueEntityPriceColorProvider(const CUiGlobalsConfig& uiGlobals) : _uiGlobals(uiGlobals) {}

    void InitDefaultColor(Platform::SColor color) { _defaultColor = color; }
    Platform::SColor GetColor(bool hasEnoughCurrency) const override { return hasEnoughCurrency ? _defaultColor : _uiGlobals.RedTextColor; }

private:
    const CUiGlobalsConfig& _uiGlobals;
    Platform::SColor _defaultColor = Platform::SColor::White();
};

} // namespace Morvik
