/*
 * Checks which text keys the translation provider builds from chapters, mission types, weapon
 * parts and body parts. The fake translation returns the asked key in brackets, so the expected
 * strings show both the key and anything the provider adds around the translated text. Anything
 * without brackets was answered without a lookup's result.
 */
#include "game/shell/translation/TranslationProvider.h"

#include "platform/core/Log.h"
#include "engine/translation/ITranslation.h"
#include "data/campaign/CampaignIds.h"
#include "data/missions/EBodyPart.h"
#include "data/weapons/EWeaponPartType.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

using namespace Morvik;
using ServerData::EBodyPart;

/// Answers every key with the key in brackets, so that a test reads which key was asked.
class CKeyEchoTranslation final : public OrvaneEngine::ITranslation
{
public:
    OrvaneEngine::ELanguageCode SystemLanguage() const override { return {}; }
    OrvaneEngine::ELanguageCode CurrentLanguage() const override { return {}; }
    OrvaneEngine::CEvent<ITranslation>& OnLanguageChanged() override { return _changed; }
    std::optional<std::string> GetText(std::string_view key) const override { return "[" + std::string(key) + "]"; }
    // The arguments are dropped, so a text with parameters also reads as its bare key.
    std::optional<std::string> GetText(std::string_view key, std::span<const std::string>) const override { return GetText(key); }
    void SetLanguage(OrvaneEngine::ELanguageCode) override {}

private:
    // OnLanguageChanged has to return a reference to a live event, so the fake owns one.
    OrvaneEngine::CEvent<ITranslation> _changed{"OnLanguageChanged"};
};

TEST(CTranslationProviderTest, SharedTextsAreLookedUpByTheirNumberedKeys)
{
    CKeyEchoTranslation texts;
    CTranslationProvider provider(texts);
    // The chapter number stands outside the brackets because it is appended to the translated
    // text, while in the other three the number is part of the key itself.
    EXPECT_EQ(provider.GetChapterName(7), "[Chapter.Name] 7");
    EXPECT_EQ(provider.GetMissionTypeName(ServerData::EMissionType::Bosses), "[Mission.Type.2]");
    EXPECT_EQ(provider.GetWeaponPartName(ServerData::EWeaponPartType::Magazine), "[Weapon.Part.Name.6]");
    EXPECT_EQ(provider.GetMissionObjectiveText(ServerData::EMissionType::Survive), "[Mission.Objective.6]");
}

TEST(CTranslationProviderTest, BodyPartsFoldIntoTheRegionsAHitNames)
{
    CKeyEchoTranslation texts;
    CTranslationProvider provider(texts);
    // Toes are named as the foot on their side and the lower body as the body. None has no key, so
    // its plain word comes back without brackets.
    const std::vector<std::pair<EBodyPart, std::string>> cases{
        {EBodyPart::Head, "[Agent.BodyPart.Head]"},
        {EBodyPart::LowerBody, "[Agent.BodyPart.Body]"},
        {EBodyPart::LeftLowerArm, "[Agent.BodyPart.LeftForeArm]"},
        {EBodyPart::RightLowerArm, "[Agent.BodyPart.RightLowerArm]"},
        {EBodyPart::LeftToe, "[Agent.BodyPart.LeftFoot]"},
        {EBodyPart::RightToe, "[Agent.BodyPart.RightFoot]"},
        {EBodyPart::None, "None"},
    };
    for (const auto& [part, text] : cases)
    {
        EXPECT_EQ(provider.GetSimplifyBodyPartName(part), text) << static_cast<int>(part);
    }
}

TEST(CTranslationProviderTest, AMissionWithoutAKindHasNoObjectiveAndSaysSo)
{
    CKeyEchoTranslation texts;
    CTranslationProvider provider(texts);
    // The capture has to exist before the call, since the logged line is part of what is checked.
    TestSupport::CLogCapture errors;
    EXPECT_EQ(provider.GetMissionObjectiveText(ServerData::EMissionType::None), std::nullopt);
    // Stops the test here when nothing was logged, because the next line reads the first entry.
    ASSERT_EQ(errors.Lines().size(), 1u);
    EXPECT_NE(errors.Lines()[0].find("Mission type is None!"), std::string::npos);
}

} // namespace
