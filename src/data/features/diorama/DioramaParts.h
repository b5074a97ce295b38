#pragma once

#include "platform/core/text/EnumNames.h"

#include <string>
#include <string_view>
#include <vector>

namespace ServerData
{

/// The towns of town building, in no particular build order (the table sets that).
enum class EDioramaTownId : int
{
    None = 0,
    Armoury = 1,
    London = 2,
    Miami = 3,
    NewYork = 4,
    Tokyo = 5,
};
ENUM_NAMES(EDioramaTownId, None, Armoury, London, Miami, NewYork, Tokyo)

// Each town has its own part enumeration, named EDiorama + the town's name + Part.

enum class EDioramaArmouryPart : int
{
    None = 0,
    Base = 1,
    Target = 2,
    Suits = 3,
    SideTable = 4,
    MainTable = 5,
    Lamp = 6,
    Case = 7,
    Weapon = 8,
};
ENUM_NAMES(EDioramaArmouryPart, None, Base, Target, Suits, SideTable, MainTable, Lamp, Case, Weapon)

enum class EDioramaLondonPart : int
{
    None = 0,
    Base = 1,
    Bridge = 2,
    Lamp = 3,
    PhoneBooth = 4,
    DoubleDecker = 5,
    LondonEye = 6,
    BigBen = 7,
};
ENUM_NAMES(EDioramaLondonPart, None, Base, Bridge, Lamp, PhoneBooth, DoubleDecker, LondonEye, BigBen)

enum class EDioramaMiamiPart : int
{
    None = 0,
    Base = 1,
    Building = 2,
    SinglePalm = 3,
    PalmPair = 4,
    Sunbeds = 5,
    Boat = 6,
    LifeguardHut = 7,
    JetSki = 8,
};
ENUM_NAMES(EDioramaMiamiPart, None, Base, Building, SinglePalm, PalmPair, Sunbeds, Boat, LifeguardHut, JetSki)

enum class EDioramaNewYorkPart : int
{
    None = 0,
    Base = 1,
    StatueOfLiberty = 2,
    PoliceStation = 3,
    EmpireStateBuilding = 4,
    Billboard = 5,
    Taxi = 6,
    TrafficLight = 7,
};
ENUM_NAMES(EDioramaNewYorkPart, None, Base, StatueOfLiberty, PoliceStation, EmpireStateBuilding, Billboard, Taxi, TrafficLight)

enum class EDioramaTokyoPart : int
{
    None = 0,
    Base = 1,
    MainBuilding = 2,
    ToriiGate = 3,
    SakuraTree = 4,
    Bridge = 5,
    Fish = 6,
    StoneLantern = 7,
};
ENUM_NAMES(EDioramaTokyoPart, None, Base, MainBuilding, ToriiGate, SakuraTree, Bridge, Fish, StoneLantern)

template <class E>
struct SDioramaPartEnumName;
template <>
struct SDioramaPartEnumName<EDioramaArmouryPart>
{
    static constexpr std::string_view Value = "EDioramaArmouryPart";
};
template <>
struct SDioramaPartEnumName<EDioramaLondonPart>
{
    static constexpr std::string_view Value = "EDioramaLondonPart";
};
template <>
struct SDioramaPartEnumName<EDioramaMiamiPart>
{
    static constexpr std::string_view Value = "EDioramaMiamiPart";
};
template <>
struct SDioramaPartEnumName<EDioramaNewYorkPart>
{
    static constexpr std::string_view Value = "EDioramaNewYorkPart";
};
template <>
struct SDioramaPartEnumName<EDioramaTokyoPart>
{
    static constexpr std::string_view Value = "EDioramaTokyoPart";
};

template <class E>
concept IsDioramaPartEnum = requires { SDioramaPartEnumName<E>::Value; };

/// One town's part enumeration seen as data: its name and its values in enumeration order, so that a town can
/// check the parts it is given against it whatever the town.
class CDioramaPartEnum
{
public:
    struct SValue
    {
        int Value;
        std::string_view Name;
    };

    template <IsDioramaPartEnum E>
    static const CDioramaPartEnum& Of()
    {
        static const CDioramaPartEnum instance = []
        {
            std::vector<SValue> values;
            for (const auto& entry : Platform::EnumEntries<E>())
            {
                values.push_back({static_cast<int>(entry.Value), entry.Name});
            }
            return CDioramaPartEnum(SDioramaPartEnumName<E>::Value, std::move(values));
        }();
        return instance;
    }

    /// The enumeration of a full name such as "ServerData.EDioramaLondonPart", or null.
    static const CDioramaPartEnum* Find(std::string_view fullName);

    std::string_view Name() const { return _name; }
    std::string FullName() const;
    const std::vector<SValue>& Values() const { return _values; }
    bool IsDefined(int value) const;
    /// The name of a value, or its number when the enumeration has no such value.
    std::string ValueName(int value) const;

private:
    CDioramaPartEnum(std::string_view name, std::vector<SValue> values) : _name(name), _values(std::move(values)) {}

    std::string_view _name;
    std::vector<SValue> _values;
};

/// A part value together with the enumeration it belongs to, so that any town's parts go through one AddPart.
struct SDioramaPart
{
    template <IsDioramaPartEnum E>
    SDioramaPart(E part) : Enum(&CDioramaPartEnum::Of<E>()), Value(static_cast<int>(part))
    {
    }

    std::string Name() const { return Enum->ValueName(Value); }

    const CDioramaPartEnum* Enum;
    int Value;
};

} // namespace ServerData
