#pragma once

#include "platform/content/Fields.h"
#include "platform/core/text/EnumNames.h"
#include "platform/ui/graphics/UiImage.h"

namespace OrvaneEngine
{

/// The UI image with one more way to slice: in three, side by side, so that a bar's or button's ends keep their
/// shape while the middle stretches and the height scales as a whole. Otherwise it draws as the plain image.
class CImage : public Platform::CUiImage
{
public:
    enum class ESlicingType
    {
        NineSlice = 0,
        HorizontalSlice = 1,
    };

protected:
    void PopulateMesh(Platform::CUiMesh& mesh) override;

private:
    void PopulateHorizontalSlices(Platform::CUiMesh& mesh, const Platform::CSprite& sprite);

    ESlicingType _slicingType = ESlicingType::NineSlice;

    AUTHORED_FIELDS_EXTEND(CImage, Platform::CUiImage, _slicingType)
};
ENUM_NAMES(CImage::ESlicingType, NineSlice, HorizontalSlice)

} // namespace OrvaneEngine
