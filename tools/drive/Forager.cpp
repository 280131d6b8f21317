/*
 * Scores each thing the hole can swallow now by points per second and picks the best. Choose
 * gathers food and prey as options, favours the current quarry, sorts by merit and then lets
 * Prospects cut the merit for danger, walls and grudges. GiveUp feeds those grudges, the only
 * state kept between calls. The match is read through BaseGameManager::Instance, which must exist
 * when choosing.
 */
#include "drive/Forager.h"

#include "drive/Wayfinding.h"
#include "engine/core/Vectors.h"
#include "engine/physics/Collider.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObject.h"
#include "match/core/objects/FallingObjectBehaviour.h"
#include "match/core/steering/PlayerHoleController.h"

#include <unordered_map>

namespace game::drive {

using namespace engine;

namespace {

/// Once its middle is this deep, a thing goes along with the hole and needs no more attention.
constexpr float SUNK_HEIGHT = -0.25f;
constexpr float SWALLOW_SECONDS = 0.5f;
/// Of the points around a thing, the share that count towards it, and the time they take to gather.
constexpr float NEIGHBOUR_SHARE = 0.5f;
constexpr float GATHER_SECONDS = 2.5f;
constexpr float LOYALTY = 1.3f;
constexpr float PREY_POINTS_PER_LEVEL = 1.5f;
/// Where there is no clock, only kills end the match.
constexpr float LAST_ONE_STANDING_ZEAL = 6;
constexpr float REACTION_SECONDS = 0.6f;
constexpr float GRUDGE_SECONDS = 15;
constexpr float POOR_PROSPECTS = 0.02f;

// Without a collider the box shrinks to a point, so its centre is still the object's position.
Bounds BoundsOf(const FallingObjectBehaviour& food) {
    const auto* collider = food.Object().GetInChildren<Collider>();
    const Vec3 position = food.Object().Position();
    return collider ? collider->WorldBounds() : Bounds{position, position};
}

bool Fits(const FallingObjectBehaviour& food, const Hole& hole) {
    return !food.IsDestroyed() && food.Object().IsActive() &&
           food.FallingObject().SizeRequired() <= hole.Level();
}

float SecondsTo(const Hole& hole, Vec2 place) {
    return glm::distance(ToVector2(hole.CurrentPosition()), place) / TopSpeedOf(hole);
}

// A hole that is no threat has a safe distance of 0, and no distance is below that, so equal,
// smaller and dead holes, and the hole itself, never guard a place.
bool IsGuarded(const Hole& hole, Vec2 place) {
    return std::ranges::any_of(BaseGameManager::Instance->CurrentHoles(), [&](const Ref<Hole>& other) {
        return other &&
               glm::distance(ToVector2(other->CurrentPosition()), place) < 1.5f * SafeDistance(hole, *other);
    });
}

} // namespace

float TopSpeedOf(const Hole& hole) {
    // The floor of 1 keeps SecondsTo from dividing by zero when the hole's speed is 0.
    return std::max(PlayerHoleController::JOYSTICK_SENSITIVITY * hole.Speed(), 1.0f);
}

float SafeDistance(const Hole& hole, const Hole& other) {
    if (other.IsDead() || other.Size() <= hole.Size()) {
        return 0;
    }
    // Half the difference in size, plus the way the other covers in the reaction time: sizes 6 and
    // 4 with the larger at speed 5 give 1 + 3 = 4.
    return (other.Size() - hole.Size()) / 2 + REACTION_SECONDS * TopSpeedOf(other);
}

Vec2 Quarry::Place() const {
    // Needs a quarry that is not empty, since food is dereferenced whenever there is no prey.
    return ToVector2(prey ? prey->CurrentPosition() : BoundsOf(*food).Center());
}

bool Quarry::IsOpenTo(const Hole& hole) const {
    if (prey) {
        return prey->IsValidTarget(hole.Level());
    }
    return food && Fits(*food, hole) && BoundsOf(*food).Center().y > SUNK_HEIGHT;
}

std::vector<Forager::Option> Forager::FoodFor(const Hole& hole) {
    std::vector<Option> options;
    for (const auto& food : BaseGameManager::Instance->CurrentFallingObjects()) {
        if (food && Fits(*food, hole)) {
            const auto points = static_cast<float>(std::max(food->FallingObject().Points(), 1));
            options.push_back({{food, nullptr}, ToVector2(food->Object().Position()), points});
        }
    }
    // Until the loop below, merit holds the points credited from neighbours, not yet a rate.
    CreditNeighbours(options, 3 + hole.Size());
    for (Option& option : options) {
        const float seconds = SecondsTo(hole, option.place) + SWALLOW_SECONDS;
        // Own points come after the trip, the neighbours' only after gathering too. With 4 own
        // points, 2 credited and 2.5 seconds, that is 4 / 2.5 + 2 / 5 = 2.
        option.merit = option.points / seconds + option.merit / (seconds + GATHER_SECONDS);
    }
    return options;
}

/// Two grids, half a square apart, so that no cluster is lost for lying across a line.
void Forager::CreditNeighbours(std::vector<Option>& food, float side) {
    for (const float shift : {0.0f, 0.5f}) {
        const auto squareOf = [=](const Option& option) {
            const IVec2 square = glm::floor(option.place / (2 * side) + shift);
            // Packs both coordinates into one key, distinct as long as y spans fewer than 65536
            // squares.
            return square.x * 65536 + square.y;
        };
        std::unordered_map<int, float> points;
        for (const Option& option : food) {
            points[squareOf(option)] += option.points;
        }
        for (Option& option : food) {
            // Its own points are taken out, and each grid gives half of the share: two things of 4
            // points that share a square in both grids gain 1 from each, 2 in all.
            option.merit += NEIGHBOUR_SHARE * (points[squareOf(option)] - option.points) / 2;
        }
    }
}

std::vector<Forager::Option> Forager::PreyFor(const Hole& hole) {
    const BaseGameManager& match = *BaseGameManager::Instance;
    // Tests whether there is a clock, not its value, so a clock at 0 still counts as one. At level
    // 4 prey is worth 6 points with a clock and 36 without.
    const float zeal = match.SecondsLeft() ? 1 : LAST_ONE_STANDING_ZEAL;
    std::vector<Option> options;
    for (const auto& prey : match.CurrentHoles()) {
        if (prey && prey->IsValidTarget(hole.Level())) {
            const Vec2 place = ToVector2(prey->CurrentPosition());
            const float points = zeal * PREY_POINTS_PER_LEVEL * static_cast<float>(hole.Level());
            options.push_back(
                {{nullptr, prey}, place, points, points / (SecondsTo(hole, place) + SWALLOW_SECONDS)});
        }
    }
    return options;
}

float Forager::Prospects(const Hole& hole, const Option& option) const {
    if (!option.quarry.IsOpenTo(hole)) {
        return 0;
    }
    const bool isAwkward =
        IsGuarded(hole, option.place) || IsWallBetween(ToVector2(hole.CurrentPosition()), option.place);
    float share = isAwkward ? POOR_PROSPECTS : 1;
    if (const auto grudge = std::ranges::find(_grudges, option.quarry, &Grudge::quarry);
        grudge != _grudges.end() && !grudge->end.HasPassed()) {
        // The first grudge already squares the factor, to 0.0004, so a failed quarry ranks below
        // one that is merely awkward. The cap at 8 keeps the share above zero, so that it can
        // still be chosen when nothing else is left.
        share *= std::pow(POOR_PROSPECTS, static_cast<float>(std::min(grudge->count + 1, 8)));
    }
    return share;
}

Quarry Forager::Choose(const Hole& hole, const Quarry& current) {
    std::vector<Option> options = FoodFor(hole);
    std::ranges::move(PreyFor(hole), std::back_inserter(options));
    if (const auto held = std::ranges::find(options, current, &Option::quarry); held != options.end()) {
        held->merit *= LOYALTY;
    }
    // Prospects are dear to judge and never raise a merit, so only the first few options need them.
    std::ranges::stable_sort(options, std::greater(), &Option::merit);
    // Starts empty with a merit of 0, so an option whose prospects are 0 never wins, and with none
    // left the result is an empty quarry.
    Option best;
    for (const Option& option : options) {
        // With merits 10, 6 and 3 and the first one guarded, the best goes from 0.2 to 6, and the
        // third is never judged.
        if (option.merit <= best.merit) {
            break;
        }
        if (const float merit = option.merit * Prospects(hole, option); merit > best.merit) {
            best = {.quarry = option.quarry, .merit = merit};
        }
    }
    return best.quarry;
}

void Forager::GiveUp(const Quarry& quarry) {
    std::erase_if(_grudges, [](const Grudge& grudge) { return !grudge.quarry; });
    auto grudge = std::ranges::find(_grudges, quarry, &Grudge::quarry);
    if (grudge == _grudges.end()) {
        grudge = _grudges.insert(grudge, {.quarry = quarry});
    }
    // The count outlives the deadline, so repeated failures last 15, 30, then 45 seconds of scaled
    // time.
    grudge->end = Deadline(GRUDGE_SECONDS * static_cast<float>(++grudge->count), TimeBase::Scaled);
}

} // namespace game::drive
