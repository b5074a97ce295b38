/*
 * Turns the rifle kit and its line tables into source files: model sources for each rifle, plus
 * one file for each template the kit lists. Generate reads the kit into a CRifleWriter, lays every
 * rifle's row over its line's base build, and gathers the text that Write returns for it. Write
 * picks the parts out of the kit, hangs them from the receiver's mounts, works out the named
 * points and fills the templates with them. Disk output comes last: once every rifle has been
 * built without an error, the texts are written and whatever else lies in the generated folders is
 * removed. That makes those folders wholly owned by this code, and a file placed there by hand
 * does not survive a run.
 */
#include "engine/bake/RifleTables.h"

#include "platform/content/Fields.h"
#include "platform/content/Yaml.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"
#include "engine/modelkit/ContentFiles.h"

#include <array>
#include <cmath>
#include <map>

namespace OrvaneEngine
{

namespace
{

using Platform::CContentError;
using Platform::CJson;
using SPoint = std::array<double, 3>;

SPoint Add(const SPoint& a, const SPoint& b)
{
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}

SPoint Times(const SPoint& a, const SPoint& scale)
{
    return {a[0] * scale[0], a[1] * scale[1], a[2] * scale[2]};
}

/// Millimetres are plenty, and keep the written sources free of float noise.
CJson PointJson(const SPoint& point)
{
    // Each coordinate is rounded to four decimals: 0.123456 becomes 1234.56, rounds to 1235 and is
    // written as 0.1235. The text stays the same from run to run, which WriteFileIfChanged relies
    // on to leave files alone.
    CJson out = CJson::MakeArray();
    for (double value : point)
    {
        out.PushBack(std::round(value * 10000.0) / 10000.0);
    }
    return out;
}

// Reads an offset or a scale. An absent node gives the fallback, and a single number fills all
// three axes, so a scale of 1.2 means [1.2, 1.2, 1.2]. A node that is present but is neither a
// number nor a list of three throws, with the place named by where.
SPoint ReadPoint(const CJson* node, const SPoint& fallback, const std::string& where)
{
    if (!node)
    {
        return fallback;
    }
    if (node->IsNumber())
    {
        double value = node->AsNumber();
        return {value, value, value};
    }
    if (!node->IsArray() || node->AsArray().size() != 3)
    {
        throw CContentError(where + ": a point is [x, y, z]");
    }
    return {node->At(std::size_t{0}).AsNumber(), node->At(std::size_t{1}).AsNumber(), node->At(std::size_t{2}).AsNumber()};
}

// Makes a misspelt setting an error instead of a silent default: "barel" in a rifle row throws and
// names the key. A new setting must therefore be added to the list at the matching call before a
// table may use it.
void RefuseUnknown(const CJson& node, std::initializer_list<std::string_view> known, const std::string& where, std::string_view what)
{
    for (const auto& [key, value] : node.AsObject())
    {
        // Keys that start with two underscores are marks the YAML reader added, not something the
        // table's writer typed.
        if (key.starts_with("__"))
        {
            continue;
        }
        bool found = false;
        for (auto name : known)
        {
            found = found || name == key;
        }
        if (!found)
        {
            throw CContentError(where + ": " + std::string(what) + " has no setting \"" + key + "\"");
        }
    }
}

/// One part as a rifle asks for it: the kit's entry, and the row's own offset and scale.
struct SChosenPart
{
    std::string Name;
    // Points into the writer's kit, so it is good only while the writer lives. It stays null for
    // an optional part that was not chosen, and so does the name stay empty.
    const CJson* Kit = nullptr;
    std::string Model;
    // Starts as the row's own offset. Write then adds the mount to it, and from there on it is the
    // part's place in the whole rifle.
    SPoint At{0, 0, 0};
    SPoint Scale{1, 1, 1};
    // Points into the row or the kit that chose the part, which must outlive this struct; null
    // when no rotation is given.
    const CJson* Rotate = nullptr;
};

// Builds the texts of one rifle at a time from a kit that is checked once. It writes nothing to
// disk itself, and Write is const, so the rifles do not affect each other and may be built in any
// order.
class CRifleWriter
{
public:
    // Keeps a reference to the content files, which must outlive the writer, and takes the kit
    // over as its own, since chosen parts point into it. The kit's top level and folders are
    // checked here, before the first rifle is built.
    CRifleWriter(CContentFiles& files, CJson kit) : _files(files), _kit(std::move(kit))
    {
        RefuseUnknown(_kit,
                      {"folders", "palette", "preview", "ammo", "lens", "values", "held", "receivers", "barrels", "stocks", "magazines",
                       "scopes", "bipods", "extras", "finishes", "templates"},
                      Where(_kit), "the rifle kit");
        const CJson* folders = _kit.Find("folders");
        if (!folders || !folders->Contains("parts") || !folders->Contains("models") || !folders->Contains("templates"))
        {
            throw CContentError(Where(_kit) + ": the rifle kit names its folders: parts, models and templates");
        }
        _partsFolder = folders->GetString("parts", "");
        _modelsFolder = folders->GetString("models", "");
        _templatesFolder = folders->GetString("templates", "");
        // The held section is optional. Without it the held folder stays empty, and Write then
        // gives no rifle a held model of its own.
        if (const CJson* held = _kit.Find("held"))
        {
            RefuseUnknown(*held, {"folder", "camoSplit"}, Where(*held), "the held rifles");
            _heldFolder = held->GetString("folder", "");
            // The member's own default is passed as the fallback, so a kit without camoSplit keeps
            // the value set at the declaration.
            _heldCamoSplit = held->GetNumber("camoSplit", _heldCamoSplit);
            if (_heldFolder.empty())
            {
                throw CContentError(Where(*held) + ": the held rifles name their folder");
            }
        }
    }

