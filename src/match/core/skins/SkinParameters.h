#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/paint/Sprite.h"

#include <functional>
#include <string>

namespace engine {
class SceneObject;
}

namespace game {

class Skin;

enum class SkinEvent { None, Halloween, Christmas, LunarNewYear, ValentinDay, Easter, Summer };

struct SkinTemplate {
    std::string name;
    /// Makes the skin on a new child of `parent`.
    std::function<Skin&(engine::SceneObject& parent)> make;
};

/// A look for a hole: its model and the colours that go with it.
struct SkinParameters {
    /// A rim of one colour.
    static SkinParameters Plain(engine::Color color);

    /// Derives the colours of the name, the ranking rows, the XP ring and the arrow.
    void FillColorsFromMainColor();

    int skinIndex = 0;
    /// As a character.
    std::string id;
    engine::Sprite skinIcon;
    SkinTemplate skinTemplate;
    /// In English: show it through Tr.
    std::string holeName;

    engine::Color mainColor;
    /// Added to the main colour to darken it.
    engine::Color offsetColor{-0.059f, -0.165f, -0.243f, 0};
    /// Of the name.
    engine::Color shadowColor;
    engine::Color rankingColor;
    engine::Color botRankingColor;
    engine::Color xpCircleColor;
    engine::Color triangleDirectionColor;
    /// Tints the icon in lists.
    engine::Color skinColor;

    float xpCircleScale = 1;
    int xpCircleLayer = 0;
    /// The model turns with the hole's heading.
    bool enableRotation = true;
    /// On the home's hole, which is seen from -z like any other.
    engine::Vec3 startRotation{0};
    /// From the hole's centre, in diameters.
    float triangleDirectionOffset = 0.82f;

    /// Not empty when a video can unlock it.
    std::string storeID;
    /// Owned from the start.
    bool isDefaultSkin = false;
    bool isAvailableForBots = true;

    // The classic home lists a skin only with the feature Achievements, never, or only once it is owned.
    bool isNewAchievementsFeature = false;
    bool isExtraSkin = false;
    SkinEvent eventName = SkinEvent::None;
};

} // namespace game
