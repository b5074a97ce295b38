#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"

#include <memory>

namespace OrvaneEngine
{
class ITranslation;
}

namespace ServerData
{
class IOfferTitle;
}

namespace Morvik
{

/// The title strip of an offer pop-up: the title's translation, or its text as the server wrote it, on the
/// title's own colour when it has one.
class CVisualPopUpOfferTitle final : public Platform::CComponent
{
public:
    void Inject(OrvaneEngine::ITranslation& translation);
    void Awake() override;

    /// Writes the title. A colour that does not parse is logged and leaves the strip's background as it was.
    void Repaint(std::shared_ptr<const ServerData::IOfferTitle> data);
    OrvaneEngine::CUiComponentText& TitleText() const { return *_titleText; }
    OrvaneEngine::CUiComponentImage* BackgroundImage() const { return _backgroundImage.Get(); }

private:
    void RepaintBackground();

    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _backgroundImage;
    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _titleText;
    bool _ignoreBackgroundColor = false;

    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    std::shared_ptr<const ServerData::IOfferTitle> _data;

    AUTHORED_FIELDS(CVisualPopUpOfferTitle, _backgroundImage, _titleText, _ignoreBackgroundColor)
};

} // namespace Morvik
