#pragma once

#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/missionresult/table/MissionCircleProgressCellItem.h"

#include <optional>
#include <vector>

namespace Morvik
{

/// A fill threshold of a result statistic and the colour of the ring at or below it.
struct SCircleProgressColorData
{
    int Progress = 100;
    Platform::SColor Color;

    AUTHORED_FIELDS(SCircleProgressColorData, Progress, Color)
};

/// A result statistic as a ring of cells that light up in turn while the number under it counts up: a share
/// (hit or headshot accuracy) or a count of a maximum (enemies killed). The ring takes the colour of how full it is.
class CMissionCircleProgress final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr float MaxCellAnimateDuration = 0.8f;

    enum class EProgressDataType : int
    {
        None = 0,
        Percentage = 1,
        Value = 2,
    };

    void Initialize() override;
    void ResetView();
    void SetData(float percent);
    void SetData(int value, int maxValue);
    Platform::CTask<> ShowProgress(Platform::CCancellationToken token);
    void InterruptAnimation();

    int ActiveCellCount() const;
    int TargetValue() const;
    const Platform::SColor& CurrentColor() const { return _color; }
    const std::string& ValueText() const { return _valueText->Text(); }
    int LitCells() const;

private:
    void RefreshProgressCellsColor();
    void UpdateValueText(int value);

    Platform::CRef<OrvaneEngine::CUiComponentText> _valueText;
    Platform::CRef<Platform::CUiImage> _valueAmoutBg;
    Platform::CRef<Platform::CRectTransform> _jumpTarget;
    std::vector<SCircleProgressColorData> _circleProgressColorsData;
    std::vector<Platform::CRef<CMissionCircleProgressCellItem>> _cells;
    EProgressDataType _dataType = EProgressDataType::None;
    std::optional<Platform::CTween> _jumpTween;
    float _percent = 0;
    int _maxValue = 0;
    int _value = 0;
    Platform::SColor _color;
    bool _sorted = false;

    AUTHORED_FIELDS(CMissionCircleProgress, _valueText, _valueAmoutBg, _jumpTarget, _circleProgressColorsData, _cells)
};

} // namespace Morvik
