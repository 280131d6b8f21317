/*
 * Checks the rules for words, letters, rewards, letter levels and letter sizes by calling static
 * functions with fixed input, so that a seed stands in for chance and a repeated call has to agree
 * with the first. The mesh tests start from one square ring with a hole, which JoinHoles turns
 * into a single polygon and Build into a solid. InsideRing and AreaOf work out the expected
 * geometry on their own, without help from the mesh code.
 */
#include "engine/render/model/MeshBuilder.h"
#include "foundation/config/LiveOpsConfigs.h"
#include "liveops/word_hunt/WordHuntController.h"
#include "liveops/word_hunt/WordHuntLetterMesh.h"
#include "liveops/word_hunt/WordHuntLevelController.h"
#include "liveops/word_hunt/WordHuntWords.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

using namespace engine;

using WordHuntWordsTest = EngineTest;

TEST_F(WordHuntWordsTest, TheListHoldsWordsOfTheGamesWorldEachOfThreeToSevenDifferentCapitals) {
    const std::vector<std::string> words = WordHuntWords::Load();
    EXPECT_GE(words.size(), 20u);
    EXPECT_LE(words.size(), 30u);
    for (const std::string& word : words) {
        EXPECT_GE(word.size(), 3u) << word;
        EXPECT_LE(word.size(), 7u) << word;
        EXPECT_EQ(std::set<char>(word.begin(), word.end()).size(), word.size())
            << word << " repeats a letter";
    }
    EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), words.size()) << "a word comes twice";
}

// The accepted words keep their input order. "bus" fails for its lower case and "CAFÉ" for a
// character outside A to Z. POSTCARD has eight letters, one over the limit, while PIRATES with
// seven different ones just fits. HARBOUR also has seven, but its R comes twice.
TEST_F(WordHuntWordsTest, WordsThatCannotBeSpeltAreLeftOut) {
    EXPECT_EQ(WordHuntWords::Usable(
                  {"", "BUS", "bus", "CAFÉ", "TAXI", "GO", "POSTCARD", "TREE", "HARBOUR", "PIRATES"}),
              (std::vector<std::string>{"BUS", "TAXI", "PIRATES"}))
        << "too short, too long, a letter twice";
}

// The result follows the order of the word, not that of the letters found: "WT" takes both out of
// TOWER and leaves "OER". Finding one L of BALL would settle both, so they show up as a single L.
TEST(WordHuntControllerTest, TheRemainingLettersAreTheWordsDistinctOnesNotYetFound) {
    EXPECT_EQ(WordHuntController::RemainingLetters("TOWER", ""), "TOWER");
    EXPECT_EQ(WordHuntController::RemainingLetters("TOWER", "WT"), "OER");
    EXPECT_EQ(WordHuntController::RemainingLetters("BALL", "A"), "BL") << "a repeated letter is found once";
    EXPECT_EQ(WordHuntController::RemainingLetters("BUS", "SUB"), "");
}

TEST(WordHuntControllerTest, TheSeedFixesTheLetterAndEachSeedFindsSomeLetter) {
    std::set<char> chosen;
    // Forty seeds over four letters give each letter ample chance to turn up, so a missing one
    // points to a biased choice.
    for (int seed = 0; seed < 40; ++seed) {
        const char letter = WordHuntController::ChooseLetter("CRAB", seed);
        EXPECT_EQ(letter, WordHuntController::ChooseLetter("CRAB", seed));
        chosen.insert(letter);
    }
    EXPECT_EQ(chosen, (std::set<char>{'A', 'B', 'C', 'R'})) << "every letter comes first for some seed";
    EXPECT_EQ(WordHuntController::ChooseLetter("", 3), WordHuntController::NO_LETTER);
}

TEST(WordHuntControllerTest, TheRewardIsRoundedToTheNearestStepWithHalvesToEven) {
    struct Case {
        int draw, rounding, coins;
    };
    // The draw is divided by the step, rounded and multiplied back: 62 / 25 = 2.48 gives 2 steps,
    // or 50, and 63 / 25 = 2.52 gives 3, or 75. The halves show the tie rule: 5 / 2 = 2.5 goes
    // down to 2 steps and 7 / 2 = 3.5 up to 4. A step of zero or less leaves the draw as it is,
    // which also avoids a division by zero.
    for (const Case& c : {Case{50, 25, 50},
                          {62, 25, 50},
                          {63, 25, 75},
                          {199, 25, 200},
                          {5, 2, 4},
                          {7, 2, 8},
                          {137, 1, 137},
                          {137, 0, 137},
                          {137, -5, 137}}) {
        EXPECT_EQ(WordHuntController::RoundReward(c.draw, c.rounding), c.coins)
            << c.draw << " by " << c.rounding;
    }
}

TEST(WordHuntLevelControllerTest, LettersComeFromTheFirstGameInGamesThatAreMultiplesOfTheInterval) {
    const WordHuntConfig everyThird{.firstTimeAppearance = 3, .spawnLettersInLevelInterval = 3};
    std::vector<int> games;
    // Game 0 is a multiple of three too, but it comes before the first appearance and must be left
    // out.
    for (int game = 0; game <= 10; ++game) {
        if (WordHuntLevelController::IsLetterLevel(game, everyThird)) {
            games.push_back(game);
        }
    }
    EXPECT_EQ(games, (std::vector{3, 6, 9}));
    // Zero cannot be used as a divisor, and 6 % -2 is 0, so a bare remainder test would let the
    // negative interval through.
    for (int interval : {0, -2}) {
        const WordHuntConfig never{.firstTimeAppearance = 0, .spawnLettersInLevelInterval = interval};
        EXPECT_FALSE(WordHuntLevelController::IsLetterLevel(6, never)) << interval;
    }
}

