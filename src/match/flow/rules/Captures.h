#pragma once

namespace game {

class FallingObject;

/// What a swallowed object is worth, and who hears of it when the player swallowed it.
namespace Captures {

/// The object's points, with a bonus for the largest things.
int ValueOf(const FallingObject& fo);
/// The daily missions, and the achievements for cars, animals, police and landmarks.
void ReportToEveryMode(const FallingObject& fo);
/// The achievements for the score and for each type of object, which a battle royale leaves out.
void ReportToTimedModes(const FallingObject& fo, int playerPoints);

} // namespace Captures
} // namespace game
