/*
 * Lays out a menu that explains one feature and plays its opening. SetHintType looks up the hint's
 * data and fills the header, the footer and the rows, so it has to run before OnMenuOpenStart,
 * which starts PlayAnimation over what was filled. _activeLayouts and _activeFooterVariant carry
 * that choice from the layout to the animation. Skipping and closing cancel the same source, and a
 * scope guard in PlayAnimation brings each ending to ShowFinalState.
 */
#include "game/ui/explanation/ExplanationMenu.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/widgets/UiButton.h"
#include "data/weapons/WeaponConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/input/InputLock.h"
#include "game/player/User.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/weapons/UserWeapons.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CExplanationMenu);

CExplanationMenu::CExplanationMenu() = default;
// Defaulted here, not in the header, because _animationCts is a unique_ptr to a type the header
// only forward-declares; destroying it needs the full type.
CExplanationMenu::~CExplanationMenu() = default;

void CExplanationMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                              OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                              OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                              CHeadshotManiaEventHandler& headshotEventHandler, CUser& user)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _headshotEventHandler = &headshotEventHandler;
    _user = &user;
}

EInputLockLayer CExplanationMenu::InputLockLayer() const
{
    return EInputLockLayer::MenuOverMenu;
}

OrvaneEngine::CUiButton& CExplanationMenu::SkipAnimationButton() const
{
    return *_skipAnimationButton;
}

// The header's rect and the canvas group that SetHeaderAlpha fades both sit on the header image's
// own object.
CRectTransform& CExplanationMenu::HeaderRect() const
{
    return _headerImage->Object().RequireComponent<CRectTransform>();
}

void CExplanationMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    _skipAnimationButton->SetAction([this] { SkipAnimation(); });
    SetupFooterVariants();
}

// Builds the lookup that ResolveFooterVariant searches. Each authored footer gets the close action
// and starts hidden, even one whose place in the map a later footer has taken.
void CExplanationMenu::SetupFooterVariants()
{
    for (const auto& footer : _footerVariants)
    {
        // A later footer of the same variant takes the earlier one's place.
        auto found = std::ranges::find_if(_footerVariantsMap, [&](const auto& entry) { return entry.first == footer->Variant(); });
        if (found != _footerVariantsMap.end())
        {
            found->second = footer;
        }
        else
        {
            _footerVariantsMap.emplace_back(footer->Variant(), footer);
        }
        footer->Setup([this] { CloseThisMenu(); });
        footer->SetActive(false);
    }
}

// Tries the asked variant first and Default second, so a hint whose footer was not authored still
// gets a way to continue. Null comes back only when neither is in the map, and the caller has to
// handle it.
CExplanationFooterVariant* CExplanationMenu::ResolveFooterVariant(EExplanationFooterVariant variant) const
{
    for (EExplanationFooterVariant wanted : {variant, EExplanationFooterVariant::Default})
    {
        auto found = std::ranges::find_if(_footerVariantsMap, [&](const auto& entry) { return entry.first == wanted; });
        if (found != _footerVariantsMap.end())
        {
            return found->second.Get();
        }
    }
    return nullptr;
}

void CExplanationMenu::ActivateFooterVariant(EExplanationFooterVariant variant)
{
    // Walks the authored list, not the map: a footer that lost its map entry to a later one can be
    // reached only here.
    for (const auto& footer : _footerVariants)
    {
        footer->SetActive(false);
    }
    auto* footer = ResolveFooterVariant(variant);
    // Stored even when null, so the animation and ShowFinalState pass over the footer instead of
    // working on the one from an earlier hint.
    _activeFooterVariant = CRef<CExplanationFooterVariant>(footer);
    if (!footer)
    {
        LogError("The explanation menu has no footer for {}, nor a default one", EnumName(variant));
        return;
    }
    footer->SetActive(true);
    footer->OnActivated();
}

void CExplanationMenu::ApplyHeaderHeightOverride(CRectTransform& rect, float height)
{
    // Only y is replaced: a size delta of (600, 200) with a height of 260 becomes (600, 260).
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}

bool CExplanationMenu::CanShowEventWeaponReward() const
{
    // No reward weapon at all counts as nothing to show, the same as one already owned.
    const auto* weapon = _headshotEventHandler->TryGetRewardWeaponConfig();
    return weapon && !_user->Weapons().IsOwnedAtCurrentTier(weapon->Id());
}