    const std::string& ModelsFolder() const { return _modelsFolder; }
    const std::string& HeldFolder() const { return _heldFolder; }
    const std::string& TemplatesFolder() const { return _templatesFolder; }

    /// The sources of one rifle, by path below content/, with their text.
    std::vector<std::pair<std::string, std::string>> Write(const CJson& row, const std::string& line, const std::string& file) const
    {
        // The row already has the line's base build merged in, so errors name the line file and
        // the row's mark within it.
        std::string where = Platform::WithLine(file, row);
        RefuseUnknown(row, {"id", "receiver", "barrel", "stock", "magazine", "scope", "bipod", "extras", "finish", "preview"}, where,
                      "a rifle");
        std::string id = row.GetString("id", "");
        // The receiver comes first because every other position below is reckoned from it. The
        // arguments are the row's key, the kit's section and the word used in messages and default
        // model names.
        SChosenPart receiver = Choose(row, "receiver", "receivers", "receiver", where, true);
        SChosenPart barrel = Choose(row, "barrel", "barrels", "barrel", where, true);
        SChosenPart stock = Choose(row, "stock", "stocks", "stock", where, true);
        SChosenPart magazine = Choose(row, "magazine", "magazines", "magazine", where, true);
        SChosenPart scope = Choose(row, "scope", "scopes", "scope", where, true);
        // The bipod is the one part a rifle may do without; its name is then empty and its kit
        // entry null, and both are tested further down.
        SChosenPart bipod = Choose(row, "bipod", "bipods", "bipod", where, false);

        // Every part hangs from its mount on the receiver, wherever the receiver itself is moved.
        const CJson& mounts = *receiver.Kit;
        auto mount = [&](std::string_view name, SPoint fallback)
        { return Add(receiver.At, ReadPoint(mounts.Find(name), fallback, where)); };
        // The mount is added to the part's own offset, so a row can still nudge a part. With the
        // receiver at the origin, no mount in the kit and a row offset of [0, 0, 0.02], the barrel
        // lands at [0, 0, 0.16].
        barrel.At = Add(mount("barrel", {0, 0, 0.14}), barrel.At);
        stock.At = Add(mount("stock", {0, 0, 0}), stock.At);
        magazine.At = Add(mount("magazine", {0, 0, 0}), magazine.At);
        scope.At = Add(mount("scope", {0, 0.05, 0}), scope.At);
        // A bipod clamps to the stock's forend where the stock has one, else to the receiver.
        if (const CJson* forend = stock.Kit->Find("bipod"))
        {
            // The stock's place already includes its mount here, so this must follow the line that
            // sets it. A stock at [0, 0, 0.02] with a bipod point of [0, -0.06, 0.3] puts the
            // bipod at [0, -0.06, 0.32] before the row's own offset.
            bipod.At = Add(Add(stock.At, ReadPoint(forend, {0, 0, 0}, where)), bipod.At);
        }
        else
        {
            bipod.At = Add(mount("bipod", {0, -0.08, 0.22}), bipod.At);
        }

        std::string finishName = row.GetString("finish", "");
        const CJson* finishes = _kit.Find("finishes");
        const CJson* finish = finishes ? finishes->Find(finishName) : nullptr;
        // A finish is required: a row that names none fails in the same way as one that names a
        // finish the kit lacks.
        if (finishName.empty() || !finish)
        {
            throw CContentError(where + ": the rifle kit has no finish \"" + finishName + "\"");
        }
        RefuseUnknown(*finish, {"palette", "camo", "extras", "values"}, Where(*finish), "a finish");

        std::vector<SChosenPart> extras;
        auto addExtras = [&](const CJson* list, const std::string& at)
        {
            if (!list)
            {
                return;
            }
            if (!list->IsArray())
            {
                throw CContentError(at + ": extras are a list");
            }
            for (const CJson& item : list->AsArray())
            {
                SChosenPart extra = ChooseValue(item, "extras", "extra", at);
                // An extra has no mount on the receiver. Its kit entry says where it sits relative
                // to the receiver, and the chosen item's offset is added to that.
                extra.At = Add(Add(receiver.At, ReadPoint(extra.Kit->Find("at"), {0, 0, 0}, at)), extra.At);
                extras.push_back(std::move(extra));
            }
        };
        // The finish's extras go before the row's. The order carries into the model's part list
        // and into the values below, where a later extra overrides an earlier one.
        addExtras(finish->Find("extras"), Where(*finish));
        addExtras(row.Find("extras"), where);

        CJson model = CJson::MakeObject();
        model.Set("name", id);
        CJson palettes = CJson::MakeArray();
        palettes.PushBack(_kit.GetString("palette", "base"));
        palettes.PushBack(finish->GetString("palette", "base"));
        model.Set("palette", std::move(palettes));
        model.Set("lighting", "lit");
        // The rifle's own preview replaces the kit's as a whole; the two are not merged. With
        // neither, the model gets no preview setting.
        if (const CJson* preview = row.Find("preview") ? row.Find("preview") : _kit.Find("preview"))
        {
            model.Set("preview", Clean(*preview));
        }
        if (const CJson* camo = finish->Find("camo"))
        {
            model.Set("camo", Clean(*camo));
        }
        CJson parts = CJson::MakeArray();
        for (const SChosenPart* part : {&receiver, &barrel, &stock, &magazine, &scope})
        {
            parts.PushBack(PartJson(*part));
        }
        // Without a bipod the position worked out above is simply dropped, as an entry with no
        // model must not reach the part list.
        if (!bipod.Name.empty())
        {
            parts.PushBack(PartJson(bipod));
        }
        for (const auto& extra : extras)
        {
            parts.PushBack(PartJson(extra));
        }
        model.Set("parts", std::move(parts));

        // What the templates may name: the rifle's meshes and where each of its parts ends up.
        std::map<std::string, CJson> values;
        // The id names both the model file and its main mesh, which is why Generate refuses the
        // same id twice.
        std::string modelPath = _modelsFolder + "/" + id;
        values["Id"] = id;
        values["Line"] = line;
        values["Model"] = modelPath;
        values["Mesh"] = modelPath + ".gltf#" + id;
        values["BoltMesh"] = modelPath + ".gltf#Bolt";
        values["MagazineMesh"] = modelPath + ".gltf#Magazine";
        // The rifle in the player's hands is in view in every unscoped frame: a camouflaged one is drawn there with
        // coarser facets under the same pattern, its own model; any other is the armory's.
        std::string heldPath = modelPath;
        CJson held;
        // Both conditions are needed for a separate held model: a held folder in the kit and a
        // camo on the finish. Otherwise the held path stays equal to the model path, and the held
        // values name the armory model's meshes.
        if (!_heldFolder.empty() && model.Contains("camo"))
        {
            heldPath = _heldFolder + "/" + id;
            // The held model is a full copy made after the parts are set, so it differs from the
            // armory's only in its camo.
            held = model;
            CJson camo = CJson::MakeArray();
            for (const CJson& pattern : model.At("camo").AsArray())
            {
                CJson coarse = pattern;
                // Overwrites the split of every pattern, whatever the finish gave, and leaves the
                // pattern's other settings as they are.
                coarse.Set("split", _heldCamoSplit);
                camo.PushBack(std::move(coarse));
            }
            held.Set("camo", std::move(camo));
        }
        // These are set for every rifle, camouflaged or not, so a template can name them without
        // knowing which case applies.
        values["HeldMesh"] = heldPath + ".gltf#" + id;
        values["HeldBoltMesh"] = heldPath + ".gltf#Bolt";
        values["HeldMagazineMesh"] = heldPath + ".gltf#Magazine";
        values["Body"] = PointJson(mount("body", {0, -0.03, 0}));
        // The length runs along z, so only the z scale stretches it. A length of 0.6 at scale 1.5
        // is 0.9: a barrel starting at z 0.14 then has its middle at 0.59 and its muzzle at 1.04.
        double barrelLength = barrel.Kit->GetNumber("length", 0.6) * barrel.Scale[2];
        values["Barrel"] = PointJson(Add(barrel.At, {0, 0, barrelLength * 0.5}));
        values["Muzzle"] = PointJson(Add(barrel.At, {0, 0, barrelLength}));
        // The anchor is given in the stock's own space, so it is scaled first and moved second.
        // Adding the stock's place before scaling would stretch that place too.
        values["Stock"] = PointJson(Add(stock.At, Times(ReadPoint(stock.Kit->Find("anchor"), {0, -0.05, -0.3}, where), stock.Scale)));
        // Where the shooter's hands close on this stock: the right round its grip, the left under its forend.
        values["Grip"] = PointJson(Add(stock.At, Times(ReadPoint(stock.Kit->Find("grip"), {0, -0.135, -0.075}, where), stock.Scale)));
        values["Forend"] = PointJson(Add(stock.At, Times(ReadPoint(stock.Kit->Find("forend"), {0, -0.12, 0.29}, where), stock.Scale)));
        // The bolt and the magazine are drawn from meshes of their own, built about their nodes, which stand where
        // their parts were moved to: the templates put them back there.
        values["BoltAt"] = PointJson(receiver.At);
        values["MagazineAt"] = PointJson(magazine.At);
        // And where the right hand takes the bolt's handle to work the action, wherever the receiver is moved.
        values["BoltHandle"] =
            PointJson(Add(receiver.At, Times(ReadPoint(receiver.Kit->Find("handle"), {0.06, 0, -0.11}, where), receiver.Scale)));
        SPoint magazineAnchor = Add(magazine.At, ReadPoint(magazine.Kit->Find("anchor"), {0, -0.12, 0.045}, where));
        values["Magazine"] = PointJson(magazineAnchor);
        // Taken from the kit alone: this point is the same for every rifle and does not follow the
        // receiver.
        values["Ammo"] = PointJson(ReadPoint(_kit.Find("ammo"), {0.13, -0.11, 0.2}, Where(_kit)));
        values["Scope"] = PointJson(scope.At);
        // The rear lens sits a little inside the eyepiece's bell.
        SPoint eyepiece = Add(scope.At, {0, 0, scope.Kit->GetNumber("eyepiece", -0.15) * scope.Scale[2]});
        // The lens offset is shared by the whole kit and added after the scope's scale, so a
        // scaled scope does not change it.
        values["Eyepiece"] = PointJson(Add(eyepiece, ReadPoint(_kit.Find("lens"), {0, 0, 0}, Where(_kit))));
        // Values of the kit's own (the shot's sound ...), which a part or the finish may change; the barrel has the
        // last word, as a suppressor changes the shot whatever the action.
        std::vector<const CJson*> givers{&_kit, finish};
        // Each giver overwrites those before it: the kit, the finish, these parts, the extras,
        // then the barrel. If the finish and the barrel both set one name, the barrel's value is
        // the one the templates see.
        for (const SChosenPart* part : {&receiver, &stock, &magazine, &scope, &bipod})
        {
            givers.push_back(part->Kit);
        }
        for (const auto& extra : extras)
        {
            givers.push_back(extra.Kit);
        }
        givers.push_back(barrel.Kit);
        for (const CJson* giver : givers)
        {
            // The giver is null for a rifle without a bipod.
            if (const CJson* given = giver ? giver->Find("values") : nullptr)
            {
                for (const auto& [key, value] : given->AsObject())
                {
                    if (!key.starts_with("__"))
                    {
                        // The map is the one that holds the computed points, so a value given
                        // under a name such as Muzzle replaces the computed one.
                        values[key] = Clean(value);
                    }
                }
            }
        }

        std::string header = "# Made by the baker from content/" + std::string(CRifleTables::LinesFolder) + "/" + line +
                             ".yaml and content/" + CRifleTables::KitSource + ": change those, not this file.\n";
        std::vector<std::pair<std::string, std::string>> written;
        // The header is a YAML comment and the body is JSON, which a YAML reader takes as it
        // stands.
        written.emplace_back(modelPath + ".yaml", header + model.Dump(1) + "\n");
        // Equal paths mean there is no held model, and a second entry would only repeat the first
        // one's path.
        if (heldPath != modelPath)
        {
            written.emplace_back(heldPath + ".yaml", header + held.Dump(1) + "\n");
        }
        if (const CJson* templates = _kit.Find("templates"))
        {
            for (const CJson& entry : templates->AsArray())
            {
                std::string at = Where(entry);
                const CJson* tree = entry.Find("tree");
                if (!tree || !entry.Contains("path"))
                {
                    throw CContentError(at + ": a rifle template has a path and a tree");
                }
                // The path goes through Fill like the tree does, so it can carry the rifle's id. A
                // template whose path does not vary by rifle would give each rifle the same file.
                std::string path = _templatesFolder + "/" + Fill(CJson(entry.GetString("path", "")), values, at).AsString();
                // Clean has to come first, because Fill copies every key and would carry the
                // reader's marks into the written file.
                written.emplace_back(path, header + Fill(Clean(*tree), values, at).Dump(1) + "\n");
            }
        }
        return written;
    }

private:
    std::string Where(const CJson& node) const { return Platform::WithLine("content/" + std::string(CRifleTables::KitSource), node); }

