/*
 * Drives three settings controls: the aim sensitivity slider, the frame rate button and the
 * graphics quality button. Each reads its stored value in Initialize, writes the player's choice
 * to the settings and then redraws its text. The two buttons keep an index into a list of choices
 * and step through it in a circle, one entry a press. The user must be injected before Initialize.
 */
#include "game/ui/settings/SettingsWidgets.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "engine/math/Math.h"
#include "engine/translation/ITranslation.h"
#include "game/player/User.h"

#include <algorithm>
#include <cmath>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CSettingsAimSlider);
REGISTER_COMPONENT(CSettingsFrameRateButton);
REGISTER_COMPONENT(CSettingsGraphicButton);

void CSettingsAimSlider::Initialize()
{
    // Moves the slider rather than the setting, so a reset takes the same path through
    // OnValueChanged as a drag.
    _resetButton->SetAction([this] { _slider->SetValue(CUserGameSettings::AimSensitivityDefaultValue); });
    RefreshResetButton();
    _slider->SetRange(CUserGameSettings::AimSensitivityMinValue, CUserGameSettings::AimSensitivityMaxValue);
    _slider->SetValueWithoutNotify(_user->Settings().AimSensitivity());
    WriteText();
    // Connected last, so that setting the range and the first value cannot write to the settings
    // through OnValueChanged.
    _slider->ValueChanged.Connect(this, &CSettingsAimSlider::OnValueChanged);
}

// Turns a fraction into the whole percent shown: 0.125 gives 12.5 and so 12, while 0.375 gives
// 37.5 and so 38.
int CSettingsAimSlider::PercentOf(float value)
{
    // nearbyint keeps the default rounding, which takes halves to the even neighbour.
    return static_cast<int>(std::nearbyint(value * 100.0f));
}

bool CSettingsAimSlider::IsAtDefault(float value)
{
    // Rounded to two decimals, so a drag that ends within a fraction of a percent of the default
    // counts as the default. The tolerance below then absorbs float error, scaled to the larger of
    // the two values.
    const float rounded = OrvaneEngine::CMath::Round(value, 2);
    const float target = CUserGameSettings::AimSensitivityDefaultValue;
    return std::abs(rounded - target) <= 1e-6f * std::max(std::abs(rounded), std::abs(target));
}

void CSettingsAimSlider::OnValueChanged(float value)
{
    // Stored first, because both refreshes read the sensitivity back from the settings.
    _user->Settings().SetAimSensitivity(value);
    RefreshResetButton();
    WriteText();
}

void CSettingsAimSlider::RefreshResetButton()
{
    const bool atDefault = IsAtDefault(_user->Settings().AimSensitivity());
    _resetButtonImage->SetGreyscale(atDefault);
    _resetButton->SetInteractable(!atDefault);
}

void CSettingsAimSlider::WriteText()
{
    _valueText->SetValue(PercentOf(_user->Settings().AimSensitivity()));
}

// The list order is the press order: 30, 60, Max, then 30 again. The -1 is no rate to show;
// Repaint writes a word for any value below 1.
CSettingsFrameRateButton::CSettingsFrameRateButton()
    : _frameRates{{EGameFrameRate::FrameRate30, 30}, {EGameFrameRate::FrameRate60, 60}, {EGameFrameRate::Max, -1}}
{
}

void CSettingsFrameRateButton::Inject(OrvaneEngine::ITranslation& translation, CUser& user)
{
    _translation = &translation;
    _settings = &user.Settings();
}

void CSettingsFrameRateButton::Initialize()
{
    _button->SetAction([this] { Next(); });
    const auto found =
        std::find_if(_frameRates.begin(), _frameRates.end(), [this](const auto& entry) { return entry.first == _settings->FrameRate(); });
    // A stored rate outside the cycle shows as the first rate until the first press picks it.
    _index = found == _frameRates.end() ? -1 : static_cast<int>(found - _frameRates.begin());
    Repaint();
}

EGameFrameRate CSettingsFrameRateButton::Current() const
{
    // An index of -1 is read as 0, which keeps the lookup inside the list.
    return _frameRates[static_cast<std::size_t>(std::max(_index, 0))].first;
}

void CSettingsFrameRateButton::Next()
{
    // From -1 the step lands on 0, and from the last index, 2, it wraps to 0.
    _index = (_index + 1) % static_cast<int>(_frameRates.size());
    _settings->SetFrameRate(Current());
    Repaint();
}

void CSettingsFrameRateButton::Repaint()
{
    const int value = _frameRates[static_cast<std::size_t>(std::max(_index, 0))].second;
    if (value < 1)
    {
        _text->SetValue(ToUpper(_translation->GetText("SettingsMenu.Button.Fps.Max").value_or("")));
        return;
    }
    _text->SetValue(Format("{0} {1}", value, _translation->GetText("SettingsMenu.Button.Fps").value_or("")));
}

void CSettingsGraphicButton::Inject(OrvaneEngine::ITranslation& translation, CUser& user)
{
    _translation = &translation;
    _settings = &user.Settings();
}

void CSettingsGraphicButton::Initialize()
{
    const auto found = std::find(_qualities.begin(), _qualities.end(), _settings->GraphicQuality());
    // An unlisted quality is treated as the first entry, so the first press moves on from there,
    // unlike the frame rate button's -1. The stored setting is left alone until that press.
    _index = found == _qualities.end() ? 0 : static_cast<int>(found - _qualities.begin());
    _button->SetAction([this] { Next(); });
    // The label is translated when painted, so a language change has to paint it again.
    _translation->OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&) { Repaint(); });
    Repaint();
}

void CSettingsGraphicButton::Next()
{
    _index = (_index + 1) % static_cast<int>(_qualities.size());
    _settings->SetGraphicQuality(_qualities[static_cast<std::size_t>(_index)]);
    Repaint();
}

void CSettingsGraphicButton::Repaint()
{
    const std::string key = "SettingsMenu.Graphic." + EnumName(_qualities[static_cast<std::size_t>(_index)]);
    // A missing translation shows the key itself in capitals.
    _text->SetValue(ToUpper(_translation->GetText(key).value_or(key)));
}

} // namespace Morvik
