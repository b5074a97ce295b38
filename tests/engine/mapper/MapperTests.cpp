/*
 * Exercises a mapper that keeps a chain of functions for a pair of source and target types and
 * returns the first result that is not empty. RegisterPerkMaps builds such a chain: a specific
 * function that gives null for what it does not know, then a general one. The functions are tried
 * in the order they were added, so the order of registration is part of the behaviour. A
 * CMapperContext carries extra values to the functions, stored by type.
 */
#include "engine/mapper/Mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace OrvaneEngine;

namespace
{

struct SPerkDto
{
    // The virtual destructor makes the type polymorphic, which the dynamic_pointer_cast in
    // RegisterPerkMaps needs to compile.
    virtual ~SPerkDto() = default;
    std::string Id;
    int Level = 0;
};
struct SWeaponPerkDto : SPerkDto
{
    float Damage = 0;
};
struct SPerk
{
    // Needed for the same reason: the first test casts mapped perks down to SWeaponPerk.
    virtual ~SPerk() = default;
    std::string Id;
    int Level = 0;
};
struct SWeaponPerk : SPerk
{
    float Damage = 0;
};

// An interface with one implementation, so that the context test can store an object under its
// run-time type or under its declared one.
struct IPriceSource
{
    virtual ~IPriceSource() = default;
    virtual int Price() const = 0;
};
struct SFixedPrice final : IPriceSource
{
    int Price() const override { return 42; }
};

using CDtoPtr = std::shared_ptr<const SPerkDto>;
using CPerkPtr = std::shared_ptr<SPerk>;

/// The game's way: one function per concrete class, each passing on what it does not know.
void RegisterPerkMaps(CMapper& mapper)
{
    // Must be added before the general function below, which never passes: in the other order a
    // weapon would come out as a plain SPerk.
    mapper.AddMap<CDtoPtr, CPerkPtr>(
        [](const CDtoPtr& dto) -> CPerkPtr
        {
            auto weapon = std::dynamic_pointer_cast<const SWeaponPerkDto>(dto);
            if (!weapon)
            {
                return nullptr;
            }
            auto perk = std::make_shared<SWeaponPerk>();
            perk->Id = weapon->Id;
            perk->Damage = weapon->Damage;
            return perk;
        });
    mapper.AddMap<CDtoPtr, CPerkPtr>(
        [](const CMapperContext& context, const CDtoPtr& dto) -> CPerkPtr
        {
            // dto is used without a null check. This relies on the mapper answering a null source
            // with a null result before the chain gets here, which the first test checks.
            auto perk = std::make_shared<SPerk>();
            perk->Id = dto->Id;
            // The bonus is optional and counts as 0 when the context lacks it. With a level of 3
            // and a bonus of 10 the result is 13. The key is const int because the test passes a
            // const object.
            perk->Level = dto->Level + (context.HasData<const int>() ? context.GetData<const int>() : 0);
            return perk;
        });
}

} // namespace

TEST(MapperTest, TheFirstNonEmptyResultOfTheChainWins)
{
    CMapper mapper;
    RegisterPerkMaps(mapper);
    auto weaponDto = std::make_shared<SWeaponPerkDto>();
    weaponDto->Id = "rifle";
    weaponDto->Damage = 2.5f;
    auto plainDto = std::make_shared<SPerkDto>();
    plainDto->Id = "armour";
    plainDto->Level = 3;

    IMapper& asInterface = mapper;
    auto weapon = std::dynamic_pointer_cast<SWeaponPerk>(asInterface.Map<CDtoPtr, CPerkPtr>(weaponDto));
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->Damage, 2.5f);
    CPerkPtr plain = mapper.Map<CDtoPtr, CPerkPtr>(plainDto);
    EXPECT_EQ(plain->Id, "armour");
    // Shows that the weapon function passed and the general one made the perk.
    EXPECT_FALSE(std::dynamic_pointer_cast<SWeaponPerk>(plain));
    EXPECT_EQ((mapper.Map<CDtoPtr, CPerkPtr>(nullptr)), nullptr);

    const int bonus = 10;
    CMapperContext context(bonus);
    EXPECT_EQ((mapper.Map<CDtoPtr, CPerkPtr>(plainDto, context)->Level), 13);

    // A list is mapped element by element, and a null element keeps its place, so indexes in the
    // source and the result still match.
    std::vector<CDtoPtr> list{weaponDto, plainDto, nullptr};
    auto mapped = mapper.Map<CDtoPtr, CPerkPtr>(list);
    ASSERT_EQ(mapped.size(), 3u);
    EXPECT_EQ(mapped[0]->Id, "rifle");
    EXPECT_EQ(mapped[1]->Id, "armour");
    EXPECT_EQ(mapped[2], nullptr);
}

