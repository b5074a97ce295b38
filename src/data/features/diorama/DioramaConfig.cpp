#include "data/features/diorama/DioramaConfig.h"

#include "data/values/ConsumableValueEntity.h"

namespace ServerData
{

CDioramaConfig::CDioramaConfig()
{
    using Currency = CConsumableValueEntity;

    // At 10 a mission the first town takes some thirty missions and each later one a good deal more, so a town
    // lasts about as long as the chapters it is played beside.
    SetBuildCurrencyPerMission(10);
    // Every town pays at a quarter, half, three quarters and all of its total cost.
    SetRewardSlots({0.25f, 0.5f, 0.75f, 1.0f});

    using Armoury = EDioramaArmouryPart;
    using London = EDioramaLondonPart;
    using Miami = EDioramaMiamiPart;
    using NewYork = EDioramaNewYorkPart;
    using Tokyo = EDioramaTokyoPart;

    // Parts in build order with their costs, then one reward per slot.
    // clang-format off
    AddTown(EDioramaTownId::Armoury)                                         // total 300
        .AddPart(Armoury::Base, 40).AddPart(Armoury::Target, 20).AddPart(Armoury::Suits, 30).AddPart(Armoury::SideTable, 30)
        .AddPart(Armoury::MainTable, 50).AddPart(Armoury::Lamp, 20).AddPart(Armoury::Case, 50).AddPart(Armoury::Weapon, 60)
        .AddCurrencyReward(Currency::SoftCurrency(300))
        .AddPerkReward(EPerkId::ExplosiveAmmo, Currency::SoftCurrency(200))
        .AddCurrencyReward(Currency::HardCurrency(10))
        .AddCurrencyReward(Currency::HardCurrency(25));

    AddTown(EDioramaTownId::London)                                          // total 600
        .AddPart(London::Base, 60).AddPart(London::Bridge, 100)
        .AddPart(London::Lamp, 40).AddPart(London::PhoneBooth, 60)
        .AddPart(London::DoubleDecker, 100).AddPart(London::LondonEye, 120)
        .AddPart(London::BigBen, 120)
        .AddCurrencyReward(Currency::SoftCurrency(500))
        .AddPerkReward(EPerkId::ThermalVision, Currency::SoftCurrency(350))
        .AddCurrencyReward(Currency::HardCurrency(15))
        .AddCurrencyReward(Currency::HardCurrency(35));

    AddTown(EDioramaTownId::Miami)                                           // total 900
        .AddPart(Miami::Base, 80).AddPart(Miami::Building, 160)
        .AddPart(Miami::SinglePalm, 60).AddPart(Miami::PalmPair, 100)
        .AddPart(Miami::Sunbeds, 80).AddPart(Miami::Boat, 140)
        .AddPart(Miami::LifeguardHut, 120).AddPart(Miami::JetSki, 160)
        .AddCurrencyReward(Currency::SoftCurrency(750))
        .AddPerkReward(EPerkId::Silencer, Currency::SoftCurrency(500))
        .AddCurrencyReward(Currency::HardCurrency(20))
        .AddCurrencyReward(Currency::HardCurrency(45));

    AddTown(EDioramaTownId::NewYork)                                         // total 1,200
        .AddPart(NewYork::Base, 120).AddPart(NewYork::StatueOfLiberty, 240)
        .AddPart(NewYork::PoliceStation, 160).AddPart(NewYork::EmpireStateBuilding, 300)
        .AddPart(NewYork::Billboard, 120).AddPart(NewYork::Taxi, 140)
        .AddPart(NewYork::TrafficLight, 120)
        .AddCurrencyReward(Currency::SoftCurrency(1000))
        .AddPerkReward(EPerkId::PiercingAmmo, Currency::SoftCurrency(700))
        .AddCurrencyReward(Currency::HardCurrency(25))
        .AddCurrencyReward(Currency::HardCurrency(55));

    AddTown(EDioramaTownId::Tokyo)                                           // total 1,500
        .AddPart(Tokyo::Base, 150).AddPart(Tokyo::MainBuilding, 330)
        .AddPart(Tokyo::ToriiGate, 240).AddPart(Tokyo::SakuraTree, 180)
        .AddPart(Tokyo::Bridge, 240).AddPart(Tokyo::Fish, 150)
        .AddPart(Tokyo::StoneLantern, 210)
        .AddCurrencyReward(Currency::SoftCurrency(1300))
        .AddPerkReward(EPerkId::FireAmmo, Currency::SoftCurrency(900))
        .AddCurrencyReward(Currency::HardCurrency(30))
        .AddCurrencyReward(Currency::HardCurrency(70));
    // clang-format on
}

} // namespace ServerData