    /// A kit's tree without the line marks the reader added.
    static CJson Clean(const CJson& node)
    {
        if (node.IsObject())
        {
            CJson out = CJson::MakeObject();
            for (const auto& [key, value] : node.AsObject())
            {
                if (!key.starts_with("__"))
                {
                    out.Set(key, Clean(value));
                }
            }
            return out;
        }
        if (node.IsArray())
        {
            CJson out = CJson::MakeArray();
            for (const auto& item : node.AsArray())
            {
                out.PushBack(Clean(item));
            }
            return out;
        }
        return node;
    }

    /// Puts the rifle's values into a template tree: a string that is one "$Name" becomes the value (a point stays
    /// a list), and names inside a longer string are replaced by their text.
    static CJson Fill(const CJson& node, const std::map<std::string, CJson>& values, const std::string& where)
    {
        if (node.IsObject())
        {
            CJson out = CJson::MakeObject();
            for (const auto& [key, value] : node.AsObject())
            {
                // Only values are filled; a "$Name" used as a key stays as written.
                out.Set(key, Fill(value, values, where));
            }
            return out;
        }
        if (node.IsArray())
        {
            CJson out = CJson::MakeArray();
            for (const auto& item : node.AsArray())
            {
                out.PushBack(Fill(item, values, where));
            }
            return out;
        }
        if (!node.IsString() || node.AsString().find('$') == std::string::npos)
        {
            return node;
        }
        const std::string& text = node.AsString();
        // Tries the whole string first, which is the one way a point can get into a tree:
        // "$Muzzle" becomes a list of three numbers. A value put in this way is not searched for
        // further names.
        if (auto whole = values.find(text.substr(1)); text.starts_with('$') && whole != values.end())
        {
            return whole->second;
        }
        std::string out;
        for (std::size_t i = 0; i < text.size();)
        {
            if (text[i] != '$')
            {
                out += text[i++];
                continue;
            }
            // A name runs on over letters and digits and stops at anything else. "$Id_low" is read
            // as Id followed by "_low", while "$Idlow" looks for a value called Idlow.
            std::size_t end = i + 1;
            while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])))
            {
                ++end;
            }
            auto found = values.find(text.substr(i + 1, end - i - 1));
            // Inside a longer string only text can be put in, so "at $Muzzle" throws even though
            // Muzzle is a known value. A lone "$" throws as well, since its name is empty.
            if (found == values.end() || !found->second.IsString())
            {
                throw CContentError(where + ": a rifle template names no text value \"" + text.substr(i, end - i) + "\"");
            }
            out += found->second.AsString();
            i = end;
        }
        return out;
    }

    // Looks up one part slot of a row. Absent, null and "none" all mean no part, which lets a
    // rifle drop the bipod its line's base gives it by writing "none". For a required slot the
    // same three throw.
    SChosenPart Choose(const CJson& row, std::string_view key, std::string_view section, std::string_view kind, const std::string& where,
                       bool required) const
    {
        const CJson* value = row.Find(key);
        if (!value || value->IsNull() || (value->IsString() && value->AsString() == "none"))
        {
            if (required)
            {
                throw CContentError(where + ": a rifle needs a " + std::string(key));
            }
            return {};
        }
        return ChooseValue(*value, section, kind, where);
    }

    // Resolves a choice to its kit entry. A plain string is the part's name; an object can also
    // move, scale or turn the part. Any other kind of value leaves the name empty and so fails the
    // lookup below.
    SChosenPart ChooseValue(const CJson& value, std::string_view section, std::string_view kind, const std::string& where) const
    {
        SChosenPart chosen;
        if (value.IsString())
        {
            chosen.Name = value.AsString();
        }
        else if (value.IsObject())
        {
            RefuseUnknown(value, {"part", "at", "scale", "rotate"}, where, "a chosen part");
            chosen.Name = value.GetString("part", "");
            chosen.At = ReadPoint(value.Find("at"), chosen.At, where);
            chosen.Scale = ReadPoint(value.Find("scale"), chosen.Scale, where);
            chosen.Rotate = value.Find("rotate");
        }
        const CJson* parts = _kit.Find(section);
        chosen.Kit = parts ? parts->Find(chosen.Name) : nullptr;
        if (chosen.Name.empty() || !chosen.Kit)
        {
            throw CContentError(where + ": the rifle kit has no " + std::string(kind) + " \"" + chosen.Name + "\"");
        }
        // Unless the kit entry names a model, the path is made from the kind and the name: a
        // barrel called "long" is looked for as barrel_long in the parts folder.
        chosen.Model = chosen.Kit->GetString("model", _partsFolder + "/" + std::string(kind) + "_" + chosen.Name);
        // Checked here so that a missing part model is reported at the row or finish that chose
        // it.
        if (!std::filesystem::is_regular_file(_files.Root() / (chosen.Model + ".yaml")))
        {
            throw CContentError(where + ": the " + std::string(kind) + " \"" + chosen.Name + "\" has no model content/" + chosen.Model +
                                ".yaml");
        }
        return chosen;
    }

    static CJson PartJson(const SChosenPart& part)
    {
        CJson entry = CJson::MakeObject();
        entry.Set("model", part.Model);
        // Offsets of zero and scales of one are left out, so the written source shows only what
        // moves or resizes a part.
        if (part.At != SPoint{0, 0, 0})
        {
            entry.Set("at", PointJson(part.At));
        }
        if (part.Scale != SPoint{1, 1, 1})
        {
            entry.Set("scale", PointJson(part.Scale));
        }
        if (part.Rotate)
        {
            entry.Set("rotate", Clean(*part.Rotate));
        }
        return entry;
    }

    CContentFiles& _files;
    CJson _kit;
    std::string _partsFolder;
    std::string _modelsFolder;
    std::string _templatesFolder;
    std::string _heldFolder;
    double _heldCamoSplit = 0.9;
};

