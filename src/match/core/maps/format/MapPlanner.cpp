/*
 * Expands the lines of a layout or diorama into a plan, walking nested blocks and multiplying
 * poses on the way down. Fixed lines are placed at once, while lines that seek room wait until
 * everything fixed is committed, so that they can be tested against it. Road marks, ripples and
 * the sorting of the ground come after the last placement, because placement relies on positions
 * in the ground list. Movers and chests come last, since they need the collected paths and
 * markers. A planner serves for one plan, which is moved out at the end.
 */
#include "match/core/maps/format/MapPlanner.h"

#include "engine/core/Collections.h"
#include "engine/core/Parse.h"
#include "engine/core/Vectors.h"
#include "engine/render/model/Models.h"

#include <fmt/format.h>

namespace game {

using namespace engine;

namespace {

using Subject = LayoutLine::Subject;

constexpr int MOST_DEPTH = 16;
// Nested copies multiply: three levels of 100 copies count 100 + 10,000 + 1,000,000, which still
// passes, but a fourth level does not.
constexpr int MOST_COPIES = 2'000'000;
constexpr int MOST_MOVERS = 100;
constexpr int CHEST_COUNT = 5;
constexpr float HOME_HOLE_RADIUS = 3;

constexpr std::string_view MOVER_SETS[] = {"People", "Vehicles", "Animals"};
constexpr std::string_view ROAD_COLORS[] = {"asphalt", "#e4e1e6", "#b9bccb", "white"};

// The length of one axis stands for the whole scale, which holds as long as poses scale alike in
// all directions.
float ScaleOf(const Mat4& pose) {
    return glm::length(Vec3(pose[1]));
}

// A single number serves as both ends: 3 becomes {3, 3}.
Vec2 ReadRange(Words& words) {
    const float first = words.Number();
    return {first, words.NumberOr(first)};
}

// Fields not named here keep the defaults of MoverPlan. Animals and roamers share the last case,
// slow and without extras.
MoverPlan UsualMovers(std::string_view setName) {
    if (setName == "Vehicles") {
        return {.setName = "Vehicles", .speed = {5, 6}, .lane = {0, 0}};
    }
    if (setName == "People") {
        return {.setName = "People"};
    }
    return {.setName = std::string(setName), .speed = {0.7f, 1.3f}, .extra = 0};
}

void ReadMoverWords(MoverPlan& movers, Words& words) {
    const std::map<std::string, Vec2*> ranges{
        {"speed", &movers.speed}, {"lane", &movers.lane}, {"every", &movers.interval}};
    const std::map<std::string, int*> counts{
        {"each", &movers.each}, {"extra", &movers.extra}, {"respawns", &movers.respawns}};
    while (!words.AtEnd()) {
        if (const std::string& word = words.Word(); ranges.contains(word)) {
            *ranges.at(word) = ReadRange(words);
        } else if (counts.contains(word)) {
            *counts.at(word) = ReadWhole(words, 0, MOST_MOVERS);
        } else {
            words.Reject(fmt::format("movers have no '{}'", word));
        }
    }
}

std::vector<std::shared_ptr<const Kind>> AlternativesOf(const LayoutLine& line) {
    std::vector<std::shared_ptr<const Kind>> kinds;
    for (const LayoutLine::Choice& choice : line.choices) {
        kinds.push_back(choice.kind);
    }
    return kinds;
}

} // namespace

MapPlan MapPlanner::PlanLayout(Outline file) {
    MapPlanner planner(std::move(file));
    const Outline& layout = planner._source.File().Require("layout");
    MapPlan plan = planner.Plan(layout);
    // A wall marked Always passes both wall checks. PlaceCopy drops the spots of scenery and of
    // the bigger layout, so those cannot supply the spawn point.
    if (plan.SpawnGroups().empty() || !plan.WallOf(MapVariant::Normal) || !plan.WallOf(MapVariant::Bigger)) {
        layout.Reject("a layout needs a wall and a spawn point");
    }
    return plan;
}

MapPlan MapPlanner::PlanDiorama(Outline file) {
    MapPlanner planner(std::move(file));
    const Outline& diorama = planner._source.File().Require("diorama");
    Words words = diorama.Arguments();
    const Contour slab = planner._source.ReadFigure(words);
    planner._isDiorama = true;
    // The slab is wall and ground at once, so things that seek room stay on it. The spot in the
    // middle keeps a radius of 3 free for the hole; it is there before the first Commit and so
    // counts for every search.
    planner._plan.walls = {{slab}};
    planner._plan.ground.push_back({slab, planner._source.ReadColor(words)});
    planner._plan.slabSides = planner._source.ReadColor(words);
    planner._plan.spots = {{.radius = HOME_HOLE_RADIUS}};
    words.End();
    return planner.Plan(diorama);
}

MapPlan MapPlanner::Plan(const Outline& section) {
    PlaceBlock(section, {});
    // Turns everything placed so far into obstacles. The searches also depend on nothing
    // uncommitted being left when they start.
    Commit();
    // The list may grow meanwhile.
    for (std::size_t i = 0; i < _waiting.size(); ++i) {
        // The job is copied because a search may append to _waiting, which can move its elements.
        SeekRoom(Job(_waiting[i]));
    }
    paving::MarkRoads(_plan.ground, _roads);
    paving::AddRipples(_plan.ground);
    // Stable, so that patches within a layer keep the order in which they were laid. Indices such
    // as _committed.ground mean nothing after this.
    std::ranges::stable_sort(_plan.ground, {}, &Patch::layer);
    for (const Outline* line : _moverLines) {
        _plan.movers.push_back(ReadMovers(*line));
    }
    PlaceChests(section);
    return std::move(_plan);
}

void MapPlanner::PlaceBlock(const Outline& block, const Scope& scope) {
    // Depth starts at 0 and grows by one per block, so a cycle is caught on entering level 17, and
    // so is any plain nest that deep.
    if (scope.depth > MOST_DEPTH) {
        block.Reject("this block holds itself");
    }
    // A line is parsed when first met and then reused. Jobs can point into _lines because a
    // std::map does not move its elements.
    for (const Outline& text : block.Children()) {
        if (text.Key() == "movers" || text.Key() == "roamer") {
            // A block may be placed many times, but its mover lines are noted once, by address.
            if (!Contains(_moverLines, &text)) {
                _moverLines.push_back(&text);
            }
        } else if (const Job job{&_lines.try_emplace(&text, text, _source).first->second, scope};
                   job.line->pattern.SeeksRoom()) {
            _waiting.push_back(job);
        } else {
            PlaceLine(job);
        }
    }
}

// Copies are numbered on across frames, so whatever takes turns does not start afresh: with 2
// frames of 3 copies the second frame begins at 3.
void MapPlanner::PlaceLine(const Job& job) {
    Generator random = job.line->ChanceAt(job.scope.pose);
    const std::size_t firstPatch = _plan.ground.size();
    for (int number = 0; const Mat4& frame : job.line->pattern.Frames()) {
        for (const Mat4& copy : job.line->pattern.Copies(random)) {
            PlaceCopy(job, job.scope.pose * frame * copy, number++, random);
        }
    }
    // Done once for the whole line, so its rims are worked out from all of its copies together,
    // the ground of nested blocks included.
    FinishGround(*job.line, firstPatch);
}

// A line's own variant replaces the outer one unless it is Always, and its tints replace the outer
// tint. The flags only add up: a line within scenery cannot leave it.
MapPlanner::Scope MapPlanner::CopyScope(const Job& job, const Mat4& pose, int number) {
    const auto& [linePointer, outer] = job;
    const LayoutLine& line = *linePointer;
    return {pose,
            line.variant == MapVariant::Always ? outer.variant : line.variant,
            line.tints.empty() ? outer.tint : GetLooped(line.tints, number),
            outer.scenery || line.scenery,
            outer.decal || line.decal,
            outer.over || line.over,
            outer.depth + 1};
}

void MapPlanner::PlaceCopy(const Job& job, const Mat4& pose, int number, Generator& random) {
    const LayoutLine& line = *job.line;
    // Copies that TakeBack removes stay counted, which bounds the work of the searches too.
    if (++_copyCount > MOST_COPIES) {
        line.text->Reject("this makes too many copies");
    }
    const Scope scope = CopyScope(job, pose, number);
    switch (line.subject) {
    case Subject::Wall:
        _plan.walls.push_back({line.figure.Posed(pose), scope.variant});
        break;
    case Subject::Path:
        _paths.push_back({line.pathName, line.figure.Posed(pose)});
        break;
    case Subject::Road:
        PlaceRoad(line, scope);
        break;
    case Subject::Spot:
        // Scenery and the bigger layout may reuse a block that has spots, but those are not always in reach.
        if (!scope.scenery && scope.variant != MapVariant::Bigger) {
            _plan.spots.emplace_back(line.spot).position = ToVector2(pose[3]);
        }
        [[fallthrough]];
    case Subject::Things:
        PlaceChoice(line, scope, number, random);
        break;
    default:
        PlaceGround(line, scope, number);
    }
}

void MapPlanner::PlaceChoice(const LayoutLine& line, const Scope& scope, int number, Generator& random) {
    if (line.choices.empty()) {
        return;
    }
    // A block goes back to PlaceBlock with the new scope, which is how nesting comes about;
    // otherwise the choice is a kind.
    const auto [kind, block] =
        line.takesTurns ? GetLooped(line.choices, number) : GetRandom(line.choices, random);
    if (block) {
        PlaceBlock(*block, scope);
        return;
    }
    // The pose is taken apart into position, heading and scale, with the kind's own scale
    // multiplied in. GetRandom is called even when the scope has a tint, as value_or evaluates its
    // argument first. In a diorama nothing counts as scenery, so the rule for things inside the
    // wall applies throughout.
    PlaceThing(line,
               {kind, scope.pose[3], HeadingOf(scope.pose[2]), kind->scale * ScaleOf(scope.pose),
                scope.tint.value_or(GetRandom(kind->tints, random)), scope.variant,
                scope.scenery && !_isDiorama,
                line.anew ? AlternativesOf(line) : std::vector<std::shared_ptr<const Kind>>{}},
               scope);
}

void MapPlanner::PlaceThing(const LayoutLine& line, Thing thing, const Scope& scope) {
    if (scope.decal) {
        paving::AddDecal(_plan.ground, thing, scope.over ? Patch::Layer::Over : Patch::Layer::Land);
        return;
    }
    if (thing.IsPickup()) {
        // Their containers serve every layout, so none may lie where only the bigger one reaches.
        if (std::exchange(thing.variant, MapVariant::Always) == MapVariant::Bigger) {
            return;
        }
    }
    // Lifts the thing onto the highest carrier already placed, so supports must come before what
    // stands on them. The distance test is a cheap filter ahead of building a footprint.
    for (std::size_t i = 0; line.stacks && i < _plan.things.size(); ++i) {
        const Thing& below = _plan.things[i];
        if (glm::distance(ToVector2(below.position), ToVector2(thing.position)) < below.Diagonal()) {
            if (const Footprint base(below); base.CanCarry(ToVector2(thing.position))) {
                thing.position.y = std::max(thing.position.y, base.top);
            }
        }
    }
    _plan.things.push_back(std::move(thing));
}

void MapPlanner::PlaceGround(const LayoutLine& line, const Scope& scope, int number) {
    const Patch look{line.figure.Posed(scope.pose),
                     GetLooped(line.colors, line.subject == Subject::Checker ? 0 : number),
                     scope.over ? Patch::Layer::Over : Patch::Layer::Land,
                     line.subject == Subject::Band ? Patch::Use::Walkway : Patch::Use::Open};
    // Dashes are cut in the figure's own measure and grow with the pose, whereas the width is a
    // plain number and has to be scaled by hand.
    if (line.subject == Subject::Band) {
        const Spline spline = line.figure.ToSpline();
        for (const Contour& piece :
             line.dash ? paving::Dashes(spline, {0, spline.Length()}, line.dash->x, line.dash->y)
                       : std::vector{line.figure}) {
            paving::AddBand(_plan.ground, piece.Posed(scope.pose), line.width * ScaleOf(scope.pose), look);
        }
        return;
    }
    _plan.ground.push_back(look);
    // The cells are mere drawings on a base patch of the first colour, so the use of that patch is
    // what counts.
    if (line.subject == Subject::Checker) {
        for (const Contour& cell : paving::Checkers(line.figure.Box().Size(), line.cell)) {
            _plan.ground.push_back({cell.Posed(scope.pose), line.colors[1], look.layer, Patch::Use::Drawing});
        }
    }
}

void MapPlanner::PlaceRoad(const LayoutLine& line, const Scope& scope) {
    // Colours that the line leaves out come from ROAD_COLORS at the same index: with one given, 1
    // to 3 are the usual ones.
    const auto color = [&](int i) {
        return i < CountOf(line.colors) ? line.colors[i] : Models::NamedColor(ROAD_COLORS[i]);
    };
    const float scale = ScaleOf(scope.pose);
    _roads.push_back({line.figure.Posed(scope.pose), line.width * scale, line.walk * scale, !line.plain,
                      color(0), color(1), color(2), color(3)});
    paving::AddRoad(_plan.ground, _roads.back());
}

void MapPlanner::FinishGround(const LayoutLine& line, std::size_t first) {
    if (first < _committedGround.Size()) {
        _committedGround.Clear(); // The rims below push the places on.
    }
    for (Patch& patch : std::span(_plan.ground).subspan(first)) {
        if (patch.use != Patch::Use::Drawing) {
            patch.use = line.clear ? Patch::Use::Clear : patch.use;
            patch.ripples |= line.ripples;
        }
    }
    // Each rim grows out of the one before, which then lies first.
    std::size_t rimSize = _plan.ground.size() - first;
    for (const auto& [width, color] : line.edges) {
        const paving::Ground rim =
            paving::EdgeOf(std::span(_plan.ground).subspan(first, rimSize), width, color);
        // For a patch A and two edges the list becomes e1 A, then e2 e1 A, so the outermost rim
        // ends up lowest.
        _plan.ground.insert(_plan.ground.begin() + first, rim.begin(), rim.end());
        rimSize = rim.size();
    }
}

MoverPlan MapPlanner::ReadMovers(const Outline& line) {
    Words words = line.Arguments();
    MoverPlan movers = UsualMovers(line.Key() == "roamer" ? "" : MOVER_SETS[words.OneOf(MOVER_SETS)]);
    for (const std::string& name : Split(words.Word(), '|')) {
        movers.kinds.push_back(_source.RequireKind(name, line));
    }
    words.Accept("on");
    // Every copy of a path line carries the same name, so a repeated path gives one route per
    // copy.
    for (const std::string& name = words.Word(); const Path& path : _paths) {
        if (path.name == name) {
            movers.paths.push_back(path.line);
        }
    }
    if (movers.paths.empty() && !_isDiorama) {
        line.Reject("no path has that name");
    }
    ReadMoverWords(movers, words);
    return movers;
}

void MapPlanner::PlaceChests(const Outline& section) {
    // Takes the first five event markers at most, and none in a diorama, which therefore needs no
    // kind named "chest".
    for (Vec2 place : _plan.Markers(MarkerSet::Events) | std::views::take(_isDiorama ? 0 : CHEST_COUNT)) {
        const auto kind = _source.RequireKind("chest", section);
        _plan.chests.push_back(
            {.kind = kind, .position = OnGround(place), .scale = kind->scale, .tint = kind->tints.front()});
    }
}

} // namespace game
