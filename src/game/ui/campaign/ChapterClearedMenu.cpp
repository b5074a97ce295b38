/*
 * Fills and animates the announcement of a cleared chapter. SetChapterTier writes the title and
 * picks the underlay's sprite from the chapter's location, while OnMenuOpenStart starts PlayShow,
 * a coroutine that hides the parts and then brings in the underlay, the top and footer, the body
 * and the description in overlapping steps. The two paths meet only in the authored view parts.
 * The tweens and delays started here are unscaled.
 */
#include "game/ui/campaign/ChapterClearedMenu.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/TextWaveAnim.h"
#include "data/campaign/CampaignConfig.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/ChapterMissionsConfig.h"
#include "data/campaign/PlayModesConfig.h"
#include "game/config/CampaignResourceConfigs.h"
#include "game/config/ResourceConfigs.h"
#include "game/input/InputLock.h"
#include "game/player/campaign/ChapterVariantProvider.h"
#include "game/player/campaign/NewGamePlusProvider.h"

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CChapterClearedMenu);

namespace Detail
{

void SetAnchoredY(CRectTransform& rect, float y)
{
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

// Moves only y, starting from where the rect stands at the call, so a start offset has to be set
// beforehand. x is read again on each step and kept.
CTween MoveY(CComponent& owner, CRectTransform& rect, float to, float duration)
{
    CRectTransform* target = &rect;
    return TweenFloat(owner, rect.AnchoredPosition().y, to, duration, [target](float y) { SetAnchoredY(*target, y); })
        .SetEase(EEase::InOutSine)
        .SetUnscaled();
}

} // namespace Detail

void CChapterClearedMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                                 OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                                 OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                                 CNewGamePlusProvider& newGamePlus, OrvaneEngine::ITranslation& translation,
                                 CChapterVariantProvider& chapterVariantProvider, const ServerData::CPlayModesConfig& playModesConfig,
                                 const CResourceConfigs& resourceConfigs)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _newGamePlus = &newGamePlus;
    _translation = &translation;
    _chapterVariantProvider = &chapterVariantProvider;
    _playModesConfig = &playModesConfig;
    _resourceConfigs = &resourceConfigs;
}

EInputLockLayer CChapterClearedMenu::InputLockLayer() const
{
    return EInputLockLayer::FullscreenOverlay;
}

void CChapterClearedMenu::SetChapterTier(int chapterTier)
{
    _chapterTier = chapterTier;
    const std::string word = _translation->GetText("Chapter.Name").value_or("Chapter");
    // Only the title uses the number from GetDisplayTier; _chapterTier and the location lookup
    // keep the content tier as it was passed in.
    _chapterText->SetValue(Format("{0} {1}", word, _newGamePlus->GetDisplayTier(chapterTier)));
    ShowLocationGround(chapterTier);
}

void CChapterClearedMenu::ShowLocationGround(int chapterTier)
{
    const auto* campaign = _playModesConfig->GetGameMode<ServerData::CCampaignConfig>(ServerData::EPlayModeId::Campaign);
    const auto* chapter = campaign ? campaign->TryGetChapterByTier(chapterTier) : nullptr;
    if (!chapter)
    {
        return;
    }
    // The location comes from the missions config that the variant provider returns for this
    // chapter, not from the chapter config itself. Either lookup that follows, of the art or of
    // its sprite, may find nothing.
    const auto* art = _resourceConfigs->MissionLocations.Find(_chapterVariantProvider->GetMissionsConfig(*chapter).LocationId());
    if (auto sprite = art ? CUiSystem::Current().Sprites().Find(art->Background) : nullptr)
    {
        _underlayImage->SetSprite(std::move(sprite));
    }
}

void CChapterClearedMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    // Forget lets the opening go on without waiting for the show, and OwnedBy binds the task to
    // this menu, whose parts it keeps touching after each wait.
    PlayShow().OwnedBy(*this).Forget();
}

CTask<> CChapterClearedMenu::PlayShow()
{
    // The whole start state is set before the first wait, so no part is seen at its final look
    // while the earlier steps run. The top starts at y 120 and the footer at -120, both to end at
    // 0, and the body starts at scale zero.
    _descriptionText->SetAlpha(0);
    _underlayImage->SetAlpha(0);
    _topContent.CanvasGroup().SetAlpha(0);
    _bodyContent.CanvasGroup().SetAlpha(0);
    _footerContent.CanvasGroup().SetAlpha(0);
    Detail::SetAnchoredY(_topContent.RectTransform(), 120);
    _bodyContent.RectTransform().Object().Transform().SetLocalScale(vec3(0));
    Detail::SetAnchoredY(_footerContent.RectTransform(), -120);

    auto* underlay = _underlayImage.Get();
    TweenFade(*underlay, 0, 1, 0.3f).SetUnscaled();
    // The waits are shorter than the tweens they follow, so the steps overlap: the underlay fades
    // for 0.3 s, yet the top and footer start at 0.2 s, the body at 0.25 s and the description at
    // 0.45 s.
    co_await DelayUnscaled(0.2f);

    for (const SViewContent* content : {&_topContent, &_footerContent})
    {
        TweenFade(content->CanvasGroup(), 1, 0.2f).SetEase(EEase::InOutSine).SetUnscaled();
        Detail::MoveY(*this, content->RectTransform(), 0, 0.2f);
    }
    co_await DelayUnscaled(0.05f);

    TweenFade(_bodyContent.CanvasGroup(), 1, 0.4f).SetEase(EEase::InOutSine).SetUnscaled();
    // OutBack overshoots the final scale of 1 before it settles.
    TweenScale(_bodyContent.RectTransform().Object().Transform(), 1.0f, 0.4f).SetEase(EEase::OutBack).SetUnscaled();
    co_await DelayUnscaled(0.2f);

    // Kept at zero until the wave animation is about to start, so the text stays hidden through
    // the earlier steps.
    _descriptionText->SetAlpha(1);
    co_await _descriptionWaveAnim->PlayAnim();
}

} // namespace Morvik