// Deletes every file below the folder that this run did not produce, then the folders left empty.
// The names to keep are relative to content with forward slashes, and each path found is brought
// to that form before it is compared.
void RemoveLeftovers(const std::filesystem::path& folder, const std::filesystem::path& content, const std::set<std::string>& keep)
{
    if (!std::filesystem::is_directory(folder))
    {
        return;
    }
    // The files are gathered first and removed afterwards, so the folder does not change while it
    // is being walked.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        if (entry.is_regular_file() && !keep.contains(std::filesystem::relative(entry.path(), content).generic_string()))
        {
            files.push_back(entry.path());
        }
    }
    for (const auto& file : files)
    {
        std::filesystem::remove(file);
    }
    // Folders of rifles that are gone, deepest first.
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        if (entry.is_directory())
        {
            folders.push_back(entry.path());
        }
    }
    // A folder's path sorts before the paths inside it, so descending order reaches "a/b" before
    // "a". Removing the inner one first is what lets the outer one count as empty. The top folder
    // is not in the list and stays.
    std::sort(folders.rbegin(), folders.rend());
    for (const auto& empty : folders)
    {
        if (std::filesystem::is_empty(empty))
        {
            std::filesystem::remove(empty);
        }
    }
}

} // namespace

bool CRifleTables::Present() const
{
    // Only the kit counts. With a kit but no line files, Generate still runs, writes nothing and
    // clears the generated folders.
    return std::filesystem::is_regular_file(_content / KitSource);
}

