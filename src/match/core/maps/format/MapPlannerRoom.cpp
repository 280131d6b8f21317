/*
 * Finds places for the waiting lines by trial. A candidate is written straight into the plan's
 * lists, the entries past the marks in _committed are tested, and then Commit moves the marks
 * forward or TakeBack cuts the lists back to them. This works only if nothing uncommitted is left
 * when a try starts. The tests look at _taken and at the committed paths and ground, so the parts
 * of one try do not stand in each other's way.
 */
#include "match/core/maps/format/MapPlanner.h"

#include "engine/core/Collections.h"
#include "engine/core/Vectors.h"

#include <fmt/format.h>

#include <climits>

// The lines that seek room: each copy is placed, tested against all that stood before, and kept or taken
// back.
namespace game {

using namespace engine;

namespace {

/// Between a mover's path and what is put beside it.
constexpr float PATH_CLEARANCE = 0.7f;
/// Things are rarely as wide at the foot as at their widest.
constexpr float FOOT_SHARE = 0.7f;

template <class T>
void Truncate(std::vector<T>& list, std::size_t size) {
    // Unlike resize, erase asks for no default constructor.
    list.erase(list.begin() + size, list.end());
}

} // namespace

void MapPlanner::SeekRoom(const Job& job) {
    const Pattern& pattern = job.line->pattern;
    Search search{job, job.line->ChanceAt(job.scope.pose)};
    for (const Mat4& frame : pattern.Frames()) {
        // Each frame has its own quota on top of what is filled: with 3 wanted and 2 found in the
        // first frame, the second aims for 5. Half of INT_MAX stands for no limit and leaves room
        // for the addition.
        const int goal = CountOf(search.filled) + pattern.Wanted().value_or(INT_MAX / 2);
        for (const Mat4& site : pattern.Sites(search.random)) {
            if (CountOf(search.filled) < goal) {
                TrySite(search, job.scope.pose * frame * site);
            }
        }
        if (const int missing = goal - CountOf(search.filled); pattern.Wanted() && missing > 0) {
            _plan.notes.push_back(fmt::format("{}:{}: no room for {} of {}", job.line->text->File(),
                                              job.line->text->LineNumber(), missing, *pattern.Wanted()));
        }
    }
}

// A spread pattern is all or nothing per site and adds one entry to filled; otherwise each copy is
// tried alone at its own place. The tests on distance and ground come first, before anything is
// placed.
void MapPlanner::TrySite(Search& search, const Mat4& site) {
    const LayoutLine& line = *search.job.line;
    const auto attempt = [&](Vec3 place, std::span<const Mat4> copies) {
        const auto isNear = [&](Vec3 other) { return glm::distance(other, place) < line.apart; };
        if ((line.apart <= 0 || std::ranges::none_of(search.filled, isNear)) &&
            SuitsGround(line, ToVector2(place)) &&
            TryCopies(search.job, site, copies, CountOf(search.filled), search.random)) {
            search.filled.push_back(place);
        }
    };
    const std::vector<Mat4> copies = line.pattern.Copies(search.random);
    if (line.pattern.IsSpread()) {
        attempt(site[3], copies);
    } else {
        std::ranges::for_each(copies, [&](const Mat4& copy) { attempt(site * copy[3], {&copy, 1}); });
    }
}

bool MapPlanner::TryCopies(const Job& job, const Mat4& site, std::span<const Mat4> copies, int number,
                           Generator& random) {
    for (const Mat4& copy : copies) {
        PlaceCopy(job, site * copy, number++, random);
    }
    const auto thingFits = [&](const Thing& thing) {
        return HasRoom(*job.line, Footprint(thing), thing.isScenery);
    };
    const auto spotFits = [&](const Spot& spot) { return HasRoom(*job.line, Footprint(spot), false); };
    // Only spots and things are tested, so a try that adds nothing but ground passes here.
    if (!std::ranges::all_of(std::span(_plan.spots).subspan(_committed.spots), spotFits) ||
        !std::ranges::all_of(std::span(_plan.things).subspan(_committed.things), thingFits)) {
        TakeBack();
        return false;
    }
    // Rims have to be in the list before Commit takes its length.
    FinishGround(*job.line, _committed.ground);
    Commit();
    return true;
}

bool MapPlanner::HasRoom(const LayoutLine& line, const Footprint& footprint, bool isScenery) const {
    // For a radius of 2 the foot is 1.4: paths must stay 2.1 away, and the ground is sampled 1.4
    // from the centre on four sides.
    const float foot = footprint.radius * FOOT_SHARE;
    const auto crowds = [&](int other) { return footprint.Crowds(_taken[other], line.gap); };
    const auto blocks = [&](const Path& path) {
        const float reach = foot + PATH_CLEARANCE;
        return path.box.Grown(reach).Contains(footprint.center) &&
               path.line.DistanceTo(footprint.center) < reach;
    };
    const auto stands = [&](Vec2 side) { return SuitsGround(line, footprint.center + side * foot); };
    return std::ranges::none_of(_taken.Near(footprint, line.gap), crowds) &&
           SuitsWall(line, footprint, isScenery) &&
           std::ranges::none_of(std::span(_paths).first(_committed.paths), blocks) &&
           std::ranges::all_of(std::array{Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}, stands);
}

bool MapPlanner::SuitsGround(const LayoutLine& line, Vec2 point) const {
    const auto committed = std::span(_plan.ground).first(_committed.ground);
    _committedGround.Extend(committed);
    const Patch* patch = _committedGround.At(committed, point);
    // Colours asked for override the use: the ground must exist and have one of them, but may then
    // be Clear.
    if (!line.on.empty()) {
        return patch && Contains(line.on, patch->color);
    }
    // Relies on the order of Patch::Use. A point without any patch suits; a spread group wants
    // Open ground, others take a Walkway too.
    return !patch || patch->use <= (line.pattern.IsSpread() ? Patch::Use::Open : Patch::Use::Walkway);
}

bool MapPlanner::SuitsWall(const LayoutLine& line, const Footprint& footprint, bool isScenery) const {
    // Scenery that the bigger layout shows as well must lie beyond that layout's wall, not just
    // beyond the normal one.
    const bool outsideBoth = isScenery && footprint.variant != MapVariant::Normal;
    const Contour* wall = _plan.WallOf(outsideBoth ? MapVariant::Bigger : footprint.variant);
    if (!wall) {
        return true;
    }
    // Depth is positive inside. With radius 2 a thing needs a depth of 3 on a map but 2 on a
    // diorama, and scenery with a beyond of 5 needs -7 or less.
    const float depth = wall->DepthOf(footprint.center);
    return isScenery ? -depth >= footprint.radius + line.beyond
                     : depth >= footprint.radius + (_isDiorama ? 0 : 1);
}

MapPlanner::Progress MapPlanner::Now() const {
    return {_plan.things.size(), _plan.ground.size(), _plan.spots.size(),
            _paths.size(),       _roads.size(),       _waiting.size()};
}

void MapPlanner::Commit() {
    for (const Thing& thing : std::span(_plan.things).subspan(_committed.things)) {
        _taken.Add(Footprint(thing));
    }
    for (const Spot& spot : std::span(_plan.spots).subspan(_committed.spots)) {
        _taken.Add(Footprint(spot));
    }
    _committed = Now();
}

void MapPlanner::TakeBack() {
    // _taken needs no undoing, as only Commit adds to it.
    Truncate(_plan.things, _committed.things);
    Truncate(_plan.ground, _committed.ground);
    Truncate(_plan.spots, _committed.spots);
    Truncate(_paths, _committed.paths);
    Truncate(_roads, _committed.roads);
    Truncate(_waiting, _committed.waiting);
}

} // namespace game
