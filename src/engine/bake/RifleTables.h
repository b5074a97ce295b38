#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace OrvaneEngine
{

/// Turns the rifle tables into sources: each rifle of content/rifles/lines/<line>.yaml becomes a model of kit parts
/// (models/.../<Id>.yaml) and the templates that the kit's template trees make of it, which the bake then treats like
/// any other source. The kit, content/rifles/kit.yaml, says where each part sits on each receiver:
///
///     folders: {parts: models/rifles/parts, models: models/rifles/made, templates: templates/weapons/made}
///     receivers:
///       bolt: {barrel: [0, -0.023, 0.14], scope: [0, 0.052, 0.02], bipod: [0, -0.08, 0.22]}
///     barrels:  {heavy: {length: 0.66}}            # models/rifles/parts/barrel_heavy, its muzzle 0.66 ahead
///     scopes:   {8x: {eyepiece: -0.17}}
///     stocks: ..., magazines: ..., bipods: ..., extras: ...
///     finishes: {woodland: {palette: finishes/woodland, camo: [{on: rifleStock, colors: [...]}]}}
///     values: {Shot: rifle_shot}                  # for the templates; a part's own values change them
///     templates:                                  # trees with $Id, $Mesh, $Muzzle, $Shot ... filled in per rifle
///       - {path: $Id/Armory.yaml, tree: {...}}
///
/// and a line is a base build and the rifles that differ from it:
///
///     base: {receiver: bolt, barrel: heavy, stock: sporter, magazine: box, scope: 8x, bipod: folded, finish: walnut}
///     rifles:
///       - {id: Kar98}
///       - {id: Kar98Apocalypse, finish: ashfall, barrel: {part: suppressed, scale: [1, 1, 1.1]}, extras: [engraving]}
///
/// Files are written only when their text changes, so an unchanged table bakes nothing again; files left over from
/// rifles that are gone are removed.
class CRifleTables final
{
public:
    static constexpr const char* KitSource = "rifles/kit.yaml";
    static constexpr const char* LinesFolder = "rifles/lines";

    explicit CRifleTables(std::filesystem::path content) : _content(std::move(content)) {}

    /// Whether the content has rifle tables at all.
    bool Present() const;
    /// Writes every rifle's sources; returns them (below content/). Throws CContentError with the file and line of
    /// a fault: an unknown part, finish or setting, a rifle without an id or one id twice.
    std::vector<std::string> Generate() const;

private:
    std::filesystem::path _content;
};

} // namespace OrvaneEngine
