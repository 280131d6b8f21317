#pragma once

#include "match/core/maps/format/Footprint.h"
#include "match/core/maps/format/LayoutLine.h"
#include "match/core/maps/format/Paving.h"

namespace game {

/// Works the lines of a map out into a plan; assets/maps/README.md describes them. Whatever is missing or
/// broken throws AssetError.
class MapPlanner {
public:
    static MapPlan PlanLayout(engine::Outline file);
    static MapPlan PlanDiorama(engine::Outline file);

private:
    /// What a line hands down to the lines of its block.
    struct Scope {
        engine::Mat4 pose{1};
        MapVariant variant = MapVariant::Always;
        std::optional<engine::Color> tint;
        bool scenery = false;
        bool decal = false;
        bool over = false;
        int depth = 0;
    };
    struct Job {
        const LayoutLine* line;
        Scope scope;
    };
    struct Search {
        Job job;
        engine::Generator random;
        std::vector<engine::Vec3> filled;
    };
    struct Path {
        std::string name;
        Contour line;
        engine::Rect box = line.Box();
    };
    /// The lengths of the lists at some moment: what came after it can be tested, and taken back.
    struct Progress {
        std::size_t things = 0, ground = 0, spots = 0, paths = 0, roads = 0, waiting = 0;
    };

    explicit MapPlanner(engine::Outline file) : _source(std::move(file)), _plan(_source.BeginPlan()) {}

    MapPlan Plan(const engine::Outline& section);
    void PlaceBlock(const engine::Outline& block, const Scope& scope);
    void PlaceLine(const Job& job);
    /// What the copy `number` of the job's line, placed at `pose`, hands down to its block.
    static Scope CopyScope(const Job& job, const engine::Mat4& pose, int number);
    void PlaceCopy(const Job& job, const engine::Mat4& pose, int number, engine::Generator& random);
    void PlaceChoice(const LayoutLine& line, const Scope& scope, int number, engine::Generator& random);
    void PlaceThing(const LayoutLine& line, Thing thing, const Scope& scope);
    void PlaceGround(const LayoutLine& line, const Scope& scope, int number);
    void PlaceRoad(const LayoutLine& line, const Scope& scope);
    void FinishGround(const LayoutLine& line, std::size_t first);

    void SeekRoom(const Job& job);
    void TrySite(Search& search, const engine::Mat4& site);
    bool TryCopies(const Job& job, const engine::Mat4& site, std::span<const engine::Mat4> copies, int number,
                   engine::Generator& random);
    bool HasRoom(const LayoutLine& line, const Footprint& footprint, bool isScenery) const;
    bool SuitsGround(const LayoutLine& line, engine::Vec2 point) const;
    bool SuitsWall(const LayoutLine& line, const Footprint& footprint, bool isScenery) const;
    Progress Now() const;
    void Commit();
    void TakeBack();

    MoverPlan ReadMovers(const engine::Outline& line);
    void PlaceChests(const engine::Outline& section);

    MapSource _source;
    MapPlan _plan;
    bool _isDiorama = false;
    std::map<const engine::Outline*, LayoutLine> _lines;
    std::vector<const engine::Outline*> _moverLines;
    std::vector<Path> _paths;
    std::vector<paving::Road> _roads;
    /// The lines that seek room.
    std::vector<Job> _waiting;
    Progress _committed;
    FootprintGrid _taken;
    /// Of the committed ground, brought up to date as it is asked.
    mutable paving::GroundIndex _committedGround;
    int _copyCount = 0;
};

} // namespace game
