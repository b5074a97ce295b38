#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/tween/Tween.h"
#include "game/messages/ui/HintType.h"
#include "game/ui/explanation/ExplanationFooterVariant.h"
#include "game/ui/explanation/ExplanationLayoutCard.h"
#include "game/ui/menus/MorvikMenu.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class CCancellationSource;
class CRectTransform;
class CVerticalLayoutGroup;
} // namespace Platform

namespace OrvaneEngine
{
class CUiComponentImage;
}

namespace Morvik
{

class CHeadshotManiaEventHandler;
class CUser;

/// One hint card of a feature's explanation and the arrow that leads to it.
struct SExplanationCard
{
    Platform::CRef<CExplanationHintCard> Card;
    /// Added to the arrow's place, its turn about the view axis and, when not 0, put for its width scale.
    Platform::vec2 ArrowOffset{0};
    float ArrowRotation = 0;
    float ArrowScaleXOverride = 0;

    AUTHORED_FIELDS(SExplanationCard, Card, ArrowOffset, ArrowRotation, ArrowScaleXOverride)
};

/// What the explanation menu shows for one feature: its header logo (a sprite), the cards in order, the column's top
/// padding, the header's height from the top and its height (0 keeps the layout's), and the footer.
struct CExplanationData
{
    std::string HeaderLogo;
    std::vector<SExplanationCard> Cards;
    int TopPadding = 0;
    float HeaderoLogoTopPadding = 0;
    float HeaderHeightOverride = 0;
    EExplanationFooterVariant FooterVariant = EExplanationFooterVariant::Default;

    AUTHORED_FIELDS(CExplanationData, HeaderLogo, Cards, TopPadding, HeaderoLogoTopPadding, HeaderHeightOverride, FooterVariant)
};

/// A feature's explanation, keyed by its hint.
struct SExplanationHintData
{
    EHintType HintType = EHintType::None;
    CExplanationData Data;

    AUTHORED_FIELDS(SExplanationHintData, HintType, Data)
};

/// Explains a feature over the screen that asked: the feature's logo at the top, a column of illustrated hint cards
/// that alternate left and right joined by arrows, growing in one after the other, and the footer's continue button.
/// A skip button shows them all at once. The headshot event's last card, its prize rifle, is left out once the
/// player owns that rifle.
class CExplanationMenu final : public CMorvikMenu<CExplanationMenu>
{
public:
    static constexpr float StartDelay = 0.1f;
    static constexpr float HeaderFadeDuration = 0.4f;
    static constexpr float RowDuration = 0.42f;
    static constexpr float FooterDuration = 0.3f;

    CExplanationMenu();
    ~CExplanationMenu() override;

    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CHeadshotManiaEventHandler& headshotEventHandler, CUser& user);

    EMenuId MenuId() const override { return EMenuId::ExplanationMenu; }
    EInputLockLayer InputLockLayer() const override;
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuCloseStart() override;

    /// Lays the menu out for the hint; called before each opening.
    void SetHintType(EHintType hintType);
    EHintType HintType() const { return _currentHintType; }
    /// Whether the headshot event's pool holds a rifle the player does not own at its tier.
    bool CanShowEventWeaponReward() const;
    void SkipAnimation();

    const std::vector<Platform::CRef<CExplanationLayoutCard>>& ActiveLayouts() const { return _activeLayouts; }
    CExplanationFooterVariant* ActiveFooter() const { return _activeFooterVariant.Get(); }
    OrvaneEngine::CUiButton& SkipAnimationButton() const;
    Platform::CRectTransform& HeaderRect() const;
    bool IsAnimating() const { return _animating; }

private:
    void SetupFooterVariants();
    void ActivateFooterVariant(EExplanationFooterVariant variant);
    CExplanationFooterVariant* ResolveFooterVariant(EExplanationFooterVariant variant) const;
    static void ApplyHeaderHeightOverride(Platform::CRectTransform& rect, float height);
    bool Validate(int index) const;
    Platform::CTask<> PlayAnimation();
    void ShowFinalState();
    void SetHeaderAlpha(float alpha);

    Platform::CRef<OrvaneEngine::CUiComponentImage> _headerImage;
    std::vector<SExplanationHintData> _hintDataMap;
    Platform::CRef<Platform::CVerticalLayoutGroup> _verticalLayoutGroup;
    std::vector<Platform::CRef<CExplanationLayoutCard>> _layouts;
    Platform::CRef<OrvaneEngine::CUiButton> _skipAnimationButton;
    std::vector<Platform::CRef<CExplanationFooterVariant>> _footerVariants;

    std::vector<std::pair<EExplanationFooterVariant, Platform::CRef<CExplanationFooterVariant>>> _footerVariantsMap;
    std::vector<Platform::CRef<CExplanationLayoutCard>> _activeLayouts;
    Platform::CRef<CExplanationFooterVariant> _activeFooterVariant;
    const CExplanationData* _currentHintData = nullptr;
    EHintType _currentHintType = EHintType::None;
    bool _wasTopBarVisible = true;
    bool _animating = false;
    std::unique_ptr<Platform::CCancellationSource> _animationCts;
    std::vector<Platform::CTween> _animationTweens;

    Platform::CServiceRef<CHeadshotManiaEventHandler> _headshotEventHandler;
    Platform::CServiceRef<CUser> _user;

    AUTHORED_FIELDS_EXTEND(CExplanationMenu, CMorvikMenuCore, _headerImage, _hintDataMap, _verticalLayoutGroup, _layouts,
                           _skipAnimationButton, _footerVariants)
};

} // namespace Morvik
