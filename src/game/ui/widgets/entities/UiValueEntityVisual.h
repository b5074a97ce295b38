/*
 * Declares a widget that shows one value entity through an icon part, an amount text and an
 * optional time text. Callers hand over a value, which is kept so that it can be drawn again, or
 * drive the amount and time directly. The amount text is required, while a missing time text or
 * layout group just makes the matching calls do nothing.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/widgets/entities/UiEntityVisual.h"

#include <cstdint>
#include <memory>

namespace OrvaneEngine
{
class CUiComponentText;
class ITranslation;
} // namespace OrvaneEngine

namespace Platform
{
class CHorizontalLayoutGroup;
}

namespace ServerData
{
class IValueEntity;
}

namespace Morvik
{

class CUiEntityVisual;
class CUser;

/// A value entity drawn whole: its icon, its amount (or the word for free) and, for a timed one, its duration.
class CUiValueEntityVisual final : public Platform::CComponent,
                                   public OrvaneEngine::OrvaneFramework::IConstructable,
                                   public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CUser& user, OrvaneEngine::ITranslation& translation);
    void Construct() override;
    void Initialize() override;

    void Set(std::shared_ptr<const ServerData::IValueEntity> value);
    /// Draws the current value again.
    void Set();
    /// Lays the row out again after a change.
    void Refresh();
    void SetAmountValue(int value);
    void SetAmountAsFree();
    void ResetAmountValue();
    void SetTimeValue(std::int64_t durationInMs);
    void ResetTimeValue();

    // Dereferences an optional reference, so call it only after Construct has had its chance to
    // fill an empty one.
    CUiEntityVisual& EntityVisual() const { return *_entityVisual; }
    const std::shared_ptr<const ServerData::IValueEntity>& Value() const { return _value; }
    OrvaneEngine::CUiComponentText& Amount() const { return *_amount; }

private:
    Platform::CTask<> RunLayoutOnce();
    std::string FreeText() const;

    Platform::CRef<OrvaneEngine::CUiComponentText> _amount;
    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _time;
    Platform::COptionalRef<Platform::CHorizontalLayoutGroup> _horizontalLayout;
    // Optional in the authored data because Construct can find it among the children.
    Platform::COptionalRef<CUiEntityVisual> _entityVisual;

    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    // Zero until Initialize copies the amount text's authored margins.
    Platform::vec4 _unitIconMargins{0};
    // Shared ownership keeps the entity alive for later redraws; null until the first value is
    // set.
    std::shared_ptr<const ServerData::IValueEntity> _value;

    AUTHORED_FIELDS(CUiValueEntityVisual, _amount, _time, _horizontalLayout, _entityVisual)
};

} // namespace Morvik
