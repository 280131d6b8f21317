#include "match/core/maps/format/Clipping.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::clipping {

using namespace engine;

namespace {

/// Less than this, in square units, covers no sample of any screen.
constexpr float NO_AREA = 1e-7f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// To the left of the way from `from` to `to`, which is inward for an anticlockwise polygon.
Vec2 InwardOf(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const float length = glm::length(way);
    return length > 0 ? Vec2(-way.y, way.x) / length : Vec2(0);
}

/// Whether every corner lies where `dot(normal, p) <= offset`.
bool IsBeyond(const Polygon& polygon, Vec2 normal, float offset) {
    return std::ranges::all_of(polygon, [&](Vec2 p) { return glm::dot(normal, p) <= offset; });
}

bool HasSideApart(const Polygon& sides, const Polygon& other) {
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const Vec2 from = sides[i];
        const Vec2 inward = InwardOf(from, sides[(i + 1) % sides.size()]);
        if (inward != Vec2(0) && IsBeyond(other, inward, glm::dot(inward, from))) {
            return true;
        }
    }
    return false;
}

/// The two joined along a side that runs one way round `a` and the other way round `b`, if they have one.
Polygon Joined(const Polygon& a, const Polygon& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Vec2 from = a[i];
        const Vec2 to = a[(i + 1) % a.size()];
        for (std::size_t j = 0; j < b.size(); ++j) {
            if (b[j] == to && b[(j + 1) % b.size()] == from) {
                // Round `a` from `to` to `from`, then round `b` from `from` to `to`, each end once.
                Polygon joined;
                for (std::size_t k = 0; k < a.size(); ++k) {
                    joined.push_back(a[(i + 1 + k) % a.size()]);
                }
                for (std::size_t k = 2; k < b.size(); ++k) {
                    joined.push_back(b[(j + k) % b.size()]);
                }
                return joined;
            }
        }
    }
    return {};
}

} // namespace

float AreaOf(std::span<const Vec2> corners) {
    float twice = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        twice += Cross(corners[i], corners[(i + 1) % corners.size()]);
    }
    return twice / 2;
}

Rect BoxOf(std::span<const Vec2> corners) {
    Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
    for (Vec2 corner : corners) {
        box = {glm::min(box.min, corner), glm::max(box.max, corner)};
    }
    return box;
}

Polygon Tidied(std::span<const Vec2> corners) {
    Polygon tidy;
    for (Vec2 corner : corners) {
        if (tidy.empty() || corner != tidy.back()) {
            tidy.push_back(corner);
        }
    }
    while (tidy.size() > 1 && tidy.front() == tidy.back()) {
        tidy.pop_back();
    }
    if (AreaOf(tidy) < 0) {
        std::ranges::reverse(tidy);
    }
    return tidy;
}

bool IsConvex(std::span<const Vec2> corners) {
    const Polygon tidy = Tidied(corners);
    if (tidy.size() < 3 || AreaOf(tidy) <= 0) {
        return false;
    }
    // Turning only one way, and once round in all: a star turns one way too, but more than once.
    float turned = 0;
    for (std::size_t i = 0; i < tidy.size(); ++i) {
        const Vec2 in = tidy[i] - tidy[(i + tidy.size() - 1) % tidy.size()];
        const Vec2 out = tidy[(i + 1) % tidy.size()] - tidy[i];
        if (Cross(in, out) < 0) {
            return false;
        }
        turned += std::atan2(Cross(in, out), glm::dot(in, out));
    }
    return std::abs(turned - 2 * std::numbers::pi_v<float>) < 0.01f;
}

Polygon Clipped(const Polygon& polygon, Vec2 normal, float offset) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        const float da = glm::dot(normal, a) - offset;
        const float db = glm::dot(normal, b) - offset;
        if (da >= 0) {
            kept.push_back(a);
        }
        // Computed from the same end whichever side keeps it, so that both halves of a cut share its corners.
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
            const bool forward = a.x < b.x || (a.x == b.x && a.y < b.y);
            const Vec2 from = forward ? a : b;
            const Vec2 to = forward ? b : a;
            const float dFrom = forward ? da : db;
            const float dTo = forward ? db : da;
            kept.push_back(from + (to - from) * (dFrom / (dFrom - dTo)));
        }
    }
    return kept.size() >= 3 && AreaOf(kept) > NO_AREA ? kept : Polygon{};
}

Polygon Grown(const Polygon& polygon, float distance) {
    Polygon grown;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 before = polygon[(i + polygon.size() - 1) % polygon.size()];
        const Vec2 after = polygon[(i + 1) % polygon.size()];
        const Vec2 outward = -(InwardOf(before, polygon[i]) + InwardOf(polygon[i], after));
        // Along the bisector, as far as keeps both sides `distance` out.
        const float along = glm::dot(outward, outward) / 2;
        grown.push_back(polygon[i] + outward * (distance / std::max(along, 1 / 8.0f)));
    }
    return grown;
}

std::vector<Polygon> Merged(std::vector<Polygon> pieces) {
    for (bool joinedAny = true; joinedAny;) {
        joinedAny = false;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                if (Polygon joined = Joined(pieces[i], pieces[j]); !joined.empty() && IsConvex(joined)) {
                    pieces[i] = std::move(joined);
                    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                    joinedAny = true;
                    --j;
                }
            }
        }
    }
    return pieces;
}

bool AreApart(const Polygon& a, const Polygon& b) {
    return HasSideApart(a, b) || HasSideApart(b, a);
}

bool Subtract(const Polygon& polygon, const Polygon& hole, float margin, std::vector<Polygon>& out,
              float leastHiddenPerPiece) {
    const std::size_t first = out.size();
    // What is left only grows, and so do the pieces: once they cannot hide enough, no later cut helps.
    float left = 0;
    const float area = AreaOf(polygon);
    const auto keep = [&](Polygon piece) {
        left += AreaOf(piece);
        out.push_back(std::move(piece));
        if (area - left < leastHiddenPerPiece * static_cast<float>(out.size() - first)) {
            out.resize(first);
            return false;
        }
        return true;
    };
    if (AreApart(polygon, hole)) {
        return keep(polygon);
    }
    // Peeled side by side of the hole: each piece is what lies beyond one side and within those before it.
    Polygon rest = polygon;
    for (std::size_t i = 0; i < hole.size() && !rest.empty(); ++i) {
        const Vec2 from = hole[i];
        const Vec2 inward = InwardOf(from, hole[(i + 1) % hole.size()]);
        if (inward == Vec2(0)) {
            continue;
        }
        const float offset = glm::dot(inward, from) + margin;
        if (IsBeyond(rest, inward, offset)) {
            return keep(std::move(rest));
        }
        if (Polygon beyond = Clipped(rest, -inward, -offset); !beyond.empty() && !keep(std::move(beyond))) {
            return false;
        }
        rest = Clipped(rest, inward, offset);
    }
    return true;
}

} // namespace game::clipping
