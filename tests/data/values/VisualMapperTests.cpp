/*
 * Checks the mapping of offer visuals between DTOs and model objects, including the title and
 * background nested inside them. The requests go through the engine's mapper, with interface
 * pointers as source and target types, and the results are cast down to see which concrete kind
 * came out. One test makes the full round trip; the others cover absent parts, the remaining title
 * and background kinds, and input that has no mapping.
 */
#include "data/values/offers/VisualMapper.h"

#include "engine/mapper/Mapper.h"
#include "data/records/offers/StandardOfferVisualDto.h"
#include "data/values/offers/ColoredOfferBackground.h"
#include "data/values/offers/ColoredOfferTitleBackground.h"
#include "data/values/offers/ImageOfferBackground.h"
#include "data/values/offers/StandardOfferTitle.h"
#include "data/values/offers/StandardOfferVisual.h"

#include <gtest/gtest.h>

using namespace ServerData;

namespace
{

// Google Test builds a new fixture for each test, so mappings are not shared between tests.
class CVisualMapperTest : public testing::Test
{
protected:
    // The template arguments name the interfaces, so the concrete kind has to be found from the
    // object at run time.
    std::shared_ptr<IOfferVisual> ToModel(std::shared_ptr<IOfferVisualDto> dto) const
    {
        return Mapper.Map<std::shared_ptr<IOfferVisualDto>, std::shared_ptr<IOfferVisual>>(dto);
    }

    std::shared_ptr<IOfferVisualDto> ToDto(std::shared_ptr<IOfferVisual> visual) const
    {
        return Mapper.Map<std::shared_ptr<IOfferVisual>, std::shared_ptr<IOfferVisualDto>>(visual);
    }

    // Must stay declared before VisualMapper, which receives it in its initialiser: members are
    // built in declaration order and destroyed in reverse.
    OrvaneEngine::CMapper Mapper;
    // The tests never call this member; it only has to exist beside Mapper while they run.
    CVisualMapper VisualMapper{Mapper};
};

TEST_F(CVisualMapperTest, VisualWithoutTitleOrBackgroundKeepsItsOwnFields)
{
    // A null title or background must come through as null without making the whole visual null.
    auto dto = std::make_shared<CStandardOfferVisualDto>(nullptr, "#112233", nullptr, 60'000, EOfferRibbonType::Forever);
    auto visual = std::dynamic_pointer_cast<CStandardOfferVisual>(ToModel(dto));
    // dynamic_pointer_cast gives null for a wrong kind as well as for a null result, so this ends
    // the test before the pointer is used.
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->Title(), nullptr);
    EXPECT_EQ(visual->Background(), nullptr);
    EXPECT_EQ(visual->BackgroundMenuColorHex(), "#112233");
    EXPECT_EQ(visual->PopUpIntervalInMs(), 60'000);
    EXPECT_EQ(visual->RibbonType(), EOfferRibbonType::Forever);
}

TEST_F(CVisualMapperTest, ColouredTitleAndImageBackgroundGoThereAndBack)
{
    auto dto = std::make_shared<CStandardOfferVisualDto>(
        std::make_shared<CColoredOfferTitleBackgroundDto>("Big deal", "offer_title", "#ff0000"), "#000000",
        std::make_shared<CImageOfferBackgroundDto>("https://cdn/offer.png"), std::nullopt, EOfferRibbonType::MostPopular);
    auto visual = std::dynamic_pointer_cast<CStandardOfferVisual>(ToModel(dto));
    ASSERT_NE(visual, nullptr);
    // The nested title has to arrive as the coloured kind; mapping it to the plain one would lose
    // the colour and give null here.
    auto title = std::dynamic_pointer_cast<CColoredOfferTitleBackground>(visual->Title());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Title(), "Big deal");
    EXPECT_EQ(title->LangKey(), "offer_title");
    EXPECT_EQ(title->HexColor(), "#ff0000");
    auto background = std::dynamic_pointer_cast<CImageOfferBackground>(visual->Background());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->Url(), "https://cdn/offer.png");
    // A missing interval stays missing and does not turn into 0.
    EXPECT_FALSE(visual->PopUpIntervalInMs().has_value());
    EXPECT_EQ(visual->RibbonType(), EOfferRibbonType::MostPopular);

    // Maps the model made above, not the first DTO, so a field dropped in either direction shows
    // up below.
    auto back = std::dynamic_pointer_cast<CStandardOfferVisualDto>(ToDto(visual));
    ASSERT_NE(back, nullptr);
    auto backTitle = std::dynamic_pointer_cast<CColoredOfferTitleBackgroundDto>(back->Title());
    ASSERT_NE(backTitle, nullptr);
    EXPECT_EQ(backTitle->Title(), "Big deal");
    EXPECT_EQ(backTitle->LangKey(), "offer_title");
    EXPECT_EQ(backTitle->ColorHex(), "#ff0000");
    auto backBackground = std::dynamic_pointer_cast<CImageOfferBackgroundDto>(back->Background());
    ASSERT_NE(backBackground, nullptr);
    EXPECT_EQ(backBackground->Url(), "https://cdn/offer.png");
    EXPECT_EQ(back->BackgroundMenuColorHex(), "#000000");
    EXPECT_FALSE(back->PopUpIntervalInMs().has_value());
    EXPECT_EQ(back->RibbonType(), EOfferRibbonType::MostPopular);
}

TEST_F(CVisualMapperTest, StandardTitleAndColouredBackground)
{
    auto title = std::make_shared<CStandardOfferTitle>("Plain", "plain_key");
    // The title is mapped on its own here, from model to DTO, while the background below goes the
    // other way. The explicit arguments also turn the concrete pointer into the interface pointer
    // the mapping is asked for.
    auto dto = Mapper.Map<std::shared_ptr<IOfferTitle>, std::shared_ptr<IOfferTitleDto>>(title);
    auto standard = std::dynamic_pointer_cast<CStandardOfferTitleDto>(dto);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->Title(), "Plain");
    EXPECT_EQ(standard->LangKey(), "plain_key");

    auto background = Mapper.Map<std::shared_ptr<IOfferBackgroundDto>, std::shared_ptr<IOfferBackground>>(
        std::make_shared<CColoredOfferBackgroundDto>("#abcdef"));
    auto colored = std::dynamic_pointer_cast<CColoredOfferBackground>(background);
    ASSERT_NE(colored, nullptr);
    EXPECT_EQ(colored->HexColor(), "#abcdef");
}

/// Kinds the mapper does not know.
class COtherTitleDto final : public IOfferTitleDto
{
};

class COtherVisual final : public IOfferVisual
{
};

// An unknown kind gives null and no exception, the same answer as for null input, so a caller
// cannot tell the two apart from the result.
TEST_F(CVisualMapperTest, UnknownKindsAndEmptyObjectsMapToNothing)
{
    // The extra parentheses are needed: the macro would otherwise split its arguments at the comma
    // between the template arguments.
    EXPECT_EQ((Mapper.Map<std::shared_ptr<IOfferTitleDto>, std::shared_ptr<IOfferTitle>>(std::make_shared<COtherTitleDto>())), nullptr);
    EXPECT_EQ(ToDto(std::make_shared<COtherVisual>()), nullptr);
    EXPECT_EQ(ToModel(nullptr), nullptr);
}

} // namespace
