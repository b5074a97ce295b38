/*
 * Fills a card's badge and description from its play style, switches it between two looks and
 * fades it in. Inject has to come before a refresh, because the text lookup goes through the
 * stored translation. The look and the fade use separate canvas groups, so Show or Hide can run
 * before or during a reveal without disturbing its alpha.
 */
#include "game/ui/missionresult/methods/MethodCard.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "engine/translation/ITranslation.h"
#include "game/config/CampaignResourceConfigs.h"
#include "game/config/ResourceConfigs.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

void CMethodCard::Inject(const CResourceConfigs* resourceConfigs, OrvaneEngine::ITranslation& translation)
{
    _resourceConfigs = resourceConfigs;
    _translation = &translation;
}

void CMethodCard::Refresh()
{
    RefreshBadge();
    RefreshDescription();
}

void CMethodCard::RefreshBadge()
{
    // Without configs, or without an entry for this style, the badge keeps its current sprite.
    const CPlayStyleResourceConfig* config = _resourceConfigs ? _resourceConfigs->PlayStyles.Find(_playStyle) : nullptr;
    if (config)
    {
        _badge->SetSpriteName(config->Badge);
    }
}

void CMethodCard::RefreshDescription()
{
    const std::string key = std::string(DescriptionKeyPrefix) + std::string(EnumName(_playStyle));
    // A missing translation shows the key itself.
    _descriptionText->SetValue(_translation->GetText(key).value_or(key));
}

void CMethodCard::Show()
{
    _discoveredGroup->SetAlpha(1);
    _hiddenGroup->SetAlpha(0);
}

void CMethodCard::Hide()
{
    _discoveredGroup->SetAlpha(0);
    _hiddenGroup->SetAlpha(1);
}

void CMethodCard::PrepareForReveal()
{
    _animatedGroup->SetAlpha(0);
}

CTask<> CMethodCard::PlayRevealAsync(float duration, CCancellationToken token)
{
    _animatedGroup->SetAlpha(0);
    float elapsed = 0;
    // Unscaled time keeps the fade independent of game speed; 0.06 s into 0.3 s gives alpha 0.2. A
    // zero duration skips the loop, and so the division.
    while (elapsed < duration)
    {
        elapsed += CScheduler::Current().UnscaledDeltaTime();
        _animatedGroup->SetAlpha(std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await NextFrame();
        token.ThrowIfCancellationRequested();
    }
    _animatedGroup->SetAlpha(1);
}

REGISTER_COMPONENT(CMethodCard);

} // namespace Morvik
