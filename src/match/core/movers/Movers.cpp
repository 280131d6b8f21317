/*
 * Turns a map's mover plans into paths, movers and sets. AddMovers makes a holder with the
 * SplineControllerManager, adds each plan's paths below it and hands the collected sets to a
 * MovableManager at the end. A plan without a set name gets one mover at once, placed by
 * MovablePrespawn; the others pass MakeMover to their pools as a template. EnlivenIfCreature
 * stands apart and animates things that have no path.
 */
#include "match/core/movers/Movers.h"

#include "engine/core/Collections.h"
#include "engine/core/Vectors.h"
#include "match/core/movers/MovableAnimation.h"
#include "match/core/movers/MovableManager.h"
#include "match/core/movers/PropertyBlockColorChanger.h"

namespace game {

using namespace engine;

namespace {

using SharedKind = std::shared_ptr<const Kind>;
using MovableSet = MovableManager::MovableSet;

bool HasLimbs(const SceneObject& object) {
    return !object.Get<ModelRenderer>()->GetModel().Parts().empty();
}

void Animate(SceneObject& object, Gait gait) {
    // A model without parts gets no animator; its MovableAnimation then skips the gaits but still
    // switches the physics.
    if (HasLimbs(object)) {
        object.Add<LimbAnimator>().Play(gait);
    }
    object.Add<MovableAnimation>(std::vector{Gait::Flail});
}

SceneObject& MakeMover(const MoverPlan& plan, const SharedKind& kind, SceneObject& parent) {
    SwallowableDef def = Thing{.kind = kind, .scale = kind->scale}.ToDef();
    // Movers of a set are reused, and this flag makes their FallingObject restore itself when
    // enabled again.
    def.data.pooledObject = !plan.setName.empty();
    SceneObject& mover = MakeSwallowable(parent, def).Object();
    mover.Add<PropertyBlockColorChanger>(GetRandom(kind->tints));
    // Added before Animate, since MovableAnimation looks for the adapter in OnCreate and makes the
    // mover kinematic if there is one.
    auto& adapter = mover.Add<MovableSplineAdapter>();
    Animate(mover, Gait::Walk);
    if (plan.setName == "Vehicles") {
        adapter.SetSpeed(RandomBetween(plan.speed));
        adapter.SetXOffset(RandomBetween(plan.lane));
        // Makes the vehicle count as traffic. A model 4 long at scale 1.5 takes up 6.
        mover.Get<SplineController>()->length = kind->bounds.Size().z * kind->scale;
    } else {
        mover.Add<MovableRandomWalk>(
            std::vector{MovableRandomWalk::WalkAnimation{Gait::Walk, plan.speed.x, plan.speed.y}}, plan.lane);
    }
    return mover;
}

MovableSet MakeSet(const MoverPlan& plan, const SplineList& paths, int pathCopies) {
    MovableSet set{.setName = plan.setName,
                   .minSpawnTime = plan.interval.x,
                   .maxSpawnTime = plan.interval.y,
                   .setMaxObjects = true,
                   .maxObjects = plan.extra,
                   .spawnsLeft = plan.respawns,
                   .asChild = true};
    for (const SharedKind& kind : plan.kinds) {
        // Binds its own copies of the plan and the kind's pointer, leaving just the parent to be
        // supplied.
        set.templates.emplace_back(kind->name, std::bind_front(MakeMover, plan, kind));
    }
    // Listing the paths repeatedly raises the number of first movers: 2 paths in 3 copies make 6
    // entries, so 6 vehicles at the start.
    for (int i = 0; i < pathCopies; ++i) {
        set.splines.insert(set.splines.end(), paths.begin(), paths.end());
    }
    return set;
}

void AddSets(SceneObject& holder, const MoverPlan& plan, std::vector<MovableSet>& sets) {
    SplineList paths;
    for (const Contour& path : plan.paths) {
        paths.emplace_back(holder.AddChild<SplinePath>("Path", path.ToSpline()));
    }
    if (plan.setName.empty()) {
        MakeMover(plan, GetRandom(plan.kinds), holder).Add<MovablePrespawn>(paths);
    } else if (plan.setName == "Animals") {
        // A set starts with a single animal.
        sets.insert(sets.end(), plan.each, MakeSet(plan, paths, 1));
    } else {
        sets.push_back(MakeSet(plan, paths, plan.each));
    }
}

} // namespace

void AddMovers(SceneObject& root, std::span<const MoverPlan> plans) {
    SceneObject& holder = root.AddChild<SplineControllerManager>("Movers").Object();
    std::vector<MovableSet> sets;
    for (const MoverPlan& plan : plans) {
        AddSets(holder, plan, sets);
    }
    holder.Add<MovableManager>(std::move(sets));
}

void EnlivenIfCreature(FallingObject& thing) {
    const bool isPerson = thing.ObjectType() == FallingObjectType::People;
    if ((isPerson || thing.ObjectType() == FallingObjectType::Animal) && HasLimbs(thing.Object())) {
        Animate(thing.Object(), Gait::Idle);
        // A person draws between idling and waving; for an animal both choices are Idle.
        thing.Object().Add<MovableRandomIdle>(std::vector{Gait::Idle, isPerson ? Gait::Wave : Gait::Idle});
    }
}

} // namespace game
