/*
 * Checks how prices, icons, amounts and times are drawn, by building small widget trees from
 * layouts or inline text, giving them values and reading back the text, sprite, alpha or scale.
 * The fixtures share CWidgetTest's player, container and sprites, and differ in what they add: one
 * binds a translation that marks its language, the others offer short readers for icons and bound
 * fields. Many checks run in sequence on one widget, because what a value leaves behind for the
 * next one is part of what is tested. The last test covers the time labels alone, without a
 * widget.
 */
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/text/UiText.h"
#include "engine/events/EventBus.h"
#include "engine/time/UnixTime.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "data/values/AdvertisementValueEntity.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/ExpirableValueEntity.h"
#include "data/values/FreeValueEntity.h"
#include "data/values/SubscriptionValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/values/TimedValueEntity.h"
#include "game/clock/ServerTime.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/holdings/EnergyManager.h"
#include "game/player/holdings/OwnedValueEntity.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/buttons/UiBuyButtonVisual.h"
#include "game/ui/buttons/UiChargeablePriceVisual.h"
#include "game/ui/widgets/LocalizeTimeSpanProvider.h"
#include "game/ui/widgets/MorvikCountdown.h"
#include "game/ui/widgets/ValueFormatter.h"
#include "game/ui/widgets/entities/BinderOwnedEntityComponent.h"
#include "game/ui/widgets/entities/UiEntityVisual.h"
#include "game/ui/widgets/entities/UiValueEntityVisual.h"
#include "WidgetsTestSupport.h"

namespace WidgetsTests
{
namespace
{

using ServerData::CConsumableValueEntity;
using ServerData::EValueEntity;

/// Answers a key in the language set: English gives the text, German marks it.
class CTwoLanguages final : public ITranslation
{
public:
    ELanguageCode SystemLanguage() const override { return ELanguageCode::En; }
    ELanguageCode CurrentLanguage() const override { return Language; }
    CEvent<ITranslation>& OnLanguageChanged() override { return Changed; }
    std::optional<std::string> GetText(std::string_view key) const override
    {
        // Answering these keys would turn the countdown's "1h 02m" into marked key names, and the
        // expected time texts below would no longer match.
        if (key.starts_with("TimeSpanLabel."))
        {
            return std::nullopt; // not in this file: the unit letters stay as they are
        }
        // The prefix shows both that a text went through translation and in which language, while
        // the key stays readable in the expected string.
        return (Language == ELanguageCode::De ? "de:" : "en:") + std::string(key);
    }
    std::optional<std::string> GetText(std::string_view key, std::span<const std::string>) const override { return GetText(key); }
    void SetLanguage(ELanguageCode language) override
    {
        // The language must change before the event goes out, because a listener that asks for its
        // text during the call reads this field.
        Language = language;
        Changed.Invoke(*this);
    }

    ELanguageCode Language = ELanguageCode::En;
    CEvent<ITranslation> Changed{"language"};
};

class CVisualTest : public CWidgetTest
{
protected:
    // The container gets a reference to a member of this fixture, so it must be bound before a
    // test builds a visual that looks the translation up.
    CVisualTest() { Container.Bind<ITranslation>().FromInstance(Languages); }
    // The scene's texts listen to the languages, which go before the base's scenes would.
    ~CVisualTest() override { Scenes.Unload(Scene); }

    CUiBuyButtonVisual& MakeVisual()
    {
        auto& object = MakeLayout("common/buy_button");
        return object.RequireComponent<CUiBuyButtonVisual>();
    }
    static std::string Price(CUiBuyButtonVisual& visual) { return visual.CenteredText(); }
    // Reads the flag from the image on the button's own object, so a child image that turns grey
    // would not count.
    static bool Greyed(CUiBuyButtonVisual& visual) { return visual.Object().RequireComponent<CUiImage>().Greyscale(); }

