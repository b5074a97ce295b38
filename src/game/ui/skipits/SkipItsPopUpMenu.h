#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "data/values/offers/EOfferTag.h"
#include "game/ui/skipits/SkipItsPackMenu.h"
#include "game/ui/widgets/ViewContent.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Platform
{
class CCanvasGroup;
class CRectTransform;
} // namespace Platform

namespace OrvaneEngine
{
class CTextWaveAnim;
class CUiComponentText;
} // namespace OrvaneEngine

namespace Morvik
{

class CGameModeHudManager;
class CUiBuyButton;
class CUiRibbon;
class CUser;
class IOffer;
class IRemoteConfig;

/// One pack slot of the special pack pop-up: where its reward flies from, its amount, its buy button and the part
/// that fades and slides in.
struct SSkipItsOfferContent
{
    Platform::CRef<Platform::CRectTransform> ParticleSource;
    Platform::CRef<OrvaneEngine::CUiComponentText> AmountText;
    Platform::CRef<CUiBuyButton> BuyButton;
    SViewContent Visual;

    AUTHORED_FIELDS(SSkipItsOfferContent, ParticleSource, AmountText, BuyButton, Visual)
};

/// The special skip-its pack pop-up, in front of a rewarded advert on its target ads of the day: the store's
/// smallest skip-its pack beside a big one that the remote price variant picks among the skip-its pack offers.
/// Buying either closes it; however it closes, the advert is then asked for, so a bought skip-it stands in for it.
class CSkipItsPopUpMenu final : public CSkipItsPackMenu<CSkipItsPopUpMenu>
{
public:
    static constexpr float SmallSlotHiddenY = 500;
    static constexpr float SmallSlotShownY = 330;
    static constexpr float BigSlotHiddenY = -335;
    static constexpr float BigSlotShownY = -165;

    /// The offer tag that marks a big pack for each price variant.
    static const std::map<ServerData::EOfferTag, int> _tagsVariantsMap;

    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CGameModeHudManager& gameModeHudManager, IRemoteConfig& remoteConfig, CUser& user);

    EMenuId MenuId() const override { return EMenuId::SkipItsPopUpMenu; }
    EInputLockLayer InputLockLayer() const override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    /// The offers shown at this opening: the small one, then the big one.
    const std::vector<std::shared_ptr<IOffer>>& ShownOffers() const { return _offers; }
    const SSkipItsOfferContent& SmallOffer() const { return _smallOffer; }
    const SSkipItsOfferContent& BigOffer() const { return _bigOffer; }
    /// The big pack of a price variant: the first skip-its pack offer whose first tag stands for it.
    static std::shared_ptr<IOffer> FindBigOffer(const std::vector<std::shared_ptr<IOffer>>& packOffers, int variant);

private:
    void ShowSmallOffer();
    void ShowBigOffer();
    /// Puts the offer on the slot; answers whether its first reward is an amount the slot can show.
    bool BindSlot(SSkipItsOfferContent& slot, const std::shared_ptr<IOffer>& offer);
    void CloseOnPurchase(CUiBuyButton& button);
    /// A pack shown alone stands in the middle of the row; two stand in their halves, as the layout puts them.
    void PlaceSlotsInRow();
    void PrepareShowAnimation();
    Platform::CTask<> PlayShowAnimation();
    Platform::CTask<> ShowTitleThenMissOut();

    SSkipItsOfferContent _smallOffer;
    SSkipItsOfferContent _bigOffer;
    Platform::COptionalRef<CUiRibbon> _bigOfferRibbon;
    Platform::CRef<Platform::CCanvasGroup> _contentGroup;
    Platform::CRef<Platform::CCanvasGroup> _titleTextGroup;
    Platform::CRef<Platform::CCanvasGroup> _missOutButtonGroup;
    Platform::COptionalRef<OrvaneEngine::CTextWaveAnim> _titleTextAnimator;

    std::vector<std::shared_ptr<IOffer>> _offers;
    std::shared_ptr<IOffer> _bigOfferShown;
    /// The slots' places across the row in the layout: the small one's, then the big one's.
    std::optional<std::pair<float, float>> _slotAnchorsX;
    Platform::CTask<> _showAnimation;
    Platform::CServiceRef<CGameModeHudManager> _gameModeHudManager;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<CUser> _user;

    AUTHORED_FIELDS_EXTEND(CSkipItsPopUpMenu, CMorvikMenuCore, _smallOffer, _bigOffer, _bigOfferRibbon, _contentGroup, _titleTextGroup,
                           _missOutButtonGroup, _titleTextAnimator)
};

} // namespace Morvik