std::vector<std::string> CRifleTables::Generate() const
{
    CContentFiles files(_content);
    // The writer refers to the files object above, so that one must be declared first.
    CRifleWriter writer(files, files.LoadYaml(KitSource, "content/"));
    std::vector<std::filesystem::path> lines;
    if (std::filesystem::is_directory(_content / LinesFolder))
    {
        for (const auto& entry : std::filesystem::directory_iterator(_content / LinesFolder))
        {
            if (entry.is_regular_file() && entry.path().extension() == ".yaml")
            {
                lines.push_back(entry.path());
            }
        }
    }
    // A directory is listed in no fixed order. Sorting keeps the returned list, and which of two
    // equal ids is reported as the second, the same on every machine.
    std::sort(lines.begin(), lines.end());

    // Maps each id to the place it was first seen, across all lines, because every line's rifles
    // go into the same folders.
    std::map<std::string, std::string> seen;
    // Everything is gathered here before the first write, so an error in any rifle leaves the
    // files of the last run untouched.
    std::vector<std::pair<std::string, std::string>> sources;
    for (const auto& path : lines)
    {
        std::string line = path.stem().string();
        std::string name = std::string(LinesFolder) + "/" + path.filename().string();
        std::string file = "content/" + name;
        CJson table = files.LoadYaml(name, "content/");
        RefuseUnknown(table, {"base", "rifles"}, file, "a rifle line");
        const CJson* rifles = table.Find("rifles");
        if (!rifles || !rifles->IsArray())
        {
            throw CContentError(Platform::WithLine(file, table) + ": a rifle line has a list of rifles");
        }
        for (const CJson& rifle : rifles->AsArray())
        {
            std::string where = Platform::WithLine(file, rifle);
            if (!rifle.IsObject() || rifle.GetString("id", "").empty())
            {
                throw CContentError(where + ": every rifle has an id");
            }
            std::string id = rifle.GetString("id", "");
            if (auto [previous, added] = seen.emplace(id, where); !added)
            {
                throw CContentError(where + ": the rifle " + id + " is also at " + previous->second);
            }
            // The row's own settings over the line's base build.
            CJson row = table.Contains("base") ? table.At("base") : CJson::MakeObject();
            for (const auto& [key, value] : rifle.AsObject())
            {
                // Whole settings are replaced, not merged: a rifle that gives its own extras loses
                // the base's list. The reader's marks are copied too, so messages point at the
                // rifle and not at the base.
                row.Set(key, value);
            }
            for (auto& source : writer.Write(row, line, file))
            {
                sources.push_back(std::move(source));
            }
        }
    }

    std::set<std::string> keep;
    std::vector<std::string> written;
    for (const auto& [name, text] : sources)
    {
        // A file that already says the same is left alone, so the bake cache and the build see no change.
        Platform::WriteFileIfChanged(_content / name, text);
        // Kept even when the file was not rewritten, or an unchanged source would be deleted as a
        // leftover below.
        keep.insert(name);
        written.push_back(name);
    }
    // All three folders are checked against the one full set of names, so this must wait until
    // every source has been added to it.
    RemoveLeftovers(_content / writer.ModelsFolder(), _content, keep);
    RemoveLeftovers(_content / writer.TemplatesFolder(), _content, keep);
    if (!writer.HeldFolder().empty())
    {
        RemoveLeftovers(_content / writer.HeldFolder(), _content, keep);
    }
    // Lists every source of this run, including those whose files were already up to date.
    return written;
}

} // namespace OrvaneEngine
