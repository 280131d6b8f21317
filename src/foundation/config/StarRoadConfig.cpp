/*
 * Builds the default star road and character roster as JSON, and turns the JSON that a config
 * holds into lists on first use. Defaults and configured documents take the same path: text,
 * ParseOrDefault and then, for the steps, a sort and running totals. The const getters keep their
 * results in the Transient members, where an empty list means not parsed yet. A change to
 * stepsJson after the first Steps() therefore goes unseen until _steps is emptied, as
 * UseDefaultSteps does.
 */
#include "foundation/config/StarRoadConfig.h"

#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "foundation/wallet/CurrencyRecord.h"

namespace game {

namespace {

using enum CurrencyType;

// The same seventeen ids that DefaultSteps gives out through Character, though not in road order.
// A character added to the road belongs here too, so that the roster lists it under StarRoad.
constexpr const char* ROAD_CHARACTERS[] = {
    "bunny",  "mouse",  "sandworm",  "swampmonster", "frog",  "rainbow", "bat",    "ringoffire", "cat",
    "diablo", "dragon", "spiderman", "kitty",        "kawai", "alien",   "batman", "amongus"};
constexpr const char* COMMON_CHARACTERS[] = {
    "spinner", "shark",    "blackhole", "raccoon", "spiral",  "thunder", "tornado", "heart",  "pig",
    "whale",   "godzilla", "cauldron",  "emoji",   "grinder", "mole",    "dog",     "pirate", "whitetiger",
    "clown",   "hedgehog", "wrestler",  "panda",   "ball",    "pug",     "poop",    "ghost"};

// The index stays 0 in these three builders; DefaultStepsJson numbers the steps once they stand in
// a list.
StarRoadStepData Prize(int crowns, Currency_Data prize, Currency_Data videoBonus) {
    return {.crownsRequired = crowns, .currencyPrize = prize, .currencyRVPrize = videoBonus};
}

StarRoadStepData Character(int crowns, const char* id) {
    return {.crownsRequired = crowns, .characterId = id};
}

StarRoadStepData Rank(int crowns, const char* id) {
    return {.crownsRequired = crowns, .rankId = id};
}

// Row order is road order. Crowns are the distance from the row before, so inserting or changing a
// row moves the total of every later one. Each Prize pairs coins with gems, one as the prize and
// the other as the video bonus.
std::vector<StarRoadStepData> DefaultSteps() {
    return {
        Rank(60, "bronzeII"),
        Prize(150, {100, Coins}, {4, Gems}),
        Rank(150, "bronzeIII"),
        Prize(190, {4, Gems}, {100, Coins}),
        Rank(190, "silverI"),
        Prize(160, {120, Coins}, {6, Gems}),
        Character(160, "sandworm"),
        Rank(160, "silverII"),
        Prize(190, {140, Coins}, {8, Gems}),
        Prize(190, {6, Gems}, {140, Coins}),
        Rank(190, "silverIII"),
        Prize(220, {160, Coins}, {10, Gems}),
        Character(220, "cat"),
        Rank(220, "goldI"),
        Prize(250, {180, Coins}, {12, Gems}),
        Prize(250, {8, Gems}, {180, Coins}),
        Rank(250, "goldII"),
        Prize(210, {200, Coins}, {14, Gems}),
        Character(210, "swampmonster"),
        Prize(210, {220, Coins}, {16, Gems}),
        Rank(210, "goldIII"),
        Prize(230, {10, Gems}, {220, Coins}),
        Prize(230, {240, Coins}, {18, Gems}),
        Character(230, "frog"),
        Rank(230, "diamondI"),
        Prize(250, {260, Coins}, {20, Gems}),
        Prize(250, {12, Gems}, {260, Coins}),
        Prize(250, {280, Coins}, {22, Gems}),
        Rank(250, "diamondII"),
        Character(220, "rainbow"),
        Prize(220, {300, Coins}, {24, Gems}),
        Prize(220, {14, Gems}, {300, Coins}),
        Prize(220, {320, Coins}, {26, Gems}),
        Rank(220, "diamondIII"),
        Character(240, "bat"),
        Prize(240, {340, Coins}, {28, Gems}),
        Prize(240, {16, Gems}, {340, Coins}),
        Prize(240, {360, Coins}, {30, Gems}),
        Rank(240, "platinumI"),
        Character(260, "spiderman"),
        Prize(260, {380, Coins}, {32, Gems}),
        Prize(260, {18, Gems}, {380, Coins}),
        Prize(260, {400, Coins}, {34, Gems}),
        Rank(260, "platinumII"),
        Character(230, "kitty"),
        Prize(230, {420, Coins}, {36, Gems}),
        Prize(230, {20, Gems}, {420, Coins}),
        Prize(230, {440, Coins}, {38, Gems}),
        Character(230, "alien"),
        Rank(230, "platinumIII"),
        Prize(240, {460, Coins}, {40, Gems}),
        Prize(240, {22, Gems}, {460, Coins}),
        Prize(240, {480, Coins}, {42, Gems}),
        Character(240, "batman"),
        Prize(240, {500, Coins}, {44, Gems}),
        Rank(240, "masterI"),
        Prize(260, {24, Gems}, {500, Coins}),
        Prize(260, {520, Coins}, {46, Gems}),
        Character(260, "amongus"),
        Prize(260, {540, Coins}, {48, Gems}),
        Prize(260, {26, Gems}, {540, Coins}),
        Rank(260, "masterII"),
        Prize(270, {560, Coins}, {50, Gems}),
        Character(270, "kawai"),
        Prize(270, {580, Coins}, {52, Gems}),
        Prize(270, {28, Gems}, {580, Coins}),
        Prize(270, {600, Coins}, {54, Gems}),
        Rank(270, "masterIII"),
        Character(250, "diablo"),
        Prize(250, {620, Coins}, {56, Gems}),
        Prize(250, {30, Gems}, {620, Coins}),
        Prize(250, {640, Coins}, {58, Gems}),
        Character(250, "dragon"),
        Prize(250, {660, Coins}, {60, Gems}),
        Rank(250, "championI"),
        Prize(260, {32, Gems}, {660, Coins}),
        Prize(260, {680, Coins}, {62, Gems}),
        Character(260, "mouse"),
        Prize(260, {700, Coins}, {64, Gems}),
        Prize(260, {34, Gems}, {700, Coins}),
        Prize(260, {720, Coins}, {66, Gems}),
        Rank(260, "championII"),
        Character(270, "bunny"),
        Prize(270, {740, Coins}, {68, Gems}),
        Prize(270, {36, Gems}, {740, Coins}),
        Prize(270, {760, Coins}, {70, Gems}),
        Character(270, "ringoffire"),
        Prize(270, {780, Coins}, {72, Gems}),
        Rank(270, "championIII"),
    };
}

// With every step above 0, the running totals in Steps() rise from step to step until they
// saturate, so no two steps end at the same place before that.
bool IsUsable(const StarRoadStepData& step) {
    return step.crownsRequired > 0;
}

// Characters have nothing to check, but ParseOrDefault calls IsUsable for the entries of either
// list, so this overload has to exist.
bool IsUsable(const CharacterV2Data& /*character*/) {
    return true;
}

// The default comes as a function, so its JSON is built only when the given document fails.
template <class List>
List ParseOrDefault(const std::string& json, std::string_view field, std::string (*defaultJson)()) {
    std::optional<List> list = engine::FromJson<List>(json);
    const auto usable = [](const auto& entry) { return IsUsable(entry); };
    // One bad entry rejects the whole document: a road of 80 steps with a single step of 0 crowns
    // is replaced entirely, not repaired.
    if (!list || list->value.empty() || !std::ranges::all_of(list->value, usable)) {
        engine::Log::Error(
            "StarRoadConfig.{} is unreadable, empty or has a free step, so its default is used", field);
        // The default does not pass through the usable test, so the rows of DefaultSteps must
        // themselves keep crowns above 0.
        list = engine::FromJson<List>(defaultJson());
    }
    return std::move(*list);
}

} // namespace

std::string StarRoadConfig::DefaultStepsJson() {
    // Every StarRoadConfig calls this for its stepsJson initialiser, so the text is serialised
    // once and then copied.
    static const std::string json = [] {
        StarRoadStepList list{DefaultSteps()};
        // Steps() sorts by index, so numbering from 0 in list order is what preserves the order of
        // the rows.
        for (int index = 0; StarRoadStepData & step : list.value) {
            step.index = index++;
        }
        return engine::ToJson(std::move(list));
    }();
    return json;
}

std::string StarRoadConfig::DefaultCharactersJson() {
    CharacterV2List list;
    // Characters() does not sort, so the order of these insertions is the roster's order: the
    // default one, the road's, then the common ones.
    list.value.push_back({"default", CharacterCategory::Common});
    for (const char* id : ROAD_CHARACTERS) {
        list.value.push_back({id, CharacterCategory::StarRoad});
    }
    for (const char* id : COMMON_CHARACTERS) {
        list.value.push_back({id, CharacterCategory::Common});
    }
    return engine::ToJson(std::move(list));
}

const StarRoadStepList& StarRoadConfig::Steps() const {
    StarRoadStepList& steps = _steps.value;
    if (steps.value.empty()) {
        steps = ParseOrDefault<StarRoadStepList>(stepsJson, "stepsJson", DefaultStepsJson);
        // Must come before the totals, which depend on the order. Being stable, it leaves steps
        // with equal indices in document order, so a document whose indices are all 0 keeps its
        // own sequence.
        std::ranges::stable_sort(steps.value, {}, &StarRoadStepData::index);
        int total = 0;
        for (StarRoadStepData& step : steps.value) {
            // Steps of 60, 150 and 150 crowns get totals of 60, 210 and 360. Saturating keeps huge
            // configured values from overflowing into a negative total.
            total = engine::SaturatingAdd(total, step.crownsRequired);
            step.SetTotalCrownsRequired(total);
        }
    }
    return steps;
}

void StarRoadConfig::UseDefaultSteps() {
    stepsJson = DefaultStepsJson();
    // Without this, Steps() would go on returning the list parsed from the old text. A reference
    // obtained from Steps() earlier sees an empty list from here until the next call refills it.
    _steps.value = {};
}

const CharacterV2List& StarRoadConfig::Characters() const {
    CharacterV2List& characters = _characters.value;
    if (characters.value.empty()) {
        characters = ParseOrDefault<CharacterV2List>(charactersJson, "charactersJson", DefaultCharactersJson);
    }
    return characters;
}

} // namespace game
