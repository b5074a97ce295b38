#pragma once

#include "engine/services/Analytics.h"

#include <memory>
#include <string>

namespace OrvaneEngine::Analytics
{

/// One numbered step of a funnel and the name it is reported under.
class IFunnelStep
{
public:
    virtual ~IFunnelStep() = default;
    virtual std::string StepName() const = 0;
    virtual int Step() const = 0;
};

/// A step that is only its number; its name is the number written out.
struct SFunnelStepInt final : IFunnelStep
{
    explicit SFunnelStepInt(int step) : _step(step) {}
    std::string StepName() const override { return std::to_string(_step); }
    int Step() const override { return _step; }

private:
    int _step;
};

/// Reports a player's way through numbered steps as analytics events, each step at most once per installation.
/// The last step sent is kept in the preferences under the funnel's event key, so steps at or below it are never
/// reported again; any later step is.
class CBaseAnalyticsFunnel
{
public:
    CBaseAnalyticsFunnel(std::string eventKey, IAnalytics& analytics);
    virtual ~CBaseAnalyticsFunnel() = default;

    virtual void Send(std::shared_ptr<const IFunnelStep> step);
    template <class TStep>
        requires std::derived_from<TStep, IFunnelStep>
    void Send(TStep step)
    {
        Send(std::make_shared<const TStep>(std::move(step)));
    }

    /// The last step sent (after a restart, the stored number).
    const IFunnelStep& CurrentValue() const { return *_currentValue; }

private:
    IAnalytics& _analytics;
    std::string _eventKey;
    std::shared_ptr<const IFunnelStep> _currentValue;
};

/// A funnel that reports only the step right after the last one; any other is dropped.
class CStrictAnalyticsFunnel : public CBaseAnalyticsFunnel
{
public:
    using CBaseAnalyticsFunnel::CBaseAnalyticsFunnel;
    using CBaseAnalyticsFunnel::Send;

    void Send(std::shared_ptr<const IFunnelStep> step) override;
};

} // namespace OrvaneEngine::Analytics
