#pragma once

#include "engine/core/Random.h"
#include "match/core/maps/format/MapSource.h"

namespace game {

/// The words of a map's line that say where its copies go.
class Pattern {
public:
    /// Takes the next word, with what belongs to it, if it is one of these.
    bool Read(engine::Words& words, const MapSource& source);

    /// Whether its copies go only where there is room.
    bool SeeksRoom() const { return _loose || IsSpread(); }
    /// By `scatter` or `fill`.
    bool IsSpread() const { return _region.has_value(); }
    /// How many sites each frame should get; none where every one that has room is taken.
    std::optional<int> Wanted() const { return _wanted; }

    /// The origin after `at`, once for each mirror image and quarter turn.
    std::vector<engine::Mat4> Frames() const;
    /// The places of a frame to try, in order.
    std::vector<engine::Mat4> Sites(engine::Generator& random) const;
    /// The copies at one site.
    std::vector<engine::Mat4> Copies(engine::Generator& random) const;

private:
    bool ReadOwnPose(engine::Words& words);
    bool ReadRepeat(engine::Words& words, const MapSource& source);
    bool ReadSpread(engine::Words& words, const MapSource& source);
    bool ReadFrame(engine::Words& words);
    engine::Mat4 OwnPose(engine::Generator& random) const;

    float _turn = 0;
    float _scale = 1;
    /// The step of a random turn; 0 for any.
    std::optional<float> _spin;
    float _shift = 0;
    float _wobble = 0;
    float _vary = 0;
    float _chance = 1;
    std::vector<engine::Mat4> _repeats{engine::Mat4(1)};

    std::optional<Contour> _region;
    std::optional<int> _wanted;
    float _fillStep = 1;
    bool _loose = false;

    engine::Vec3 _offset{0};
    std::vector<engine::Mat4> _images{engine::Mat4(1)};
};

} // namespace game
