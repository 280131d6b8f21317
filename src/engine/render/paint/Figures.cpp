/*
 * Keeps a table of icons, built once at start-up, where an icon is a list of strokes and filled
 * areas made with a round pen, y pointing up. Small helpers make the outlines (arcs, rosettes,
 * turned copies) and the table combines them, so asking for an icon costs a lookup and a copy. The
 * order of the parts is the drawing order and must be kept.
 */
#include "engine/render/paint/Figures.h"

#include <map>

namespace engine {
namespace {

using Parts = std::vector<FigurePart>;

/// Degrees count clockwise from the top.
Vec2 Toward(float degrees) {
    // Sine comes first because the angle starts at the top: 0 gives (0, 1) and 90 gives (1, 0).
    return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

// The pen widens the shape by its radius, so the points must be set in by as much: the tip of
// ARROW at 0.84 with a pen of 0.13 reaches 0.97.
FigurePart Area(float radius, Contour points) {
    return {FigurePart::Area, radius, std::move(points)};
}

FigurePart Stroke(float radius, Contour points) {
    return {FigurePart::Stroke, radius, std::move(points)};
}

// A stroke of one point, which the round pen makes a disc.
FigurePart Dot(float radius, Vec2 center = Vec2(0)) {
    return Stroke(radius, {center});
}

// The corners are those before the pen: the body of Lock, 0.58 to either side with a pen of 0.2,
// reaches 0.78.
FigurePart Block(float radius, Vec2 min, Vec2 max) {
    return Area(radius, {min, {max.x, min.y}, max, {min.x, max.y}});
}

// Parts listed later are untouched by the cut. Clock relies on this: a disc of 0.97 loses one of
// 0.73, which leaves a ring, and the hands follow so that they survive.
FigurePart Cut(FigurePart part) {
    part.cuts = true;
    return part;
}

Contour Arc(Vec2 center, float radius, float from, float to) {
    // No step exceeds 6 degrees, and both ends are included: 52 to 128 takes 13 steps and 14
    // points. The angles must differ, because the steps are divided by below.
    const int steps = CeilToInt(std::abs(to - from) / 6);
    Contour points;
    for (int i = 0; i <= steps; ++i) {
        points.push_back(center + radius * Toward(glm::mix(from, to, static_cast<float>(i) / steps)));
    }
    return points;
}

// Neighbouring pieces are linked by a straight line from the last point of one to the first of the
// next. Heart is two arcs and a single point for its tip.
Contour Joined(std::initializer_list<Contour> pieces) {
    Contour points;
    for (const Contour& piece : pieces) {
        points.insert(points.end(), piece.begin(), piece.end());
    }
    return points;
}

/// Goes round once, repeating a pattern of distances from the middle.
Contour Rosette(int repeats, const std::vector<float>& pattern, Vec2 center = Vec2(0)) {
    // Star has 5 repeats of 2 distances, so 10 points lie 36 degrees apart, the first straight up.
    const std::size_t count = repeats * pattern.size();
    Contour points;
    for (std::size_t i = 0; i < count; ++i) {
        points.push_back(center + pattern[i % pattern.size()] * Toward(360.0f * i / count));
    }
    return points;
}

Parts Turned(Parts parts, float degrees) {
    // The old upward axis lands on this vector and the old rightward one on (up.y, -up.x). At 90
    // degrees up is (1, 0), so the arrow's tip (0, 0.84) moves to (0.84, 0).
    const Vec2 up = Toward(degrees);
    for (FigurePart& part : parts) {
        for (Vec2& point : part.points) {
            point = point.x * Vec2(up.y, -up.x) + point.y * up;
        }
    }
    return parts;
}

const Parts ARROW{Area(0.13f, {{0, 0.84f},
                               {0.72f, 0.04f},
                               {0.22f, 0.04f},
                               {0.22f, -0.84f},
                               {-0.22f, -0.84f},
                               {-0.22f, 0.04f},
                               {-0.72f, 0.04f}})};
const Parts CHEVRON{Stroke(0.22f, {{-0.7f, -0.35f}, {0, 0.35f}, {0.7f, -0.35f}})};
// The level bar must stay first, since Minus is made of the front part alone.
const Parts PLUS{Stroke(0.22f, {{-0.75f, 0}, {0.75f, 0}}), Stroke(0.22f, {{0, -0.75f}, {0, 0.75f}})};
// The notch is on the left. The flat right side, at 0.92 with a pen of 0.08, ends exactly on the
// border of the square.
const Parts RIBBON{Area(0.08f, {{-0.9f, 0.9f}, {0.92f, 0.9f}, {0.92f, -0.9f}, {-0.9f, -0.9f}, {-0.3f, 0}})};

// ARROW, CHEVRON, PLUS and RIBBON must be defined above, as this table copies them while it is
// initialised. Points may leave the square where it does no harm: the tip of Pencil at -1.08 comes
// to about (-0.76, -0.76) after its turn, and the cut for the door of Home runs past the bottom
// wall so that no sill remains.
const std::map<Figure, Parts> FIGURES{
    {Figure::Play, {Area(0.22f, {{-0.48f, 0.72f}, {0.74f, 0}, {-0.48f, -0.72f}})}},
    {Figure::Pause,
     {Block(0.16f, {-0.58f, -0.72f}, {-0.32f, 0.72f}), Block(0.16f, {0.32f, -0.72f}, {0.58f, 0.72f})}},
    {Figure::Triangle, {Area(0.18f, {{0, 0.66f}, {0.8f, -0.62f}, {-0.8f, -0.62f}})}},
    {Figure::ArrowUp, ARROW},
    {Figure::ArrowRight, Turned(ARROW, 90)},
    {Figure::ArrowDown, Turned(ARROW, 180)},
    {Figure::ArrowLeft, Turned(ARROW, 270)},
    {Figure::ChevronUp, CHEVRON},
    {Figure::ChevronRight, Turned(CHEVRON, 90)},
    {Figure::ChevronDown, Turned(CHEVRON, 180)},
    {Figure::ChevronLeft, Turned(CHEVRON, 270)},
    {Figure::Cross,
     {Stroke(0.23f, {{-0.64f, -0.64f}, {0.64f, 0.64f}}), Stroke(0.23f, {{-0.64f, 0.64f}, {0.64f, -0.64f}})}},
    {Figure::Check, {Stroke(0.23f, {{-0.74f, -0.02f}, {-0.24f, -0.52f}, {0.74f, 0.54f}})}},
    {Figure::Plus, PLUS},
    {Figure::Minus, {PLUS.front()}},
    {Figure::Star, {Area(0.15f, Rosette(5, {0.88f, 0.43f}, {0, -0.08f}))}},
    {Figure::Sparkle, {Area(0.05f, Rosette(4, {0.94f, 0.44f, 0.33f, 0.3f, 0.33f, 0.44f}))}},
    {Figure::Heart,
     {Area(0.12f,
           Joined(
               {Arc({-0.43f, 0.3f}, 0.43f, -135, 80), Arc({0.43f, 0.3f}, 0.43f, -80, 135), {{0, -0.74f}}}))}},
    {Figure::Bolt,
     {Area(0.09f, {{0.26f, 0.9f},
                   {-0.56f, -0.12f},
                   {-0.06f, -0.12f},
                   {-0.26f, -0.9f},
                   {0.56f, 0.16f},
                   {0.08f, 0.16f}})}},
    {Figure::Crown,
     {Area(0.1f, {{-0.64f, -0.64f},
                  {-0.82f, 0.36f},
                  {-0.36f, -0.04f},
                  {0, 0.62f},
                  {0.36f, -0.04f},
                  {0.82f, 0.36f},
                  {0.64f, -0.64f}}),
      Dot(0.17f, {-0.82f, 0.4f}), Dot(0.17f, {0, 0.66f}), Dot(0.17f, {0.82f, 0.4f})}},
    {Figure::Lock,
     {Block(0.2f, {-0.58f, -0.76f}, {0.58f, 0}),
      Stroke(0.13f, Joined({{{-0.42f, 0.1f}}, Arc({0, 0.42f}, 0.42f, -90, 90), {{0.42f, 0.1f}}})),
      Cut(Stroke(0.12f, {{0, -0.26f}, {0, -0.52f}}))}},
    {Figure::Gear, {Area(0.09f, Rosette(8, {0.9f, 0.9f, 0.62f, 0.62f, 0.62f, 0.9f})), Cut(Dot(0.32f))}},
    {Figure::Home,
     {Area(0.12f, {{0, 0.82f},
                   {0.86f, 0.04f},
                   {0.58f, 0.04f},
                   {0.58f, -0.78f},
                   {-0.58f, -0.78f},
                   {-0.58f, 0.04f},
                   {-0.86f, 0.04f}}),
      Cut(Stroke(0.2f, {{0, -0.36f}, {0, -1}}))}},
    {Figure::Clock, {Dot(0.97f), Cut(Dot(0.73f)), Stroke(0.11f, {{0, 0.44f}, {0, 0}, {0.32f, -0.2f}})}},
    {Figure::Pencil,
     Turned({Area(0.08f, {{-0.2f, 0.44f}, {0.2f, 0.44f}, {0.2f, -0.66f}, {0, -1.08f}, {-0.2f, -0.66f}}),
             Block(0.12f, {-0.16f, 0.78f}, {0.16f, 0.92f})},
            45)},
    {Figure::Speaker,
     {Area(0.1f, {{-0.86f, 0.24f},
                  {-0.52f, 0.24f},
                  {-0.06f, 0.64f},
                  {-0.06f, -0.64f},
                  {-0.52f, -0.24f},
                  {-0.86f, -0.24f}}),
      Stroke(0.1f, Arc({0, 0}, 0.44f, 52, 128)), Stroke(0.1f, Arc({0, 0}, 0.84f, 48, 132))}},
    {Figure::Vibration,
     {Block(0.18f, {-0.3f, -0.7f}, {0.3f, 0.7f}), Cut(Block(0.04f, {-0.24f, -0.44f}, {0.24f, 0.58f})),
      Stroke(0.1f, {{-0.8f, -0.36f}, {-0.8f, 0.36f}}), Stroke(0.1f, {{0.8f, -0.36f}, {0.8f, 0.36f}})}},
    {Figure::Info, {Dot(0.24f, {0, 0.7f}), Stroke(0.2f, {{0, 0.1f}, {0, -0.75f}})}},
    {Figure::Exclamation, {Dot(0.24f, {0, -0.7f}), Stroke(0.21f, {{0, -0.08f}, {0, 0.75f}})}},
    {Figure::Question,
     {Dot(0.21f, {0, -0.75f}),
      Stroke(0.17f, Joined({Arc({0, 0.4f}, 0.4f, -80, 140), {{0.06f, -0.07f}, {0, -0.22f}}}))}},
    {Figure::Refresh,
     {Stroke(0.16f, Arc({0, 0}, 0.7f, 115, 405)), Area(0.09f, {{0.8f, 0.76f}, {0.8f, 0.2f}, {0.24f, 0.2f}})}},
    {Figure::Video,
     {Block(0.24f, {-0.75f, -0.46f}, {0.24f, 0.46f}),
      Area(0.08f, {{0.4f, 0}, {0.91f, 0.44f}, {0.91f, -0.44f}}),
      Cut(Area(0.07f, {{-0.44f, 0.28f}, {0.04f, 0}, {-0.44f, -0.28f}}))}},
    {Figure::Seal, {Area(0.12f, Rosette(12, {0.87f, 0.7f}))}},
    {Figure::RibbonLeft, RIBBON},
    {Figure::RibbonRight, Turned(RIBBON, 180)},
};

} // namespace

std::vector<FigurePart> PartsOf(Figure figure) {
    // A figure without an entry is an ordinary case, answered with an empty list.
    const auto found = FIGURES.find(figure);
    return found == FIGURES.end() ? Parts() : found->second;
}

} // namespace engine
