/*
 * Turns a batch of changed player data into keyed items for the account store, and lays such items
 * back over a player's JSON. BatchItemsOf walks the batch's wire form field by field and gives
 * each item a key. MergedUser and MergedLiveEvents pass items one at a time to LayItem, which
 * finds the place in the player by the item's field. The two directions must agree: LayItem
 * compares weapon keys with the text made while splitting, and takes an empty key on perks and
 * weapons as the rest of a split record. Order matters, since a later item replaces an earlier one
 * for the same element.
 */
#include "server/store/UserMerge.h"

#include "platform/json/Json.h"
#include "data/net/hits/ModifiedDataBatchHits.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace LocalServer
{

namespace UserMergeDetail
{

using Platform::CJson;

/// A member as text for a key; a member left out is at its default, which is written as 0 for every keyed member.
std::string MemberText(const CJson& record, std::string_view name)
{
    // A record that is not an object counts as one with the member left out. The text is JSON,
    // which lets ChapterOf parse an id back into a value.
    const auto* value = record.IsObject() ? record.Find(name) : nullptr;
    return value ? value->Dump() : std::string("0");
}

/// The array fields whose items are merged by one member of theirs.
struct SKeyedField
{
    std::string_view Field;
    std::string_view KeyMember;
};
// ItemKeyOf handles Purchases and CampaignMissions before it looks here; an array field found in
// neither place is keyed by its whole text.
constexpr std::array KeyedFields{
    SKeyedField{"Entities", "Id"},         SKeyedField{"CompletedTutorials", "TutorialType"}, SKeyedField{"GlobalVariables", "Id"},
    SKeyedField{"CampaignChapters", "Id"}, SKeyedField{"LiveEvents", "EventInstanceId"},
};

/// The key of a mission: one chapter holds missions of several types, each type counting its own indices.
std::string MissionKeyOf(const CJson& item)
{
    // The chapter id sits on the item, the type and index in its nested Mission. A missing Mission
    // is read as an empty object, so an item with only ChapterId 3 gets
    // "ChapterId=3,Type=0,Index=0".
    const auto* mission = item.Find("Mission");
    const CJson none = CJson::MakeObject();
    const CJson& core = mission ? *mission : none;
    return "ChapterId=" + MemberText(item, "ChapterId") + ",Type=" + MemberText(core, "Type") + ",Index=" + MemberText(core, "Index");
}

// The same id at two tiers makes two items; Id 5 without a Tier gives "Id=5,Tier=0". LayItem
// builds this text again from the player's weapons and compares it with the item's key, so keys
// stored in one format stop matching if the format changes.
std::string WeaponKeyOf(const CJson& weapon)
{
    return "Id=" + MemberText(weapon, "Id") + ",Tier=" + MemberText(weapon, "Tier");
}

std::string ItemKeyOf(std::string_view field, const CJson& item)
{
    if (field == "Purchases")
    {
        const auto* token = item.IsObject() ? item.Find("PurchaseToken") : nullptr;
        // The token is used as plain text, without JSON quotes. A purchase without a string token
        // is keyed by all of its text, so only an identical one replaces it.
        return token && token->IsString() ? token->AsString() : item.Dump();
    }
    if (field == "CampaignMissions")
    {
        return MissionKeyOf(item);
    }
    auto keyed = std::ranges::find(KeyedFields, field, &SKeyedField::Field);
    if (keyed != KeyedFields.end())
    {
        return std::string(keyed->KeyMember) + "=" + MemberText(item, keyed->KeyMember);
    }
    // With no member to name it, the element is its own key: an equal one overwrites it and a
    // different one is stored beside it.
    return item.Dump();
}

/// Splits one object field into an item per element of its list, keyed by what the element names, and the rest of
/// the record under the empty key. A later batch that changes another element then keeps this one's.
void SplitListField(std::vector<CAccountStore::SBatchItem>& items, const std::string& field, CJson record, std::string_view list,
                    std::string (*keyOf)(const CJson&))
{
    if (const auto* elements = record.Find(list); elements && elements->IsArray())
    {
        for (const auto& element : elements->AsArray())
        {
            items.push_back({field, keyOf(element), element.Dump()});
        }
    }
    // The elements point into the record, so the list may go only after each of them has been
    // written out.
    record.AsObject().Erase(std::string(list));
    // This item is added even when the record has no list, and it comes after the elements.
    // LayItem therefore has to keep the list when it lays the rest.
    items.push_back({field, "", record.Dump()});
}

// LayItem finds a perk by its PerkId member and not by this text, but the key must not be empty,
// or the perk would be taken for the rest of the record.
std::string PerkKeyOf(const CJson& perk)
{
    return "PerkId=" + MemberText(perk, "PerkId");
}

// Gives a reference into the parent, adding the fresh value when the key is missing. A parent that
// is not an object loses its old value and becomes one; a member already there is returned
// whatever its type.
CJson& Member(CJson& parent, std::string_view key, CJson fresh = CJson::MakeObject())
{
    if (!parent.IsObject())
    {
        parent = CJson::MakeObject();
    }
    if (!parent.Find(key))
    {
        parent.Set(key, std::move(fresh));
    }
    return *parent.Find(key);
}

// Member leaves an existing value of another type alone, so it is replaced by an empty list here
// and callers can use AsArray on the result.
CJson& ListMember(CJson& parent, std::string_view key)
{
    CJson& list = Member(parent, key, CJson::MakeArray());
    if (!list.IsArray())
    {
        list = CJson::MakeArray();
    }
    return list;
}

/// Replaces the element of the list with the same key member, or adds the item.
void ReplaceIn(CJson& list, const CJson& item, std::string_view key)
{
    // A key left out reads as 0 on both sides, so an item without the member replaces an element
    // whose member is 0 or also left out. The element is replaced whole, not member by member.
    const std::string id = MemberText(item, key);
    auto& elements = list.AsArray();
    auto same = std::ranges::find_if(elements, [&](const CJson& existing) { return MemberText(existing, key) == id; });
    if (same != elements.end())
    {
        *same = item;
    }
    else
    {
        list.PushBack(item);
    }
}

/// Lays a record over a member and keeps the list that other items carry.
void ReplaceKeeping(CJson& target, const CJson& value, std::string_view kept)
{
    std::optional<CJson> stored;
    if (const auto* old = target.IsObject() ? target.Find(kept) : nullptr)
    {
        // Copied out before the target is overwritten, because the old list lives inside the
        // target.
        stored = *old;
    }
    target = value.IsObject() ? value : CJson::MakeObject();
    if (stored)
    {
        // The stored list wins over one the new record may carry under the same name; without a
        // stored list the record's own stays.
        target.Set(kept, std::move(*stored));
    }
}

/// The chapter of that id in the player's campaign, made when the player has none yet.
CJson& ChapterOf(CJson& user, const std::string& chapterId)
{
    CJson& campaign = Member(Member(user, "PlayModes"), "CampaignDto");
    if (!campaign.Contains("Id"))
    {
        campaign.Set("Id", CJson(static_cast<int>(ServerData::EPlayModeId::Campaign)));
    }
    CJson& chapters = ListMember(campaign, "Chapters");
    for (auto& chapter : chapters.AsArray())
    {
        // Ids are compared as JSON text, and a chapter without a Core is passed over.
        if (const auto* core = chapter.Find("Core"); core && MemberText(*core, "Id") == chapterId)
        {
            return chapter;
        }
    }
    CJson chapter = CJson::MakeObject();
    CJson core = CJson::MakeObject();
    // The id came from MemberText, so parsing restores its JSON type: the text 3 becomes the
    // number 3, not a string.
    core.Set("Id", CJson::Parse(chapterId));
    chapter.Set("Core", std::move(core));
    return chapters.PushBack(std::move(chapter));
}

// Bosses and grinding missions have lists of their own, so a boss mission and a grinding mission
// may both have index 2 in one chapter. A type that is missing, not an integer or neither of these
// two goes to the normal list.
const char* MissionListOf(const CJson& mission)
{
    const auto* type = mission.Find("Type");
    const auto kind = type && type->IsInteger() ? static_cast<ServerData::EMissionType>(type->AsInt32()) : ServerData::EMissionType::None;
    switch (kind)
    {
    case ServerData::EMissionType::Bosses:
        return "ActiveBossesMissions";
    case ServerData::EMissionType::Grinding:
        return "ActiveGrindingMissions";
    default:
        return "ActiveNormalMissions";
    }
}

/// Where a record the batch sends whole lives in the player.
struct SWholeField
{
    std::string_view Field;
    std::string_view Parent;
    std::string_view Member;
};
// An empty parent means the top level of the player. UnclaimedReward, for example, is written to
// PlayModes.UnclaimedReward.
constexpr std::array WholeFields{
    SWholeField{"Contracts", "", "Contracts"},
    SWholeField{"ChestRoom", "", "ChestRoom"},
    SWholeField{"SideJob", "", "SideJob"},
    SWholeField{"Diorama", "", "Diorama"},
    SWholeField{"DailyRewards", "", "DailyRewards"},
    SWholeField{"LeagueUser", "", "LeagueUser"},
    SWholeField{"PlayStyles", "", "PlayStyles"},
    SWholeField{"FreeOffer", "Purchases", "FreeOffer"},
    SWholeField{"UnclaimedReward", "PlayModes", "UnclaimedReward"},
    SWholeField{"ActiveEventInstanceId", "LiveEvents", "ActiveEventInstanceId"},
};

// Writes one item into the player, making missing parents on the way. A field without a branch
// changes nothing, nor does a value that is not an object where the branch asks for one.
void LayItem(CJson& user, const CAccountStore::SBatchItem& item)
{
    const CJson value = CJson::Parse(item.Json);
    const std::string_view field = item.Field;
    if (auto whole = std::ranges::find(WholeFields, field, &SWholeField::Field); whole != WholeFields.end())
    {
        CJson& parent = whole->Parent.empty() ? user : Member(user, whole->Parent);
        Member(parent, whole->Member) = value;
    }
    else if (field == "Entities")
    {
        ReplaceIn(ListMember(Member(user, "ValueEntities"), "Entities"), value, "Id");
    }
    else if (field == "CompletedTutorials")
    {
        ReplaceIn(ListMember(Member(user, "Progress"), "CompletedTutorials"), value, "TutorialType");
    }
    else if (field == "Purchases")
    {
        ReplaceIn(ListMember(Member(user, "Purchases"), "UserPurchases"), value, "PurchaseToken");
    }
    else if (field == "GlobalVariables")
    {
        ReplaceIn(ListMember(Member(user, "GlobalVariables"), "GlobalVariables"), value, "Id");
    }
    else if (field == "LiveEvents")
    {
        ReplaceIn(ListMember(Member(user, "LiveEvents"), "EventsData"), value, "EventInstanceId");
    }
    else if ((field == "Perks" || field == "ShopPerks") && value.IsObject())
    {
        CJson& perks = Member(user, field);
        if (item.Key.empty())
        {
            // The perks of the same batch were laid just before this item; a plain assignment
            // would wipe them and those of earlier batches.
            ReplaceKeeping(perks, value, "PerksDto");
        }
        else
        {
            ReplaceIn(ListMember(perks, "PerksDto"), value, "PerkId");
        }
    }
    else if (field == "Weapons" && value.IsObject())
    {
        CJson& weapons = Member(user, "Weapons");
        if (item.Key.empty())
        {
            // The batch holds these as they stand: a key it leaves out is at its default.
            ReplaceKeeping(weapons, value, "WeaponsDto");
        }
        else
        {
            auto& owned = ListMember(weapons, "WeaponsDto").AsArray();
            // Matched by the full key, as ReplaceIn compares a single member and would mix up two
            // tiers of one weapon.
            auto same = std::ranges::find_if(owned, [&item](const CJson& weapon) { return WeaponKeyOf(weapon) == item.Key; });
            if (same != owned.end())
            {
                *same = value;
            }
            else
            {
                owned.push_back(value);
            }
        }
    }
    else if (field == "CampaignChapters" && value.IsObject())
    {
        // Only the Core is replaced, so the chapter's mission lists stay.
        Member(ChapterOf(user, MemberText(value, "Id")), "Core") = value;
    }
    else if (field == "CampaignMissions" && value.IsObject())
    {
        if (const auto* mission = value.Find("Mission"); mission && mission->IsObject())
        {
            // The list holds the inner Mission alone; the ChapterId around it only serves to find
            // the chapter. The index is enough as a key here because the type has already chosen
            // the list.
            ReplaceIn(ListMember(ChapterOf(user, MemberText(value, "ChapterId")), MissionListOf(*mission)), *mission, "Index");
        }
    }
    else if (field == "CampaignChosenLocations")
    {
        Member(Member(Member(user, "PlayModes"), "CampaignDto"), "ChosenLocations") = value;
    }
    // Ad impressions and claimed enlistment bonuses are the server's own records: the player carries neither.
}

} // namespace UserMergeDetail

std::vector<CAccountStore::SBatchItem> BatchItemsOf(const ServerData::CModifiedDataBatchRequest& batch, std::int64_t nowInMs)
{
    using namespace UserMergeDetail;
    Platform::CJson fields = ServerData::WriteWire(batch);
    std::vector<CAccountStore::SBatchItem> items;
    for (auto& [field, value] : fields.AsObject())
    {
        // These three describe the request and have no place in LayItem, so they are not stored.
        if (field == "HitType" || field == "CommunicationToken" || field == "ClientTime")
        {
            continue;
        }
        if (field == "Weapons" && value.IsObject())
        {
            SplitListField(items, field, std::move(value), "WeaponsDto", &WeaponKeyOf);
        }
        else if ((field == "Perks" || field == "ShopPerks") && value.IsObject())
        {
            SplitListField(items, field, std::move(value), "PerksDto", &PerkKeyOf);
        }
        else if (!value.IsArray() || field == "CampaignChosenLocations")
        {
            // Sent whole each time it changes.
            items.push_back({field, "", value.Dump()});
        }
        else
        {
            // An empty array yields no items, so it removes nothing stored earlier.
            for (auto& item : value.AsArray())
            {
                if (field == "Purchases" && item.IsObject() && !item.Contains("PurchaseTimeInMs"))
                {
                    // Set before the key is made, since a purchase without a token is keyed by its
                    // whole text, time included.
                    item.Set("PurchaseTimeInMs", CJson(nowInMs));
                }
                items.push_back({field, ItemKeyOf(field, item), item.Dump()});
            }
        }
    }
    return items;
}

std::string MergedUser(const std::string& userJson, const std::vector<CAccountStore::SBatchItem>& items)
{
    Platform::CJson user = Platform::CJson::Parse(userJson);
    for (const auto& item : items)
    {
        UserMergeDetail::LayItem(user, item);
    }
    return user.Dump();
}

std::string MergedLiveEvents(const std::string& userJson, const std::vector<CAccountStore::SBatchItem>& items)
{
    // Empty text stands for a player with nothing stored, so the answer then comes from the items
    // alone.
    const Platform::CJson stored = userJson.empty() ? Platform::CJson() : Platform::CJson::Parse(userJson);
    Platform::CJson user = Platform::CJson::MakeObject();
    if (const auto* liveEvents = stored.IsObject() ? stored.Find("LiveEvents") : nullptr)
    {
        user.Set("LiveEvents", *liveEvents);
    }
    for (const auto& item : items)
    {
        // Of the fields LayItem knows, these two are the ones that write under LiveEvents; the
        // others would add members the result must not hold.
        if (item.Field == "LiveEvents" || item.Field == "ActiveEventInstanceId")
        {
            UserMergeDetail::LayItem(user, item);
        }
    }
    return user.Dump();
}

std::string UserKeepingPurchases(const std::string& userJson, const std::vector<bool>& keep)
{
    Platform::CJson user = Platform::CJson::Parse(userJson);
    auto* purchases = user.IsObject() ? user.Find("Purchases") : nullptr;
    auto* list = purchases && purchases->IsObject() ? purchases->Find("UserPurchases") : nullptr;
    if (!list || !list->IsArray())
    {
        // Without a purchase list there is nothing to filter, and the text goes back exactly as it
        // came.
        return userJson;
    }
    Platform::CJson kept = Platform::CJson::MakeArray();
    const auto& elements = list->AsArray();
    for (std::size_t index = 0; index < elements.size(); ++index)
    {
        // A purchase beyond the end of keep is dropped: three purchases with keep {true, false}
        // leave only the first.
        if (index < keep.size() && keep[index])
        {
            kept.PushBack(elements[index]);
        }
    }
    *list = std::move(kept);
    return user.Dump();
}

} // namespace LocalServer