// Tells whether the card at this index gets a row. With four cards only index 3 can be refused,
// and only for the headshot event. It reads _currentHintType and _currentHintData, so SetHintType
// has to store both before it asks.
bool CExplanationMenu::Validate(int index) const
{
    // The headshot event's last card shows its prize rifle, which means nothing to a player who owns it.
    const bool lastCard = _currentHintData && index + 1 == static_cast<int>(_currentHintData->Cards.size());
    return !(_currentHintType == EHintType::HeadshotMania && lastCard && !CanShowEventWeaponReward());
}

void CExplanationMenu::SetHintType(EHintType hintType)
{
    // Emptied before the lookup, so a hint without data leaves no rows from the previous one for
    // the animation to grow.
    _activeLayouts.clear();
    _currentHintType = hintType;
    auto found = std::ranges::find_if(_hintDataMap, [&](const SExplanationHintData& entry) { return entry.HintType == hintType; });
    if (found == _hintDataMap.end())
    {
        LogError("Cannot find hint data for type: {}", EnumName(hintType));
        _currentHintData = nullptr;
        for (const auto& row : _layouts)
        {
            row->SetActive(false);
        }
        // Even without data a footer is put up, since its button is what closes the menu from
        // inside.
        ActivateFooterVariant(EExplanationFooterVariant::Default);
        return;
    }
    const CExplanationData& data = found->Data;
    // Points into an element of _hintDataMap, so that vector must not grow or be reassigned while
    // the pointer is in use.
    _currentHintData = &data;
    // A logo that yields no sprite leaves the header image with the one it has.
    if (auto logo = LoadSpriteOrDefault(data.HeaderLogo))
    {
        _headerImage->SetSprite(std::move(logo));
    }
    CRectTransform& header = HeaderRect();
    header.SetAnchoredPosition({header.AnchoredPosition().x, data.HeaderoLogoTopPadding});
    if (data.HeaderHeightOverride != 0)
    {
        ApplyHeaderHeightOverride(header, data.HeaderHeightOverride);
    }
    ActivateFooterVariant(data.FooterVariant);
    _verticalLayoutGroup->SetPadding(SPadding{0, 0, static_cast<float>(data.TopPadding), 0});
    // All rows go off first, because this hint may fill fewer of them than the last one did.
    for (const auto& row : _layouts)
    {
        row->SetActive(false);
        row->SetVisible(false);
    }
    // Counts filled rows while index counts cards. A refused card takes no row, so rows stay
    // packed from the top and sides alternate: rows 0, 1 and 2 stand left, right, left.
    std::size_t k = 0;
    for (int index = 0; index < static_cast<int>(data.Cards.size()); ++index)
    {
        if (!Validate(index))
        {
            continue;
        }
        const SExplanationCard& card = data.Cards[static_cast<std::size_t>(index)];
        if (k >= _layouts.size() || !card.Card)
        {
            LogError("The explanation of {} has more cards than the menu's {} rows, or a card without a template", EnumName(hintType),
                     _layouts.size());
            // Rows filled so far stay in use; the cards from this one on are dropped.
            break;
        }
        CExplanationLayoutCard& row = *_layouts[k];
        row.SetSideType(k % 2 == 0 ? EExplanationLayoutCardSideType::Left : EExplanationLayoutCardSideType::Right);
        row.SetHintCard(*card.Card);
        row.SetActive(true);
        // Row 0 has no row above it for an arrow to come from, so its arrow is off whatever the
        // card's data says.
        row.RepaintArrow(k > 0, card.ArrowOffset, card.ArrowRotation, card.ArrowScaleXOverride);
        row.RepaintCard();
        _activeLayouts.push_back(_layouts[k]);
        ++k;
    }
}

void CExplanationMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    if (auto* topBar = PlayerTopBar())
    {
        // Noted before the bar is hidden; OnMenuCloseStart reads it to decide whether the bar
        // comes back.
        _wasTopBarVisible = topBar->IsVisible();
        topBar->SetVisibleAnimated(false, 0, 0);
    }
    _skipAnimationButton->Object().SetActive(true);
    // An earlier opening is cancelled before a new source replaces its own, so two animations
    // never drive the same rows. The local keeps the old source alive until Cancel returns.
    if (auto previous = std::move(_animationCts))
    {
        previous->Cancel();
    }
    _animationCts = CtsProvider().GetNewLinkedCts();
    // Not awaited: opening goes on while the animation runs, bound to this menu and to the token
    // that SkipAnimation cancels.
    PlayAnimation().OwnedBy(*this).CancelledBy(_animationCts->Token()).Forget();
}

