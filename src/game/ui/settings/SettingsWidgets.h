#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/events/Slider.h"
#include "platform/ui/graphics/UiImage.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "game/player/settings/UserGameSettings.h"

#include <string>
#include <utility>
#include <vector>

namespace OrvaneEngine
{
class ITranslation;
}

namespace Morvik
{

class CUser;

/// The aim sensitivity: a slider from 0 to 1 with its value in percent, and a reset to the middle that greys out
/// while the value already stands there.
class CSettingsAimSlider final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CUser& user) { _user = &user; }
    void Initialize() override;

    /// The value as the text shows it: a whole percent, halves to even.
    static int PercentOf(float value);
    /// Whether the value, to two decimals, is the default one.
    static bool IsAtDefault(float value);

private:
    void OnValueChanged(float value);
    void RefreshResetButton();
    void WriteText();

    Platform::CRef<OrvaneEngine::CUiComponentText> _valueText;
    Platform::CRef<Platform::CSlider> _slider;
    Platform::CRef<OrvaneEngine::CUiButton> _resetButton;
    Platform::CRef<Platform::CUiImage> _resetButtonImage;
    Platform::CServiceRef<CUser> _user;

    AUTHORED_FIELDS(CSettingsAimSlider, _valueText, _slider, _resetButton, _resetButtonImage)
};

/// Cycles the frame rate through 30, 60 and as fast as the screen goes.
class CSettingsFrameRateButton final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CSettingsFrameRateButton();
    void Inject(OrvaneEngine::ITranslation& translation, CUser& user);
    void Initialize() override;

    /// What a press does: the next rate of the cycle.
    void Next();
    EGameFrameRate Current() const;

private:
    void Repaint();

    Platform::CRef<OrvaneEngine::CUiButton> _button;
    Platform::CRef<OrvaneEngine::CUiComponentText> _text;
    std::vector<std::pair<EGameFrameRate, int>> _frameRates;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<CUserGameSettings> _settings;
    int _index = -1;

    AUTHORED_FIELDS(CSettingsFrameRateButton, _button, _text)
};

/// Cycles the graphics quality through its four levels; the label follows the language.
class CSettingsGraphicButton final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::ITranslation& translation, CUser& user);
    void Initialize() override;

    /// What a press does: the next level of the cycle.
    void Next();

private:
    void Repaint();

    Platform::CRef<OrvaneEngine::CUiButton> _button;
    Platform::CRef<OrvaneEngine::CUiComponentText> _text;
    std::vector<EGraphicsQuality> _qualities{EGraphicsQuality::Low, EGraphicsQuality::Medium, EGraphicsQuality::High,
                                             EGraphicsQuality::Ultra};
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<CUserGameSettings> _settings;
    int _index = 0;

    AUTHORED_FIELDS(CSettingsGraphicButton, _button, _text)
};

} // namespace Morvik
