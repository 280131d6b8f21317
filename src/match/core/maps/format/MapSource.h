#pragma once

#include "engine/core/Outline.h"
#include "match/core/maps/format/MapPlan.h"

#include <list>
#include <map>

namespace game {

/// What the first lines of a map's file say.
struct MapHeader {
    static MapHeader Read(const engine::Outline& file);

    std::string id;
    std::string scene;
    /// A phrase key.
    std::string name;
    int order = 0;
    bool seasonal = false;
    bool officeFix = false;
    bool draft = false;
    /// The id of the map that this one stands in for while the missions of the first version are fixed; such
    /// a map is not listed.
    std::string variantOf;
    std::vector<std::string> belly;
};

/// A map's file with all that it includes, and the names they define. Every failure is an AssetError.
class MapSource {
public:
    explicit MapSource(engine::Outline file);

    const engine::Outline& File() const { return _files.front(); }
    /// A plan that has only its id and its air.
    MapPlan BeginPlan() const;

    const engine::Outline* FindBlock(std::string_view name) const;
    /// A model that no line describes is a kind too. `line` is blamed for a name that is neither.
    std::shared_ptr<const Kind> RequireKind(const std::string& name, const engine::Outline& line);

    engine::Color ParseColor(std::string_view word, const engine::Words& line) const;
    engine::Color ReadColor(engine::Words& words) const { return ParseColor(words.Word(), words); }
    /// One word, in which commas part the colours.
    std::vector<engine::Color> ReadColors(engine::Words& words) const;
    Contour ReadFigure(engine::Words& words) const { return ReadFigure(words.Word(), words); }
    /// For a figure whose first word has been taken.
    Contour ReadFigure(const std::string& first, engine::Words& words) const;

private:
    struct KindLines {
        const engine::Outline* shared;
        const engine::Outline* own;
    };

    void Define(const engine::Outline& file);
    void Include(const engine::Outline& line);
    void ReadKindWords(Kind& kind, engine::Words words) const;
    void ReadAirLine(const engine::Outline& line, MapPlan& plan) const;

    std::list<engine::Outline> _files;
    std::map<std::string, engine::Color, std::less<>> _palette;
    std::map<std::string, Contour, std::less<>> _figures;
    std::map<std::string, const engine::Outline*, std::less<>> _blocks;
    std::map<std::string, KindLines> _kindLines;
    std::map<std::string, std::shared_ptr<const Kind>> _kinds;
};

/// A length, a step or a scale.
float ReadPositive(engine::Words& words);
/// A distance from the middle of the map, either way; no map reaches farther, and beyond that a plan would
/// never end.
float ReadCoordinate(engine::Words& words);
/// x and z, each a coordinate.
engine::Vec2 ReadPlace(engine::Words& words);
int ReadWhole(engine::Words& words, int least, int most);

template <class Enum>
Enum ReadEnum(engine::Words& words, const engine::EnumNames<Enum>& names) {
    const std::string& word = words.Word();
    const std::optional<Enum> value = names.Parse(word);
    if (!value) {
        words.Reject("'" + word + "' is not among the names that can stand here");
    }
    return *value;
}

} // namespace game