TEST(WordHuntLevelControllerTest, EachSizeStepComesOnceInAnOrderThatTheSeedFixes) {
    std::set<std::array<float, 4>> orders;
    for (int seed = 0; seed < 12; ++seed) {
        std::array<float, 4> order = WordHuntLevelController::SizeOrder(seed);
        EXPECT_EQ(order, WordHuntLevelController::SizeOrder(seed));
        orders.insert(order);
        // Sorting undoes the shuffle, so equality proves that no step is lost or doubled. It
        // relies on LETTER_SIZE_PERCENTAGES being in ascending order.
        std::ranges::sort(order);
        EXPECT_EQ(order, WordHuntLevelController::LETTER_SIZE_PERCENTAGES);
    }
    EXPECT_GT(orders.size(), 3u) << "the order changes with the seed";
}

/// A square ring, the way a font draws an O: the outer contour one way round, the hole the other.
std::vector<std::vector<Vec2>> Ring() {
    return {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {{0.3f, 0.3f}, {0.7f, 0.3f}, {0.7f, 0.7f}, {0.3f, 0.7f}}};
}

/// The slab of the ring, centred as the mesh is, without its bevel.
bool InsideRing(Vec3 point) {
    const auto within = [](float value, float low, float high) { return value > low && value < high; };
    const bool inSquare = within(point.x, -0.5f, 0.5f) && within(point.z, -0.5f, 0.5f);
    // The hole runs from 0.3 to 0.7 in the glyph, which becomes -0.2 to 0.2 once the unit square
    // is centred. The glyph's y axis lies along z here.
    const bool inHole = within(point.x, -0.2f, 0.2f) && within(point.z, -0.2f, 0.2f);
    return within(point.y, 0, WordHuntLetterMesh::THICKNESS) && inSquare && !inHole;
}

float AreaOf(const std::vector<Vec2>& polygon) {
    // The shoelace sum gives twice the signed area. Taking the absolute value at the end makes the
    // result independent of the winding.
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return std::abs(twice) / 2;
}

TEST(WordHuntLetterMeshTest, AHoleIsJoinedToItsOutlineBySeamSoThatOnePolygonFillsTheRing) {
    const std::vector<std::vector<Vec2>> joined = WordHuntLetterMesh::JoinHoles(Ring());
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0].size(), 4u + 4u + 2u) << "both contours, and the seam's two ends again";
    // The seam is walked once each way and cancels out, while the hole's opposite winding
    // subtracts its 0.4 * 0.4 = 0.16 from the unit square.
    EXPECT_NEAR(AreaOf(joined[0]), 1 - 0.16f, 1e-4f);
}

TEST(WordHuntLetterMeshTest, TheLetterIsASolidFacingOutwardWithItsFaceUpAndItsHoleOpen) {
    const SharedModel model = WordHuntLetterMesh::Build(Ring(), Color::Hex(0x2FA8FF), "ring");
    ASSERT_TRUE(model);
    const Mesh& mesh = model->GetMesh(0);
    EXPECT_NEAR(mesh.bounds.Size().y, WordHuntLetterMesh::THICKNESS, 1e-4f);
    EXPECT_NEAR(mesh.bounds.Center().x, 0, 1e-4f) << "centred on its object";
    EXPECT_NEAR(mesh.bounds.Center().z, 0, 1e-4f);
    float faceArea = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        std::array<Vec3, 3> corners;
        for (std::size_t k = 0; k < 3; ++k) {
            corners[k] = mesh.vertices[mesh.indices[i + k]].position;
        }
        // Vertex normals are stored as integers scaled by 127, so dividing brings them back to
        // about unit length.
        const Vec3 normal = Vec3(mesh.vertices[mesh.indices[i + 2]].normal) / 127.0f;
        const Vec3 area = AreaVector(corners);
        ASSERT_GT(glm::dot(area, normal), 0) << "its corners run the way its normal looks";
        // The centroid is moved 0.005 against the normal. If the triangle faces outward, that
        // point lies within the solid; if it faces inward, the point lands outside the slab or in
        // the hole.
        const Vec3 behind = (corners[0] + corners[1] + corners[2]) / 3.0f - normal * 0.005f;
        EXPECT_TRUE(InsideRing(behind)) << "it looks away from the solid";
        if (normal.y > 0.99f) {
            faceArea += glm::length(area);
        }
    }
    const float inset = WordHuntLetterMesh::BEVEL;
    // The bevel narrows the flat face from both edges: the outer side shrinks by twice the inset,
    // and the 0.4 wide hole grows by the same amount.
    const float expected = (1 - 2 * inset) * (1 - 2 * inset) - (0.4f + 2 * inset) * (0.4f + 2 * inset);
    EXPECT_NEAR(faceArea, expected, 1e-3f) << "the face, inside its rim, with the hole left open";
}

TEST(WordHuntLetterMeshTest, NothingIsMadeOfAGlyphWithoutOutline) {
    EXPECT_FALSE(WordHuntLetterMesh::Build({}, WHITE, "space"));
    // Two points enclose no area, so this contour is as useless as having none, and Build returns
    // an empty model.
    EXPECT_FALSE(WordHuntLetterMesh::Build({{{0, 0}, {1, 1}}}, WHITE, "line"));
}

} // namespace
} // namespace game
