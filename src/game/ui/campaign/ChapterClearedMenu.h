#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "game/ui/menus/MorvikMenu.h"
#include "game/ui/widgets/ViewContent.h"

namespace OrvaneEngine
{
class CTextWaveAnim;
class CUiComponentImage;
class CUiComponentText;
class ITranslation;
} // namespace OrvaneEngine

namespace ServerData
{
class CPlayModesConfig;
}

namespace Morvik
{

class CChapterVariantProvider;
class CNewGamePlusProvider;
class CResourceConfigs;

/// Announces a cleared chapter of the campaign over the main menu, on the darkened ground of the chapter's location:
/// the chapter word with its number drops in from above, a badge grows, a line of text ripples in. A tap closes it.
class CChapterClearedMenu final : public CMorvikMenu<CChapterClearedMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CNewGamePlusProvider& newGamePlus, OrvaneEngine::ITranslation& translation,
                CChapterVariantProvider& chapterVariantProvider, const ServerData::CPlayModesConfig& playModesConfig,
                const CResourceConfigs& resourceConfigs);

    EMenuId MenuId() const override { return EMenuId::ChapterCleared; }
    EInputLockLayer InputLockLayer() const override;
    /// The title for the chapter of that content tier, as the player counts chapters, over its location's ground.
    void SetChapterTier(int chapterTier);
    void OnMenuOpenStart() override;

    int ChapterTier() const { return _chapterTier; }

private:
    Platform::CTask<> PlayShow();
    /// The underlay takes the ground of the location the chapter was fought in; it keeps its own art otherwise.
    void ShowLocationGround(int chapterTier);

    Platform::CRef<OrvaneEngine::CUiComponentText> _chapterText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _descriptionText;
    Platform::CRef<OrvaneEngine::CTextWaveAnim> _descriptionWaveAnim;
    SViewContent _topContent;
    SViewContent _bodyContent;
    SViewContent _footerContent;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _underlayImage;
    Platform::CServiceRef<CNewGamePlusProvider> _newGamePlus;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<CChapterVariantProvider> _chapterVariantProvider;
    Platform::CServiceRef<const ServerData::CPlayModesConfig> _playModesConfig;
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    int _chapterTier = 0;

    AUTHORED_FIELDS_EXTEND(CChapterClearedMenu, CMorvikMenuCore, _chapterText, _descriptionText, _descriptionWaveAnim, _topContent,
                           _bodyContent, _footerContent, _underlayImage)
};

} // namespace Morvik
