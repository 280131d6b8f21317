/*
 * Puts skins from the catalogue on holes and measures the result, and checks the catalogue against
 * the configuration and against faulty text. Wear makes a hole, builds the skin on it and sets its
 * size, while Span gives the nearest and farthest reach of a mesh. Tests of moving looks then run
 * time on and compare the parts.
 */
#include "engine/core/Assets.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/render/model/Models.h"
#include "foundation/localization/LocalizationManager.h"
#include "match/core/skins/Skin.h"
#include "support/LooksTest.h"

using namespace engine;
using namespace game;

namespace {

class SkinCatalogTest : public LooksTest {
protected:
    /// On a hole of that diameter.
    Skin& Wear(std::string_view id, float diameter = 2) {
        // The id must be in the catalogue, since the entry found is used unchecked. The hole is
        // widened in x and z only, so its height scale stays 1. The size runs from 0 to 1 between
        // diameters 2 and 40; a diameter of 21 gives 19 / 38 = 0.5.
        SceneObject& hole = World::Create("Hole");
        hole.SetLocalScale({diameter, 1, diameter});
        Skin& skin = FindSkin(catalog.skins, &SkinParameters::id, id)->skinTemplate.make(hole);
        skin.SetSize(InverseLerp(2, 40, diameter));
        return skin;
    }
};

/// How far the model comes to the middle of the opening and goes from it.
std::pair<float, float> Span(const Mesh& mesh) {
    const auto radius = [](const Mesh::Vertex& v) { return std::hypot(v.position.x, v.position.z); };
    // Height is left out of the radius. The mesh must have vertices, as minmax has no result for
    // an empty range.
    const auto [nearest, farthest] = std::ranges::minmax(mesh.vertices, {}, radius);
    return {radius(nearest), radius(farthest)};
}

} // namespace

TEST_F(SkinCatalogTest, EveryLookCanBeWornIsLightAndLeavesTheOpeningClear) {
    LocalizationManager::SetLanguage("Japanese");
    for (const SkinParameters& skin : catalog.skins) {
        SCOPED_TRACE(skin.id);
        const Mesh& mesh = Wear(skin.id).Object().GetInChildren<ModelRenderer>()->GetModel().GetMesh();
        EXPECT_LE(mesh.TriangleCount(), 900);
        // A model is scaled by a tenth of the diameter, so its units are those of a hole of
        // diameter 10 with the rim at 5. A look may therefore lean in over the rim, but no nearer
        // the middle than 3.7.
        EXPECT_GE(Span(mesh).first, 3.7f);
        EXPECT_LE(Span(mesh).second, 12.5f);
        // A name equal to its key would mean that no translation was found.
        EXPECT_NE(Tr(skin.holeName), skin.holeName);
        EXPECT_EQ(skin.isDefaultSkin, skin.skinIndex <= 12);
    }
    EXPECT_GE(std::ranges::count(catalog.characters, true, &SkinParameters::isAvailableForBots), 20);
}

TEST_F(SkinCatalogTest, HoldsWhateverTheConfigurationNames) {
    for (const CharacterV2Data& entry : config.starRoadConfig.Characters().value) {
        EXPECT_TRUE(FindSkin(catalog.characters, &SkinParameters::id, entry.characterId))
            << entry.characterId;
    }
    for (const int index : config.charactersUnlocking.Characters) {
        EXPECT_TRUE(FindSkin(catalog.characters, &SkinParameters::skinIndex, index)) << index;
    }
    for (const char* id : {"rudolph", "polarbear", "elf", "santa", "gingerbreadman"}) {
        const SkinParameters* skin = FindSkin(catalog.characters, &SkinParameters::id, id);
        // The pointer is tested first, so a missing skin fails with its id instead of being read.
        EXPECT_TRUE(skin && skin->eventName == SkinEvent::Christmas && !skin->isAvailableForBots) << id;
    }
}

TEST_F(SkinCatalogTest, RejectsMistakes) {
    // Among these are two characters sharing index 0 and a move for an ear that the character was
    // not given.
    for (const char* text : {"plain 1 red Red #ff0000", "character 0 a A #ffffff\ncharacter 0 b B #ffffff",
                             "character 0 a A #ffffff\n  wings", "character 0 a A #ffffff\n  ring 7 8",
                             "character 0 a A #ffffff\n  move ear swing y 10 0"}) {
        EXPECT_THROW(SkinCatalog::Read(Outline::Parse(text, "test.skins")), AssetError) << text;
    }
}

TEST_F(SkinCatalogTest, ASkinKeepsItsProportionsAsTheHoleGrows) {
    // Both ends of the size range and its middle.
    for (const float diameter : {2.0f, 21.0f, 40.0f}) {
        SceneObject& skin = Wear("ringoffire", diameter).Object();
        const Vec3 body = skin.GetInChildren<ModelRenderer>()->Object().WorldScale();
        const Vec3 sparks = skin.GetInChildren<ParticleEmitter>()->Object().WorldScale();
        EXPECT_NEAR(body.x, diameter / 10, 1e-4f);
        // The hole's own scale is uneven, 40 by 1 by 40 at the largest, so equal sides mean that
        // the skin has made up for it.
        EXPECT_NEAR(body.y, body.x, 1e-4f);
        EXPECT_NEAR(sparks.y, sparks.x, 1e-4f);
    }
}

TEST_F(SkinCatalogTest, PairedPartsMoveAsMirrorImages) {
    ModelRenderer& bat = *Wear("bat").Object().GetInChildren<ModelRenderer>();
    RunSeconds(0.1);
    const Vec3 right = bat.Part("wing")->Up();
    // Without this a wing that had not moved would pass, as zero mirrors itself.
    EXPECT_GT(std::abs(right.x), 0.1f);
    EXPECT_NEAR(bat.Part("wing2")->Up().x, -right.x, 1e-5f);
}

TEST_F(SkinCatalogTest, TheRainbowRunsAgainAfterBeingSwitchedOff) {
    SceneObject& skin = Wear("rainbow").Object();
    const std::vector<ModelRenderer*> models = skin.GetAllInChildren<ModelRenderer>();
    // Noted before the switching off: after four frames the second model should stand where the
    // third began, which shows that the motion has started again.
    const Vec3 nextPlace = models[2]->Object().LocalPosition();
    skin.SetActive(false);
    skin.SetActive(true);
    RunFrames(4);
    EXPECT_EQ(models[1]->Object().LocalPosition(), nextPlace);
}
