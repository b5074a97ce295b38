#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/values/offers/EOfferRibbonType.h"

#include <optional>
#include <string>

namespace Platform
{
class CObject;
}

namespace OrvaneEngine
{
class CUiComponentText;
class CUiTextBgResizer;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

using ServerData::EOfferRibbonType;

/// The label strip across an offer card ("Best value", "Most popular"...): shown only for a type that has one, its
/// words follow the player's language and its background fits them.
class CUiRibbon final : public Platform::CComponent,
                        public OrvaneEngine::OrvaneFramework::IConstructable,
                        public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::ITranslation& translation);
    void Construct() override;
    void Initialize() override;

    void Repaint(EOfferRibbonType ribbonType);
    void HideInternal();

    EOfferRibbonType RibbonType() const { return _ribbonType; }
    bool IsShown() const;
    /// The text key of a ribbon type; none for a type that has no words.
    static std::optional<std::string> TextKey(EOfferRibbonType ribbonType);

private:
    void RepaintText();
    void ApplyVisibility();

    Platform::CRef<Platform::CObject> _gameObject;
    Platform::CRef<OrvaneEngine::CUiComponentText> _text;
    Platform::COptionalRef<OrvaneEngine::CUiTextBgResizer> _textBgResizer;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    EOfferRibbonType _ribbonType = EOfferRibbonType::None;

    AUTHORED_FIELDS(CUiRibbon, _gameObject, _text, _ribbonType)
};

} // namespace Morvik