TEST(MapperTest, ChainsThatAllPassGiveAnEmptyResult)
{
    CMapper mapper;
    // An empty optional counts as a pass, just like a null pointer. For 5 the second function
    // answers; for -5 both pass and the caller gets the empty value instead of an error.
    mapper.AddMap<int, std::optional<std::string>>([](const int&) { return std::optional<std::string>(); });
    mapper.AddMap<int, std::optional<std::string>>([](const int& n)
                                                   { return n > 0 ? std::optional<std::string>("positive") : std::nullopt; });
    EXPECT_EQ((mapper.Map<int, std::optional<std::string>>(5)), "positive");
    EXPECT_EQ((mapper.Map<int, std::optional<std::string>>(-5)), std::nullopt);
    // For a type with no empty value, the first function's answer stands.
    mapper.AddMap<int, std::string>([](const int& n) { return std::to_string(n); });
    // Never reached: a std::string has no empty state to the mapper, so the first function's
    // result is final.
    mapper.AddMap<int, std::string>([](const int&) { return std::string("never"); });
    EXPECT_EQ((mapper.Map<int, std::string>(7)), "7");
}

TEST(MapperTest, LookupIsByTheExactDeclaredPair)
{
    CMapper mapper;
    RegisterPerkMaps(mapper);
    using CWeaponDtoPtr = std::shared_ptr<const SWeaponPerkDto>;
    // This pointer would convert to CDtoPtr, but the lookup goes by the types written in the Map
    // call, so the chain registered for CDtoPtr is not found.
    auto dto = std::make_shared<SWeaponPerkDto>();
    try
    {
        mapper.Map<CWeaponDtoPtr, CPerkPtr>(dto);
        // Reached only when Map does not throw; without it a missing exception would pass
        // unnoticed.
        ADD_FAILURE();
    }
    catch (const std::runtime_error& error)
    {
        std::string message = error.what();
        EXPECT_TRUE(message.starts_with("Mapper for std::shared_ptr<")) << message;
        EXPECT_NE(message.find("SWeaponPerkDto"), std::string::npos) << message;
        EXPECT_TRUE(message.ends_with(" not found")) << message;
    }
    // The missing mapper goes unnoticed for an empty list and is reported once there is an element
    // to map.
    std::vector<CWeaponDtoPtr> none;
    EXPECT_TRUE((mapper.Map<CWeaponDtoPtr, CPerkPtr>(none).empty()));
    std::vector<CWeaponDtoPtr> one{dto};
    EXPECT_THROW((mapper.Map<CWeaponDtoPtr, CPerkPtr>(one)), std::runtime_error);
}

TEST(MapperContextTest, StoresByRunTimeOrDeclaredTypeOnce)
{
    SFixedPrice price;
    const IPriceSource& asInterface = price;
    CMapperContext byRunTime;
    // AddContext files the object under its run-time type, SFixedPrice, even though the reference
    // is to the interface. Asking for the interface therefore fails.
    byRunTime.AddContext(asInterface);
    EXPECT_EQ(byRunTime.GetData<const SFixedPrice>().Price(), 42);
    EXPECT_THROW(byRunTime.GetData<const IPriceSource>(), std::runtime_error);

    CMapperContext byDeclared;
    // AddContextAs files it under the type named in the call, so here the interface is found and
    // the concrete type is not.
    byDeclared.AddContextAs<IPriceSource>(price);
    EXPECT_EQ(byDeclared.GetData<IPriceSource>().Price(), 42);
    try
    {
        byDeclared.GetData<SFixedPrice>();
        ADD_FAILURE();
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_NE(std::string(error.what()).find("No context of type"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("SFixedPrice"), std::string::npos);
    }

    SFixedPrice other;
    // Both objects are SFixedPrice, and a context takes one entry per type, so the second is
    // refused.
    EXPECT_THROW(CMapperContext(price, other), std::invalid_argument);
    const int constant = 3;
    CMapperContext constContext(constant);
    // The entry exists but came from a const object, so asking for a mutable int is a cast error,
    // not the error for a missing type.
    EXPECT_THROW(constContext.GetData<int>(), Platform::CCastError);
    EXPECT_EQ(constContext.GetData<const int>(), 3);
}
