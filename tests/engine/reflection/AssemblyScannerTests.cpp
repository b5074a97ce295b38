#include "engine/reflection/AssemblyScanner.h"

#include "platform/core/text/Format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

/// A type of the global namespace.
struct SGlobalMarker
{
};
MORVIK_TYPE(SGlobalMarker);

namespace ScannerTests
{

struct CNonLazy
{
};

class IHit
{
public:
    virtual ~IHit() = default;
};
MORVIK_TYPE(IHit);

class CHitBase : public IHit
{
};
MORVIK_TYPE(CHitBase, IHit);
MORVIK_TYPE_ATTRIBUTE(CHitBase, CNonLazy);

class CPurchaseHit final : public CHitBase
{
};
// Only the direct base is listed: the interface is found through the registered base.
MORVIK_TYPE(CPurchaseHit, CHitBase);

/// Implements the interface but never registers, like a type of another library.
class CForeignHit final : public IHit
{
};

namespace Inner
{
class CLoginHit final : public IHit
{
};
MORVIK_TYPE(CLoginHit, IHit);
} // namespace Inner

class CLateHit final : public IHit
{
};

} // namespace ScannerTests

using namespace OrvaneEngine;
using namespace ScannerTests;

namespace
{

std::vector<std::string> NamesOf(const std::vector<const STypeInfo*>& types)
{
    std::vector<std::string> names;
    for (const STypeInfo* type : types)
    {
        names.push_back(type->Name);
    }
    return names;
}

} // namespace

TEST(AssemblyScannerTest, FindsRegisteredTypesByAncestorAndAttribute)
{
    EXPECT_EQ(NamesOf(CAssemblyScanner::GetTypesDerivingFrom<IHit>()),
              (std::vector<std::string>{"ScannerTests::IHit", "ScannerTests::CHitBase", "ScannerTests::CPurchaseHit",
                                        "ScannerTests::Inner::CLoginHit"}));
    EXPECT_EQ(NamesOf(CAssemblyScanner::GetTypesDerivingFrom<CHitBase>()),
              (std::vector<std::string>{"ScannerTests::CHitBase", "ScannerTests::CPurchaseHit"}));
    EXPECT_TRUE(CAssemblyScanner::GetTypesDerivingFrom<CForeignHit>().empty());
    EXPECT_EQ(NamesOf(CAssemblyScanner::GetTypesWithAttribute<CNonLazy>()),
              (std::vector<std::string>{"ScannerTests::CHitBase", "ScannerTests::CPurchaseHit"}));
    EXPECT_TRUE(CTypeExtensions::DerivesFrom<IHit>(typeid(CPurchaseHit)));
    EXPECT_TRUE(CTypeExtensions::DerivesFrom(typeid(CForeignHit), typeid(CForeignHit)));
    EXPECT_FALSE(CTypeExtensions::DerivesFrom<CHitBase>(typeid(Inner::CLoginHit)));
}

TEST(AssemblyScannerTest, TypesRegisteredAfterTheFirstScanAreNotSeen)
{
    std::size_t before = CAssemblyScanner::GetTypesDerivingFrom<IHit>().size();
    CTypeRegistry::Instance().Register<CLateHit, IHit>();
    EXPECT_EQ(CAssemblyScanner::GetTypesDerivingFrom<IHit>().size(), before);
    // The registry itself knows it.
    EXPECT_NE(CTypeRegistry::Instance().FindByName("ScannerTests::CLateHit"), nullptr);
    EXPECT_TRUE(CTypeRegistry::Instance().DerivesFrom(typeid(CLateHit), typeid(IHit)));
}

TEST(AssemblyScannerTest, NamespacesAreWrittenOnceInTheOrderFirstMet)
{
    std::ostringstream out;
    CNamespacesDebugger::LoadAllNamespaces(out);
    std::vector<std::string> lines = Platform::Split(out.str(), '\n');
    lines.pop_back();
    auto position = [&](const std::string& name) { return std::find(lines.begin(), lines.end(), name) - lines.begin(); };
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ScannerTests"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), ""), 1);
    EXPECT_LT(position("ScannerTests"), position("ScannerTests::Inner"));
    EXPECT_LT(position("ScannerTests::Inner"), static_cast<std::ptrdiff_t>(lines.size()));
}

TEST(TypeRegistryTest, NamespaceOfIgnoresTemplateArguments)
{
    EXPECT_EQ(CTypeRegistry::NamespaceOf("OrvaneEngine::Detail::CFoo<Bar::CBaz>"), "OrvaneEngine::Detail");
    EXPECT_EQ(CTypeRegistry::NamespaceOf("CFoo"), "");
    EXPECT_EQ(CTypeRegistry::NamespaceOf("A::B"), "A");
}