    CTwoLanguages Languages;
};

TEST_F(CVisualTest, ThePriceShowsAsItsKindCalls)
{
    auto& visual = MakeVisual();
    auto& chargeable = visual.Object().RequireComponent<CUiChargeablePriceVisual>();

    // The amount is shortened to three decimals and rounded: 1,234,567 is 1.234567 million, shown
    // as 1.235M. The icon is part of the same text, as a sprite tag.
    visual.SetOfferPrice(CConsumableValueEntity::SoftCurrency(1'234'567));
    EXPECT_EQ(Price(visual), "<sprite name=\"icons/soft_cash\"> 1.235M");
    EXPECT_EQ(chargeable.Price()->Id(), EValueEntity::SoftCurrency);

    visual.SetOfferPrice(ServerData::CFreeValueEntity::CreateNew());
    EXPECT_EQ(Price(visual), "en:Generic.Free");
    EXPECT_EQ(chargeable.Price()->Id(), EValueEntity::Free);

    visual.SetOfferPrice(ServerData::CAdvertisementValueEntity::CreateNew({}, 1));
    EXPECT_EQ(Price(visual), "<sprite name=\"icons/ad\"> en:Generic.Free");
    // No price is set again here; changing the holding alone has to swap the advert icon for the
    // skip-it icon, and dropping back to 0 has to restore it.
    Own(EValueEntity::SkipIts, 2);
    EXPECT_EQ(Price(visual), "<sprite name=\"icons/skip_it\"> en:Generic.Free"); // redrawn on the skip-its change
    Own(EValueEntity::SkipIts, 0);
    EXPECT_EQ(Price(visual), "<sprite name=\"icons/ad\"> en:Generic.Free");

    visual.SetOfferPrice(ServerData::CSubscriptionValueEntity::CreateNew(ServerData::ESubscription::Premium));
    EXPECT_EQ(Price(visual), "en:General.Start");
    EXPECT_FALSE(Greyed(visual));

    // A timed price without an end time has nothing to count down to, so it shows the offline word
    // and greys the button.
    visual.SetOfferPrice(std::make_shared<ServerData::CTimedValueEntity>());
    EXPECT_EQ(Price(visual), "en:General.Offline");
    EXPECT_TRUE(Greyed(visual));

    auto& countdown = *visual.Object().GetComponentInChildren<CMorvikCountdown>(true);
    const std::int64_t now = OrvaneEngine::CUnixTime::TimestampInMs();
    // 3,725,000 ms is 1 h 2 min 5 s. The label shows two parts and drops the seconds, and those 5
    // seconds leave room for the test to run before the text would fall to "1h 01m".
    visual.SetOfferPrice(std::make_shared<ServerData::CTimedValueEntity>(now + 3'725'000));
    EXPECT_TRUE(countdown.Object().ActiveSelf());
    EXPECT_TRUE(Greyed(visual));
    // The time is drawn by the countdown's own text, so the price text must be empty or both would
    // show at once.
    EXPECT_EQ(Price(visual), "");
    EXPECT_EQ(countdown.Object().RequireComponent<CUiComponentText>().Text(), "1h 02m");

    // The next price starts from a clean look.
    visual.SetOfferPrice(CConsumableValueEntity::Energy(5));
    EXPECT_FALSE(countdown.Object().ActiveSelf());
    EXPECT_FALSE(Greyed(visual));
    EXPECT_EQ(Price(visual), "<sprite name=\"icons/energy\"> 5");
}

TEST_F(CVisualTest, TheBadgePulsesOnAFreePriceAndOnAnAdvertOnlyWhereTheButtonAsks)
{
    auto& plain = MakeVisual();
    // Both buttons come from the same layout and differ only in this field, so any difference in
    // the badge below is due to it.
    auto& asking = Make("include: common/buy_button\nset:\n  \".#CUiBuyButtonVisual\": {useMarkerForRewardedVideo: true}\n")
                       .RequireComponent<CUiBuyButtonVisual>();
    // Each look at the badge also checks that its visibility and its tween agree, so a hidden
    // badge that still animates fails in whichever case it happens.
    const auto lit = [](CUiBuyButtonVisual& visual)
    {
        auto& marker = visual.Object().FindPath("Marker")->RequireComponent<CTweener>();
        EXPECT_EQ(marker.Object().ActiveSelf(), marker.IsRunning()) << "shown and pulsing go together";
        return marker.Object().ActiveSelf();
    };
    struct SCase
    {
        const char* name;
        std::shared_ptr<const ServerData::IValueEntity> price;
        bool plainLit;
        bool askingLit;
    };
    const SCase cases[] = {
        {"free", ServerData::CFreeValueEntity::CreateNew(), true, true},
        {"soft cash", CConsumableValueEntity::SoftCurrency(250), false, false},
        {"advert", ServerData::CAdvertisementValueEntity::CreateNew({}, 1), false, true},
        {"timed", std::make_shared<ServerData::CTimedValueEntity>(OrvaneEngine::CUnixTime::TimestampInMs() + 60'000), false, false},
    };
    for (const auto& check : cases)
    {
        plain.SetOfferPrice(check.price);
        asking.SetOfferPrice(check.price);
        EXPECT_EQ(lit(plain), check.plainLit) << check.name;
        EXPECT_EQ(lit(asking), check.askingLit) << check.name;
    }
    // A paid price after a free one puts the badge out again and leaves it at rest.
    plain.SetOfferPrice(ServerData::CFreeValueEntity::CreateNew());
    auto& badge = plain.Object().FindPath("Marker")->Transform();
    // The scale is taken right after the price is set and compared 12 frames later, so the check
    // needs the tween to have moved in between, not to have reached a certain size.
    const Platform::vec3 before = badge.LocalScale();
    Frames(12);
    EXPECT_NE(badge.LocalScale(), before) << "the badge pulses";
    plain.SetOfferPrice(CConsumableValueEntity::HardCurrency(5));
    EXPECT_FALSE(lit(plain));
    // Stopping the tween in mid-pulse would leave an odd size behind; the scale has to return to 1
    // so that the badge next appears at its normal size.
    EXPECT_EQ(badge.LocalScale(), Platform::vec3(1));
}

TEST_F(CVisualTest, ALanguageChangeRetranslatesTheVisualsOwnWordsOnly)
{
    auto& visual = MakeVisual();
    visual.SetOfferPrice(ServerData::CSubscriptionValueEntity::CreateNew(ServerData::ESubscription::Premium));
    Languages.SetLanguage(ELanguageCode::De);
    EXPECT_EQ(Price(visual), "de:General.Start");
    // A text given by the caller for the advert survives the change to English unaltered, because
    // it is not one of the visual's own keys.
    visual.SetAdText("Watch now");
    Languages.SetLanguage(ELanguageCode::En);
    EXPECT_EQ(Price(visual), "<sprite name=\"icons/ad\"> Watch now");
    visual.SetFreeText("Gratis!");
    EXPECT_EQ(Price(visual), "Gratis!");
    // The free text behaves differently from the advert text: it shows as given until the language
    // changes, and then the translated word takes its place.
    Languages.SetLanguage(ELanguageCode::De);
    EXPECT_EQ(Price(visual), "de:Generic.Free");
}

class CEntityVisualTest : public CWidgetTest
{
protected:
    // The fields go into the component's description as inline text, so a test can add overrides;
    // the default "{}" leaves the component with its own defaults.
    CUiEntityVisual& MakeIcon(const std::string& fields = "{}")
    {
        return Make("name: Icon\ncomponents:\n  - {type: CRectTransform}\n  - {type: CUiImage}\n  - {type: CUiComponentImage}\n"
                    "  - {type: CUiEntityVisual, fields: " +
                    fields + "}\n")
            .RequireComponent<CUiEntityVisual>();
    }
    // An icon is hidden by making its colour transparent, not by switching the object off, so the
    // tests read alpha.
    static float Alpha(CUiEntityVisual& icon) { return icon.Icon().Component().Color().a; }
    // Sprites are compared by pointer: equality means the icon holds the very object the atlas
    // returns, not one that merely looks the same.
    static const CSprite* Sprite(CUiEntityVisual& icon) { return icon.Icon().Sprite().get(); }
    const CSprite* Atlas(const char* name) { return Ui.Sprites().Find(name).get(); }
};

TEST_F(CEntityVisualTest, AnIconComesFromItsOverrideItsConfigOrNowhere)
{
    auto& icon = MakeIcon("{overrideIcons: [{entity: EventPoint, sprite: icons/star}, {entity: Energy, sprite: icons/infinity}]}");
    // Soft currency is not among the overrides, so the sprite comes from the configuration;
    // Energy, next, is listed and takes the override's infinity sprite.
    icon.Set(EValueEntity::SoftCurrency, false);
    EXPECT_EQ(Sprite(icon), Atlas("icons/soft_cash"));
    EXPECT_EQ(Alpha(icon), 1);
    icon.Set(EValueEntity::Energy, false);
    EXPECT_EQ(Sprite(icon), Atlas("icons/infinity"));
    // The override serves event points even without a live event.
    icon.Set(EValueEntity::EventPoint, true);
    EXPECT_EQ(Sprite(icon), Atlas("icons/star"));
    // Free and nothing hide the icon and leave its sprite.
    icon.Set(EValueEntity::Free, false);
    EXPECT_EQ(Alpha(icon), 0);
    EXPECT_EQ(Sprite(icon), Atlas("icons/star"));
    EXPECT_TRUE(icon.IsFreeOrNone());
    icon.Set(EValueEntity::None, false);
    EXPECT_EQ(Alpha(icon), 0);

    auto& plain = MakeIcon();
    plain.Set(EValueEntity::HardCurrency, false);
    plain.Set(EValueEntity::EventPoint, false); // no live event runs: the image stays as it was
    EXPECT_EQ(Sprite(plain), Atlas("icons/hard_gold"));
    // An entity with no icon to find is an error and throws, unlike an event point without a live
    // event, which is passed over quietly.
    EXPECT_THROW(plain.Set(EValueEntity::Kar98, false), std::runtime_error);
}

TEST_F(CEntityVisualTest, AValueShowsItsIconAmountAndDuration)
{
    auto& object = MakeLayout("common/price_tag");
    auto& value = object.RequireComponent<CUiValueEntityVisual>();
    auto& time = object.FindChild("Time")->RequireComponent<CUiComponentText>();
    const auto margins = [&value] { return value.Amount().Component().Margins(); };
    // A left margin of 12 is set before Initialize so that there is a known value to remember; the
    // later checks tell from it whether the margin was kept, cleared or restored.
    value.Amount().Component().SetMargins(vec4(12, 0, 0, 0));
    value.Initialize(); // takes the margins it keeps

    value.Set(CConsumableValueEntity::SoftCurrency(150'500));
    EXPECT_EQ(value.Amount().Text(), "150.5k");
    EXPECT_EQ(value.EntityVisual().Icon().Sprite().get(), Ui.Sprites().Find("icons/soft_cash").get());
    // A consumable of amount 0 reads as free but keeps its margin. The true free value below also
    // hides the icon and sets the margins to zero, as there is no icon left to make room for.
    value.Set(CConsumableValueEntity::SoftCurrency(0));
    EXPECT_EQ(value.Amount().Text(), "Generic.Free");
    EXPECT_EQ(margins(), vec4(12, 0, 0, 0));
    value.Set(ServerData::CFreeValueEntity::CreateNew());
    EXPECT_EQ(value.Amount().Text(), "Generic.Free");
    EXPECT_EQ(margins(), vec4(0));
    EXPECT_EQ(value.EntityVisual().Icon().Component().Color().a, 0);
    // 7,200,900 ms is two hours and 0.9 s; the empty minutes are left out and "2h" remains. The
    // amount is cleared and the margin of 12 comes back after the free value had removed it.
    value.Set(ServerData::CExpirableValueEntity::FromMilliseconds(EValueEntity::Energy, 7'200'900));
    EXPECT_EQ(time.Text(), "2h");
    EXPECT_EQ(value.Amount().Text(), "");
    EXPECT_EQ(margins(), vec4(12, 0, 0, 0));
    // Less than a second still gives a text, "0s", rather than an empty field.
    value.Set(ServerData::CExpirableValueEntity::FromMilliseconds(EValueEntity::Energy, 900));
    EXPECT_EQ(time.Text(), "0s");
    // A tag has neither amount nor duration, so the time left by the value before it must be
    // wiped.
    value.Set(ServerData::CTagValueEntity::NoAds());
    EXPECT_EQ(time.Text(), "");
    EXPECT_EQ(value.EntityVisual().Icon().Sprite().get(), Ui.Sprites().Find("icons/no_ads").get());
    value.Set(std::make_shared<ServerData::CTimedValueEntity>(0));
    // The count covers the whole test so far, so it also shows that none of the earlier values
    // logged an error.
    EXPECT_EQ(Errors.Lines().size(), 1u); // no setter for a timed price: logged, the look stays
    Errors.Clear();
}

class CBinderTest : public CWidgetTest
{
protected:
    // Reads the text through the binder's own reference, so it also depends on the amountText path
    // in the description having been resolved.
    static std::string Amount(CBaseBinderOwnedEntityComponent& field) { return field.Binder().AmountText().Text(); }
    OwnedEntityPtr Holding(EValueEntity id) { return User->OwnedValueEntities().GetOwnedEntity(id); }
};

TEST_F(CBinderTest, ABoundFieldFollowsTheHoldingUnlessPaused)
{
    auto& field = Make("name: Field\ncomponents:\n  - type: CBinderOwnedEntityComponent\n"
                       "    fields: {binder: {amountText: \"Amount#CUiComponentText\"}}\n"
                       "children:\n  - {name: Amount, components: [{type: CRectTransform}, {type: CUiText}, {type: CUiComponentText}]}\n")
                      .RequireComponent<CBinderOwnedEntityComponent>();
    // The holding is set before binding, so the first text shows that BindTo draws the current
    // value at once; the change to 1200 then arrives without another call on the field.
    Own(EValueEntity::SoftCurrency, 150'000);
    field.BindTo(Holding(EValueEntity::SoftCurrency));
    EXPECT_EQ(Amount(field), "150k");
    Own(EValueEntity::SoftCurrency, 1200);
    EXPECT_EQ(Amount(field), "1 200");

    field.PauseBinding();
    Own(EValueEntity::SoftCurrency, 1300);
    EXPECT_EQ(Amount(field), "1 200");
    // While paused, the field shows what it is handed, here 1250, although the holding is already
    // 1300. Refresh then goes back to the holding and ends the pause, which is why the next
    // unbound value, 9, is ignored.
    field.SetValueUnbound(std::make_shared<CConsumableOwnedValueEntity>(EValueEntity::SoftCurrency, 1250));
    EXPECT_EQ(Amount(field), "1 250");
    field.Refresh();
    EXPECT_EQ(Amount(field), "1 300");
    // Not paused: an unbound value is not drawn.
    field.SetValueUnbound(std::make_shared<CConsumableOwnedValueEntity>(EValueEntity::SoftCurrency, 9));
    EXPECT_EQ(Amount(field), "1 300");

    // Setting the value on the binder itself goes round the pause rule, and a negative amount is
    // drawn as 0.
    field.Binder().SetValue(std::make_shared<CConsumableOwnedValueEntity>(EValueEntity::SoftCurrency, -5));
    EXPECT_EQ(Amount(field), "0");
}

TEST_F(CBinderTest, EnergyShowsItsMaximumAndATimedPassItsTimeLeft)
{
    auto& energy = Make("name: Field\ncomponents:\n  - type: CEnergyBinderOwnedEntityComponent\n"
                        "    fields: {binder: {amountText: \"Amount#CUiComponentText\"}}\n"
                        "children:\n  - {name: Amount, components: [{type: CRectTransform}, {type: CUiText}, {type: CUiComponentText}]}\n")
                       .RequireComponent<CEnergyBinderOwnedEntityComponent>();
    // The maximum is read from the manager and formatted like the field does it, so the test holds
    // whatever maximum the player has.
    const int max = Player.Get<CEnergyManager>().GetMaxCount();
    energy.Binder().SetValue(std::make_shared<CConsumableOwnedValueEntity>(EValueEntity::Energy, 5));
    EXPECT_EQ(Amount(energy), "5/" + CValueFormatter::GetValueShort(max));
    energy.Binder().SetValue(std::make_shared<CConsumableOwnedValueEntity>(EValueEntity::Energy, 150'000));
    EXPECT_EQ(Amount(energy), "150k/" + CValueFormatter::GetValueShort(max));
    // Refreshed every frame, the field leaves its text alone: written twice a frame, it was built and drawn anew in
    // every frame, under a paused game's menus too.
    const auto& text = energy.Object().FindChild("Amount")->RequireComponent<Platform::CUiText>();
    // The version stands for writes to the text: refreshing with an unchanged value must not raise
    // it, even though the string would look the same either way.
    const auto version = text.Version();
    energy.Binder().RefreshValue();
    EXPECT_EQ(text.Version(), version);

    auto& pass = Make("name: Pass\ncomponents:\n  - type: CBinderOwnedEntityComponent\n"
                      "    fields: {binder: {amountText: \"Amount#CUiComponentText\", timeLeftText: \"Time#CUiComponentText\", "
                      "infinityIcon: \"Unlimited#CUiComponentImage\", timerGroup: \"Timer#CUiComponentGraphicGroup\"}}\n"
                      "children:\n"
                      "  - {name: Amount, components: [{type: CRectTransform}, {type: CUiText}, {type: CUiComponentText}]}\n"
                      "  - {name: Time, components: [{type: CRectTransform}, {type: CUiText}, {type: CUiComponentText}]}\n"
                      "  - {name: Unlimited, components: [{type: CRectTransform}, {type: CUiImage}, {type: CUiComponentImage}]}\n"
                      "  - {name: Timer, components: [{type: CRectTransform}, {type: CUiImage}, {type: CUiComponentGraphicGroup}]}\n")
                     .RequireComponent<CBinderOwnedEntityComponent>();
    auto& infinity = pass.Object().FindChild("Unlimited")->RequireComponent<CUiComponentImage>();
    auto& time = pass.Object().FindChild("Time")->RequireComponent<CUiComponentText>();
    // Without an end time the pass shows "+" and keeps the infinity icon transparent; with an end
    // time, below, the amount is empty and the icon is opaque.
    pass.Binder().SetValue(std::make_shared<CExpirableOwnedValueEntity>(EValueEntity::Energy, std::nullopt));
    EXPECT_EQ(Amount(pass), "+");
    EXPECT_EQ(infinity.Component().Color().a, 0);
    // Offline since the start, the pass counts down on the device's clock, as it will on the server's once known.
    const std::int64_t deviceNow = OrvaneEngine::CUnixTime::TimestampInMs();
    // 3,599,500 ms is 59 min 59.5 s. The spare half second keeps the displayed time from changing
    // while the test runs, so the offline text and the later one can be compared exactly.
    pass.Binder().SetValue(std::make_shared<CExpirableOwnedValueEntity>(EValueEntity::Energy, deviceNow + 3'599'500));
    const std::string offline = time.Text();
    Player.Get<CServerTime>().Init(deviceNow);
    // The end is now counted from the server clock, with the same span as before, so equal texts
    // mean that each was measured against the clock its end time came from.
    const std::int64_t now = Player.Get<CServerTime>().GetTimestampInMs();
    pass.Binder().SetValue(std::make_shared<CExpirableOwnedValueEntity>(EValueEntity::Energy, now + 3'599'500));
    EXPECT_EQ(time.Text(), offline);
    EXPECT_EQ(Amount(pass), "");
    EXPECT_EQ(infinity.Component().Color().a, 1);
    EXPECT_NE(time.Text().find("59"), std::string::npos) << time.Text();
    EXPECT_NE(time.Text().find("m"), std::string::npos) << time.Text();

    // A timed entity needs a timer to show it.
    EXPECT_THROW(energy.Binder().SetValue(std::make_shared<CExpirableOwnedValueEntity>(EValueEntity::Energy, now)), std::logic_error);
}

} // namespace
} // namespace WidgetsTests

namespace WidgetsTests
{
namespace
{

TEST(CLocalizeTimeSpanProviderTest, TheUnitLettersComeFromTheLanguageFileAndFollowAChangeOfLanguage)
{
    using OrvaneEngine::EOrvaneTimeSpanNumberType;
    /// Gives the unit letters of the language set; English has none, so the short letters stay.
    class CUnitLetters final : public ITranslation
    {
    public:
        ELanguageCode SystemLanguage() const override { return ELanguageCode::En; }
        ELanguageCode CurrentLanguage() const override { return Language; }
        CEvent<ITranslation>& OnLanguageChanged() override { return Changed; }
        std::optional<std::string> GetText(std::string_view key) const override
        {
            if (Language == ELanguageCode::En)
            {
                return std::nullopt;
            }
            // Days and hours get letters that differ from the short ones, so a label still left
            // over from English cannot pass for a translated one; other keys come back unchanged.
            return key == "TimeSpanLabel.Days" ? "T" : key == "TimeSpanLabel.Hours" ? "Std" : std::string(key);
        }
        std::optional<std::string> GetText(std::string_view key, std::span<const std::string>) const override { return GetText(key); }
        void SetLanguage(ELanguageCode language) override
        {
            Language = language;
            Changed.Invoke(*this);
        }
        ELanguageCode Language = ELanguageCode::En;
        CEvent<ITranslation> Changed{"language"};
    } letters;

    // The provider is created while the language is English and keeps listening to letters, which
    // is declared first and so outlives it.
    auto provider = Morvik::CLocalizeTimeSpanProviderAlwaysTwoParts::CreateInstance(letters);
    // Kept as a copy, because it is compared after the language has changed.
    const std::string englishDays = provider->GetLabel(EOrvaneTimeSpanNumberType::Days);
    EXPECT_EQ(provider->MinDisplayParts(), 2);
    letters.SetLanguage(ELanguageCode::De);
    // The same provider gives the new letters without being created again, so it has to drop or
    // renew its labels when the event arrives.
    EXPECT_EQ(provider->GetLabel(EOrvaneTimeSpanNumberType::Days), "T");
    EXPECT_EQ(provider->GetLabel(EOrvaneTimeSpanNumberType::Hours), "Std");
    EXPECT_NE(englishDays, "T");
    // A provider that is gone hears no more changes.
    provider.reset();
    // There is nothing to compare here: the change only has to go through without calling into the
    // destroyed provider, so its subscription must end with it.
    letters.SetLanguage(ELanguageCode::En);
}

} // namespace
} // namespace WidgetsTests
