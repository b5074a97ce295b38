/*
 * Offers energy in two sizes, one paid by a rewarded advert and one by hard currency, and plays
 * the table's entrance. Initialize writes the amounts and subscribes to changes; each opening then
 * sets prices and success actions, restarts the entrance and fits the table to the connection. A
 * successful purchase ends in Refill, which announces the gain on the event bus and changes no
 * balance itself. Inject must come before Initialize, which already uses the translation service.
 */
#include "game/ui/popups/NotEnoughEnergyMenu.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/values/AdvertisementValueEntity.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EAdPlacement.h"
#include "data/values/EEntityModificationSource.h"
#include "data/values/store/AdsConfig.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/sync/connection/ConnectionStatus.h"

namespace Morvik
{

using namespace Platform;
using ServerData::CConsumableValueEntity;

REGISTER_COMPONENT(CNotEnoughEnergyMenu);

namespace NotEnoughEnergyDetail
{
// Durations and the delay are in seconds. The title appears at 0.1, while the table is still
// fading (0.36) and growing (0.32).
constexpr float TableFadeDuration = 0.36f;
constexpr float TableScaleDuration = 0.32f;
constexpr float TableStartScale = 0.1f;
constexpr float TitleDelay = 0.1f;
} // namespace NotEnoughEnergyDetail

const std::shared_ptr<const ServerData::IValueEntity>& CNotEnoughEnergyMenu::SmallRefillCost()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // between calls.
    static const std::shared_ptr<const ServerData::IValueEntity> cost = ServerData::CAdvertisementValueEntity::CreateNew(
        ServerData::EAdPlacement::RefillEnergySmall, ServerData::CAdvertisementValueEntity::RewardedAdType);
    return cost;
}

const std::shared_ptr<CConsumableValueEntity>& CNotEnoughEnergyMenu::SmallRefillReward()
{
    return ServerData::CAdsConfig::BonusEnergyForAd();
}

const std::shared_ptr<const ServerData::IValueEntity>& CNotEnoughEnergyMenu::HugeRefillCost()
{
    static const std::shared_ptr<const ServerData::IValueEntity> cost = CConsumableValueEntity::HardCurrency(100);
    return cost;
}

const std::shared_ptr<CConsumableValueEntity>& CNotEnoughEnergyMenu::HugeRefillReward()
{
    // One shared object serves the label, which reads "+20" from its count, and the refill itself,
    // so the amount shown and the amount granted cannot differ.
    static const std::shared_ptr<CConsumableValueEntity> reward = CConsumableValueEntity::Energy(20);
    return reward;
}

void CNotEnoughEnergyMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                                  OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                                  OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                                  CConnectionStatus& connectionStatus, OrvaneEngine::ITranslation& translation)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _connectionStatus = &connectionStatus;
    _translation = &translation;
}

void CNotEnoughEnergyMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    _smallRefillAmountText->SetValue(Format("+{0}", SmallRefillReward()->Count()));
    _hugeRefillAmountText->SetValue(Format("+{0}", HugeRefillReward()->Count()));
    // The button holds finished text, not a translation key, so a language change has to write it
    // again.
    _translation->OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&) { RepaintSmallButton(); });
    Bus().Subscribe(this, &CNotEnoughEnergyMenu::OnEntityChanged);
}

void CNotEnoughEnergyMenu::OnEntityChanged(const CEntityChangedSignal& signal)
{
    // A change without a new value is ignored; the null test must stay ahead of the Id call.
    if (signal.NewValue && signal.NewValue->Id() == ServerData::EValueEntity::SkipIts)
    {
        RepaintSmallButton();
    }
}

void CNotEnoughEnergyMenu::RepaintSmallButton()
{
    if (SmallRefillCost()->Id() == ServerData::EValueEntity::Advertisement)
    {
        // A missing translation gives an empty label instead of reading an empty optional.
        _smallRefillButton->SetAdText(_translation->GetText("Generic.Free").value_or(""));
    }
}

void CNotEnoughEnergyMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    _smallRefillButton->SetPrice(SmallRefillCost());
    RepaintSmallButton();
    // The reward and the particle source are looked up when the action runs, not when it is set,
    // so only the menu itself is captured.
    _smallRefillButton->SetSuccessAction([this] { Refill(SmallRefillReward(), *_smallRefillParticlesSource); });
    _hugeRefillButton->SetPrice(HugeRefillCost());
    _hugeRefillButton->SetSuccessAction([this] { Refill(HugeRefillReward(), *_hugeRefillParticlesSource); });

    // A reopening replaces a show still running; its waits end before the new one sets the start pose.
    _showAnimation.Cancel();
    // The start pose is set before the coroutine is started, so the table is not seen at full size
    // first.
    PrepareShowAnimation();
    _showAnimation = PlayShowAnimation();
    RefreshConnectionLayout();
}

void CNotEnoughEnergyMenu::PrepareShowAnimation()
{
    _tableContent.CanvasGroup().SetEnabled(true);
    _tableContent.CanvasGroup().SetAlpha(0);
    // TweenScale is given only its end value, so the growth from 0.1 to 1 depends on this scale
    // being set first.
    _tableContent.RectTransform().Object().Transform().SetLocalScale(vec3(NotEnoughEnergyDetail::TableStartScale));
    _titleText->SetAlpha(0);
}

CTask<> CNotEnoughEnergyMenu::PlayShowAnimation()
{
    using namespace NotEnoughEnergyDetail;
    // Declared before the first wait, so it also runs when the task is cancelled halfway and its
    // frame is destroyed.
    CScopeGuard finish(
        [this]
        {
            // However the show ends, the table and the title are left fully shown; when the menu's scene goes, they
            // may have gone before the show ends, and there is nothing left to show.
            if (!_tableContent._canvasGroup || !_tableContent._rectTransform || !_titleText)
            {
                return;
            }
            _tableContent.CanvasGroup().SetAlpha(1);
            _tableContent.RectTransform().Object().Transform().SetLocalScale(vec3(1));
            _titleText->SetAlpha(1);
        });
    _elementsWaveAnimator->PlayAnimation(CtsProvider().Token()).Forget();
    CCanvasGroup& group = _tableContent.CanvasGroup();
    CTween fade = TweenFade(group, 0, 1, TableFadeDuration).SetEase(EEase::InOutSine).SetUnscaled();
    CTween scale =
        TweenScale(_tableContent.RectTransform().Object().Transform(), 1.0f, TableScaleDuration).SetEase(EEase::OutBack).SetUnscaled();
    co_await DelayUnscaled(TitleDelay);
    _titleText->SetAlpha(1);
    _titleTextWaveAnim->PlayAnim().Forget();
    // Both tweens must be awaited: leaving the coroutine sooner would run the guard and jump the
    // table to its final pose.
    co_await fade;
    co_await scale;
}

bool CNotEnoughEnergyMenu::ShowsNoWifiContent() const
{
    // Any status other than ServerConnected counts as offline, including one where a connection is
    // still being made.
    return _connectionStatus->Status() != EConnectionStatus::ServerConnected;
}

void CNotEnoughEnergyMenu::RefreshConnectionLayout()
{
    const bool offline = ShowsNoWifiContent();
    _noWifiContent->SetActive(offline);
    CRectTransform& table = _tableContent.RectTransform();
    // Only the height changes, making room for the note; the width is read back and kept. With the
    // default heights the table grows from 640 to 780.
    table.SetSizeDelta(vec2(table.SizeDelta().x, offline ? _noWifiLayoutHeight : _normalLayoutHeight));
}

void CNotEnoughEnergyMenu::Refill(const std::shared_ptr<CConsumableValueEntity>& reward, CRectTransform& source)
{
    // The reward is passed twice: inside the particle, together with the object it flies from, and
    // as the gained entity itself.
    CRewardWithVisualSource particle;
    particle.Entity = reward;
    particle.Source = CRef<CObject>(source.Object());
    Bus().Send(CEntitiesGainedSignal(ServerData::EEntityModificationSource::NotEnoughEnergy, std::string(), particle, reward));
}

} // namespace Morvik