void CExplanationMenu::SetHeaderAlpha(float alpha)
{
    _headerImage->Object().RequireComponent<CCanvasGroup>().SetAlpha(alpha);
}

CTask<> CExplanationMenu::PlayAnimation()
{
    // However it ends, played out, skipped or closed, everything stands at its full size.
    CScopeGuard finish(
        [this]
        {
            _animating = false;
            ShowFinalState();
        });
    _animating = true;
    // Footer, header and rows are brought to nothing before the wait, so none of them shows at
    // full size during StartDelay.
    if (auto* footer = _activeFooterVariant.Get())
    {
        footer->Object().Transform().SetLocalScale(vec3(0));
    }
    SetHeaderAlpha(0);
    for (const auto& row : _activeLayouts)
    {
        row->Object().Transform().SetLocalScale(vec3(0));
        row->CanvasGroup().SetAlpha(0);
    }
    // Unscaled: a tutorial may open it over a frozen mission.
    co_await DelayUnscaled(StartDelay);
    // Each tween is owned by what it moves, so it goes with it.
    _animationTweens.push_back(
        TweenFade(_headerImage->Object().RequireComponent<CCanvasGroup>(), 0, 1, HeaderFadeDuration).SetEase(EEase::OutSine).SetUnscaled());
    // All row tweens are started at once and staggered by delay alone: row 2 waits 0.84 seconds
    // and ends at 1.26, just as a fourth row would begin.
    for (std::size_t i = 0; i < _activeLayouts.size(); ++i)
    {
        CExplanationLayoutCard& row = *_activeLayouts[i];
        const float delay = static_cast<float>(i) * RowDuration;
        _animationTweens.push_back(TweenFade(row.CanvasGroup(), 0, 1, RowDuration).SetDelay(delay).SetEase(EEase::InOutSine).SetUnscaled());
        _animationTweens.push_back(
            TweenScale(row.Object().Transform(), 1.0f, RowDuration).SetDelay(delay).SetEase(EEase::OutBack).SetUnscaled());
    }
    if (auto* footer = _activeFooterVariant.Get())
    {
        auto grow = TweenScale(footer->Object().Transform(), 1.0f, FooterDuration)
                        .SetDelay(static_cast<float>(_activeLayouts.size()) * RowDuration)
                        .SetEase(EEase::OutBack)
                        .SetUnscaled();
        _animationTweens.push_back(grow);
        // With at least one row the footer's tween ends last, so waiting for it covers the rest.
        // For three rows it starts at 1.26 seconds and ends at 1.56, counted after StartDelay.
        co_await grow;
    }
}

// Settles the menu whatever point the opening had reached. It sets fixed end values and does not
// read the current ones, so it gives the same result after a full run as after a skip.
void CExplanationMenu::ShowFinalState()
{
    // Killed before the values are set; a tween still running would write over them on its next
    // step.
    for (auto& tween : _animationTweens)
    {
        tween.Kill();
    }
    _animationTweens.clear();
    // A scene that goes takes the menu's children before the menu ends its opening: only what still stands is settled.
    if (_skipAnimationButton)
    {
        _skipAnimationButton->Object().SetActive(false);
    }
    if (_headerImage)
    {
        SetHeaderAlpha(1);
    }
    for (const auto& row : _activeLayouts)
    {
        if (row)
        {
            row->Object().Transform().SetLocalScale(vec3(1));
            row->CanvasGroup().SetAlpha(1);
        }
    }
    if (auto* footer = _activeFooterVariant.Get())
    {
        footer->Object().Transform().SetLocalScale(vec3(1));
    }
}

// Serves both the skip button and closing. Cancelling unwinds PlayAnimation, whose guard does the
// settling; with no source held, this only hides the button.
void CExplanationMenu::SkipAnimation()
{
    // Moved out first: the animation unwinds inside Cancel, and its source must outlive that.
    if (auto running = std::move(_animationCts))
    {
        running->Cancel();
    }
    _skipAnimationButton->Object().SetActive(false);
}

void CExplanationMenu::OnMenuCloseStart()
{
    CMorvikMenuCore::OnMenuCloseStart();
    // Closed while it opens, the menu stops opening and leaves settled.
    SkipAnimation();
    // Only a bar this menu took away comes back. One already away was hidden by the menu below (an event menu that
    // hides it while it stands), which shows it again itself when it closes, so this menu leaves it alone.
    if (auto* topBar = PlayerTopBar(); topBar && _wasTopBarVisible)
    {
        topBar->SetVisibleAnimated(true, 0, 0);
    }
}

} // namespace Morvik
