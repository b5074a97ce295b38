#pragma once

#include <string>
#include <string_view>

namespace Tessaro
{

/// The attribution service.
class ISingular
{
public:
    virtual ~ISingular() = default;
    virtual void Init() = 0;
    /// Names the player to the service.
    virtual void SetUser(std::string_view userId, bool isTestUser) = 0;
    /// Reports the revenue of a paid ad impression.
    virtual void LogAdRevenue(double revenue, std::string_view adNetwork, std::string_view adUnit) = 0;
};

/// The local backend: keeps what it was told; nothing leaves the machine.
// PENDING: attribution events and deep links are to come with the attribution services.
class CLocalSingular final : public ISingular
{
public:
    void Init() override { _initialized = true; }
    void SetUser(std::string_view userId, bool isTestUser) override
    {
        _userId = userId;
        _isTestUser = isTestUser;
    }

    void LogAdRevenue(double revenue, std::string_view, std::string_view) override
    {
        ++_adRevenueReports;
        _adRevenue += revenue;
    }
    bool IsInitialized() const { return _initialized; }
    int AdRevenueReports() const { return _adRevenueReports; }
    double AdRevenue() const { return _adRevenue; }
    const std::string& UserId() const { return _userId; }
    bool IsTestUser() const { return _isTestUser; }

private:
    bool _initialized = false;
    std::string _userId;
    bool _isTestUser = false;
    int _adRevenueReports = 0;
    double _adRevenue = 0;
};

} // namespace Tessaro
