#include "platform/core/lifetime/CachedCast.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Platform;

namespace
{

struct CBase
{
    virtual ~CBase() = default;
    int Padding = 0;
};
struct IListener
{
    virtual ~IListener() = default;
    virtual int Heard() const = 0;
};
struct IOther
{
    virtual ~IOther() = default;
    double Padding = 0;
};
/// The interface behind another base, so that it lies away from the object's start.
struct CListening final : CBase, IOther, IListener
{
    int Heard() const override { return 1; }
};
struct CQuiet final : CBase, IOther
{
};
struct CListenerBase : CBase, IListener
{
    int Heard() const override { return 2; }
};
struct CDerivedListener final : CListenerBase
{
    int Heard() const override { return 3; }
};
struct CLeftListener : IListener
{
    int Heard() const override { return 4; }
};
struct CRightListener : IListener
{
    int Heard() const override { return 5; }
};
/// Two listener parts: dynamic_cast finds no one listener here.
struct CTwice final : CBase, CLeftListener, CRightListener
{
};
/// A virtual base, whose place only the object's class settles.
struct CVirtualOther final : CListenerBase, virtual IOther
{
};

/// Many classes, so the remembered table grows while earlier answers must survive.
template <int N>
struct CNumbered final : CBase, IListener
{
    int Heard() const override { return 100 + N; }
};

template <int... N>
void AddNumbered(std::vector<std::unique_ptr<CBase>>& objects, std::integer_sequence<int, N...>)
{
    (objects.push_back(std::make_unique<CNumbered<N>>()), ...);
}

} // namespace

TEST(CachedCastTest, GivesWhatDynamicCastGivesForEveryClassAsked)
{
    std::vector<std::unique_ptr<CBase>> objects;
    objects.push_back(std::make_unique<CListening>());
    objects.push_back(std::make_unique<CQuiet>());
    objects.push_back(std::make_unique<CDerivedListener>());
    objects.push_back(std::make_unique<CListenerBase>());
    objects.push_back(std::make_unique<CTwice>());
    objects.push_back(std::make_unique<CVirtualOther>());
    AddNumbered(objects, std::make_integer_sequence<int, 40>());
    objects.push_back(std::make_unique<CListening>());
    // Asked again and again, from the table once it was filled, and through a pointer to const too.
    for (int round = 0; round < 3; ++round)
    {
        for (std::size_t index = 0; index < objects.size(); ++index)
        {
            CBase* object = objects[index].get();
            EXPECT_EQ(CachedCast<IListener>(object), dynamic_cast<IListener*>(object)) << index;
            EXPECT_EQ(CachedCast<IOther>(object), dynamic_cast<IOther*>(object)) << index;
            const CBase* constant = object;
            EXPECT_EQ(CachedCast<const IListener>(constant), dynamic_cast<const IListener*>(constant));
        }
    }
    EXPECT_EQ(CachedCast<IListener>(objects.front().get())->Heard(), 1);
    EXPECT_EQ(CachedCast<IListener>(objects.back().get())->Heard(), 1);
    EXPECT_EQ(CachedCast<IListener>(objects[4].get()), nullptr) << "two listener parts";
    EXPECT_EQ(CachedCast<IListener>(static_cast<CBase*>(nullptr)), nullptr);
}
