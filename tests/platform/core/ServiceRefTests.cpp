/*
 * Follows a service reference from unset, where using it throws an error naming the service's
 * type, to set, where it leads to the very object it was given.
 */
#include "platform/core/lifetime/ServiceRef.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

struct SClock
{
    int Now = 5;
};

TEST(ServiceRef, AServiceUsedBeforeItsInjectionThrowsNamingItAndAfterwardIsTheServiceItself)
{
    Platform::CServiceRef<SClock> clock;
    EXPECT_FALSE(clock);
    try
    {
        [[maybe_unused]] int now = clock->Now;
        FAIL() << "an unset service was used";
    }
    catch (const Platform::CReferenceError& error)
    {
        EXPECT_NE(std::string(error.what()).find("SClock"), std::string::npos) << error.what();
        // The message must carry the plain type name, without the star of a pointer type.
        EXPECT_EQ(std::string(error.what()).find('*'), std::string::npos) << error.what();
    }
    EXPECT_THROW(*clock, Platform::CReferenceError);

    SClock service;
    clock = service;
    ASSERT_TRUE(clock);
    // Equal addresses prove that the reference holds no copy, so the write through it below shows
    // up in `service`.
    EXPECT_EQ(clock.Get(), &service);
    EXPECT_EQ(&*clock, &service);
    clock->Now = 6;
    EXPECT_EQ(service.Now, 6);
    const Platform::CServiceRef<const SClock> reader = clock;
    EXPECT_EQ(reader->Now, 6);
}

} // namespace
