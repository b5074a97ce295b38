/*
 * Converts offer visuals between server records and game objects through functions registered on a
 * shared mapper. A visual's title and background go back through that same mapper, so their
 * conversions must be registered before the first visual is converted. Each converter finds the
 * concrete class by dynamic cast and builds a new object from its values. A null input or a kind
 * without a branch becomes null and raises no error here.
 */
#include "data/values/offers/VisualMapper.h"

#include "engine/mapper/Mapper.h"
#include "data/records/offers/StandardOfferVisualDto.h"
#include "data/values/offers/ColoredOfferBackground.h"
#include "data/values/offers/ColoredOfferTitleBackground.h"
#include "data/values/offers/ImageOfferBackground.h"
#include "data/values/offers/StandardOfferTitle.h"
#include "data/values/offers/StandardOfferVisual.h"

namespace ServerData
{

namespace
{

using PTitleDto = std::shared_ptr<IOfferTitleDto>;
using PTitle = std::shared_ptr<IOfferTitle>;
using PBackgroundDto = std::shared_ptr<IOfferBackgroundDto>;
using PBackground = std::shared_ptr<IOfferBackground>;
using PVisualDto = std::shared_ptr<IOfferVisualDto>;
using PVisual = std::shared_ptr<IOfferVisual>;

// A null record fails both casts and falls through to the null at the end.
PTitle TitleFromDto(const PTitleDto& dto)
{
    // The coloured kind first: the classes are unrelated, so the order only mirrors the records.
    if (auto colored = std::dynamic_pointer_cast<CColoredOfferTitleBackgroundDto>(dto))
    {
        return std::make_shared<CColoredOfferTitleBackground>(colored->Title(), colored->LangKey(), colored->ColorHex());
    }
    if (auto standard = std::dynamic_pointer_cast<CStandardOfferTitleDto>(dto))
    {
        return std::make_shared<CStandardOfferTitle>(standard->Title(), standard->LangKey());
    }
    return nullptr;
}

// The reverse of TitleFromDto; a new title class needs a branch in both functions, or it becomes
// null on the way through.
PTitleDto TitleToDto(const PTitle& title)
{
    if (auto colored = std::dynamic_pointer_cast<CColoredOfferTitleBackground>(title))
    {
        return std::make_shared<CColoredOfferTitleBackgroundDto>(colored->Title(), colored->LangKey(), colored->HexColor());
    }
    if (auto standard = std::dynamic_pointer_cast<CStandardOfferTitle>(title))
    {
        return std::make_shared<CStandardOfferTitleDto>(standard->Title(), standard->LangKey());
    }
    return nullptr;
}

// A colour record passes on its hex string and an image record its address, both unchecked;
// nothing is downloaded here.
PBackground BackgroundFromDto(const PBackgroundDto& dto)
{
    if (auto colored = std::dynamic_pointer_cast<CColoredOfferBackgroundDto>(dto))
    {
        return std::make_shared<CColoredOfferBackground>(colored->HexColor());
    }
    if (auto image = std::dynamic_pointer_cast<CImageOfferBackgroundDto>(dto))
    {
        return std::make_shared<CImageOfferBackground>(image->Url());
    }
    return nullptr;
}

// Has a branch for each one in BackgroundFromDto, so a background keeps its kind when converted
// there and back.
PBackgroundDto BackgroundToDto(const PBackground& background)
{
    if (auto colored = std::dynamic_pointer_cast<CColoredOfferBackground>(background))
    {
        return std::make_shared<CColoredOfferBackgroundDto>(colored->HexColor());
    }
    if (auto image = std::dynamic_pointer_cast<CImageOfferBackground>(background))
    {
        return std::make_shared<CImageOfferBackgroundDto>(image->Url());
    }
    return nullptr;
}

} // namespace

// All the work happens in the constructor and nothing is stored in this object. The lambdas
// capture the mapper and not this object, so the registered conversions do not depend on it
// staying alive.
CVisualMapper::CVisualMapper(OrvaneEngine::IMapper& mapper)
{
    mapper.AddMap<PTitleDto, PTitle>(std::function<PTitle(const PTitleDto&)>(TitleFromDto));
    mapper.AddMap<PTitle, PTitleDto>(std::function<PTitleDto(const PTitle&)>(TitleToDto));
    // The mapper owns these functions, so the reference they hold lives as long as they do.
    mapper.AddMap<PVisualDto, PVisual>(std::function<PVisual(const PVisualDto&)>(
        [&mapper](const PVisualDto& dto) -> PVisual
        {
            // Any other kind of visual ends here with null, before its title and background are
            // looked at.
            auto standard = std::dynamic_pointer_cast<CStandardOfferVisualDto>(dto);
            if (!standard)
            {
                return nullptr;
            }
            // The background pair is registered further down, which is early enough because this
            // body runs when a visual is converted, not when it is registered.
            auto background = mapper.Map<PBackgroundDto, PBackground>(standard->Background());
            auto title = mapper.Map<PTitleDto, PTitle>(standard->Title());
            // A title or background that came back null is passed on as null and the visual is
            // still built. An interval that is not set stays unset.
            return std::make_shared<CStandardOfferVisual>(std::move(title), standard->BackgroundMenuColorHex(), std::move(background),
                                                          standard->PopUpIntervalInMs(), standard->RibbonType());
        }));
    mapper.AddMap<PVisual, PVisualDto>(std::function<PVisualDto(const PVisual&)>(
        [&mapper](const PVisual& visual) -> PVisualDto
        {
            // The same steps in the other direction; a field added to the visual has to be carried
            // in both lambdas, or it is lost one way.
            auto standard = std::dynamic_pointer_cast<CStandardOfferVisual>(visual);
            if (!standard)
            {
                return nullptr;
            }
            auto background = mapper.Map<PBackground, PBackgroundDto>(standard->Background());
            auto title = mapper.Map<PTitle, PTitleDto>(standard->Title());
            return std::make_shared<CStandardOfferVisualDto>(std::move(title), standard->BackgroundMenuColorHex(), std::move(background),
                                                             standard->PopUpIntervalInMs(), standard->RibbonType());
        }));
    mapper.AddMap<PBackgroundDto, PBackground>(std::function<PBackground(const PBackgroundDto&)>(BackgroundFromDto));
    mapper.AddMap<PBackground, PBackgroundDto>(std::function<PBackgroundDto(const PBackground&)>(BackgroundToDto));
}

} // namespace ServerData
