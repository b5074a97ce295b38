/*
 * Holds what each call reports in plain members, which the const getters read back. Setting the
 * user and initializing are independent steps, and the two-argument Init performs both. Ad revenue
 * has its own count and sum, apart from named events.
 */
#pragma once

#include "services/attribution/Singular.h"

#include <string>
#include <vector>

namespace MorvikTest
{

/// An attribution service that keeps what it was told, for tests that check what reaches it.
class CRecordingSingular final : public Tessaro::ISingular
{
public:
    void Init() override { _initialized = true; }
    void Init(std::string_view userId, bool isTestUser) override
    {
        SetUser(userId, isTestUser);
        Init();
    }
    void SetUser(std::string_view userId, bool isTestUser) override
    {
        // Copies the text, because a view does not keep its characters alive.
        _userId = userId;
        _isTestUser = isTestUser;
    }
    void SendEvent(std::string_view eventName, const Platform::CJson&) override
    {
        ++_events;
        // Names stay in call order with repeats kept; the event's JSON is dropped.
        _eventNames.emplace_back(eventName);
    }
    // Holds until the next SetUser, which overwrites the flag with its own argument.
    void MarkAsTester() override { _isTestUser = true; }
    void LogCustomRevenue(double, std::string_view, const Platform::CJson&) override { ++_events; }
    void LogAdRevenue(double revenue, std::string_view, std::string_view) override
    {
        ++_adRevenueReports;
        // Amounts are summed as given, whatever the text arguments say: reports of 0.5 and 0.25
        // leave a count of 2 and a sum of 0.75.
        _adRevenue += revenue;
    }
    void LogInAppPurchase(const Tessaro::SPurchaseOrder&, bool) override { ++_events; }

    bool IsInitialized() const { return _initialized; }
    int AdRevenueReports() const { return _adRevenueReports; }
    double AdRevenue() const { return _adRevenue; }
    const std::string& UserId() const { return _userId; }
    bool IsTestUser() const { return _isTestUser; }
    const std::vector<std::string>& EventNames() const { return _eventNames; }

private:
    bool _initialized = false;
    std::string _userId;
    bool _isTestUser = false;
    int _adRevenueReports = 0;
    double _adRevenue = 0;
    int _events = 0;
    std::vector<std::string> _eventNames;
};

} // namespace MorvikTest
