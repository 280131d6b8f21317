/*
 * Checks what a camera gathers for drawing, without drawing it. Tests place copies of a small
 * mill, take a shot through the camera and look at its solids, shadows and see-through veils. A
 * shot reflects the scene at the moment it is taken, so each expectation takes a new one after a
 * change. Other tests cover the camera's conversions between world and screen and the signals for
 * becoming visible.
 */
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Opening.h"
#include "engine/render/Quality.h"
#include "engine/render/VisibilityCheck.h"
#include "engine/render/model/Models.h"
#include "engine/render/pass/Shot.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class SceneViewTest : public EngineTest {
protected:
    SceneViewTest() {
        // The sail is a part with its own pivot, yet a mill counts as one instance until a test
        // asks for that part; from then on the body and the sail are separate instances.
        Models::Define("model test_mill\n  box 2 red\n  part sail 0 2 0\n    box 1 blue y 2", "test");
        camera.Object().SetPosition({0, 16, -13});
        camera.Object().LookAt(Vec3(0));
    }

    static ModelRenderer& Place(Vec3 position, Material material = {}) {
        SceneObject& object = World::Create("Mill");
        object.SetPosition(position);
        return object.Add<ModelRenderer>("test_mill", material);
    }

    Camera& camera = World::Create("Camera").Add<Camera>();
};

// Flattens the groups in their order, so that tests can count instances however these were grouped
// by mesh.
std::vector<Instance> Instances(const MeshQueue& queue) {
    std::vector<Instance> all;
    for (const MeshQueue::Group& group : queue.Groups()) {
        all.insert(all.end(), group.instances.begin(), group.instances.end());
    }
    return all;
}

} // namespace

TEST_F(SceneViewTest, ARayThroughAPointsPixelMeetsThatPoint) {
    // The origin is in the middle of the screen, and z is its distance from the camera, the root
    // of 16 * 16 + 13 * 13. A point behind the camera gets a negative z.
    EXPECT_LT(glm::distance(camera.WorldToScreen(Vec3(0)), Vec3(270, 480, 20.6155f)), 1e-2f);
    EXPECT_LT(camera.WorldToViewport({0, 30, -30}).z, 0);
    const Vec3 point(3, 1, 5);
    for (const Lens& lens : {Lens{}, Lens{.shift = {0.1f, -0.05f}}, Lens{.orthographicSize = 12}}) {
        camera.lens = lens;
        const Vec2 pixel = camera.WorldToScreen(point);
        // The point lies off centre on both axes, so a mirrored or swapped axis cannot go
        // unnoticed.
        EXPECT_TRUE(pixel.x > 270 && pixel.y > 480);
        const Ray ray = camera.ScreenToRay(pixel);
        // The cross product vanishes exactly when the point lies on the line of the ray.
        EXPECT_LT(glm::length(glm::cross(point - ray.origin, ray.direction)), 1e-3f);
    }
}

TEST_F(SceneViewTest, ShowsWhatIsRunningInViewAndOnTheCamerasLayers) {
    // Each mill is left out for a different reason: out of view, disabled, on another layer, or
    // destroyed.
    ModelRenderer& mover = Place({500, 0, 0});
    Place(Vec3(0)).SetEnabled(false);
    Place(Vec3(0)).Object().SetLayer(Layer::Named("Unseen"));
    Place(Vec3(0)).Object().Destroy();
    camera.layers = Layer().Mask();
    RunFrames();
    EXPECT_TRUE(Instances(Shot::Through(camera).solids).empty());

    mover.Object().SetPosition({1, 0, 0});
    // No frame runs after the move, so the shot has to use the current position.
    EXPECT_EQ(Instances(Shot::Through(camera).solids).size(), 1u);
}

TEST_F(SceneViewTest, AShadowShowsWhileItsCasterIsOutOfView) {
    // The mill stands 40 units towards the sun from the origin, out of view, but its shadow falls
    // where the camera looks.
    Place(Vec3(0) - Atmosphere().sunDirection * 40.0f);
    EXPECT_TRUE(Instances(Shot::Through(camera).solids).empty());
    EXPECT_EQ(Instances(Shot::Through(camera).shadows).size(), 1u);
    Quality::SetLevel(0);
    EXPECT_TRUE(Instances(Shot::Through(camera).shadows).empty());
}

TEST_F(SceneViewTest, DistanceCoarsensAModelButATumblingOneKeepsItsUnderside) {
    ModelRenderer& mill = Place(camera.Object().ToWorld(FORWARD * 400.0f));
    const auto shownMesh = [&] { return Shot::Through(camera).solids.Groups().at(0).mesh; };
    EXPECT_EQ(shownMesh(), &mill.GetModel().GetMesh(Model::DETAIL_LEVELS - 1));
    mill.Object().SetRotation(FromEuler({120, 0, 0}));
    // Levels from the first open one on lack undersides, so a tipped mill gets the coarsest level
    // that is still closed, although its distance would allow a coarser one.
    EXPECT_EQ(shownMesh(), &mill.GetModel().GetMesh(Model::FIRST_OPEN_LEVEL - 1));
    mill.Object().SetLocalScale(20);
    // Twenty times larger at 400 units, it fills as much of the view as a plain mill at 20, which
    // calls for full detail.
    EXPECT_EQ(shownMesh(), &mill.GetModel().GetMesh(0));
}

TEST_F(SceneViewTest, OnlyWhatIsBelowAnOpeningDarkens) {
    World::Create("Opening").Add<Opening>(1.0f).Object().SetLocalScale(2);
    Place({0, -3, 0});
    Place({0, -3, 8});
    const std::vector<Instance> instances = Instances(Shot::Through(camera).solids);
    ASSERT_EQ(instances.size(), 2u);
    // The opening's size of 1 is doubled by its scale, hence the depth for 2. The second mill
    // stands 8 units aside and stays undarkened.
    EXPECT_FLOAT_EQ(instances[0].darkening, 1 / Opening::DarkDepth(2));
    EXPECT_EQ(instances[1].darkening, 0);
}

TEST_F(SceneViewTest, SeeThroughThingsGoByOrderAndThenFarthestFirst) {
    const Color faint = WHITE.WithAlpha(0.5f);
    Place({0, 0, 9}, {.color = faint, .order = 1});
    Place({0, 0, 0}, {.color = faint});
    Place({0, 0, 5}, {.color = faint});
    std::vector<float> places;
    for (const Shot::Veil& veil : Shot::Through(camera).veils) {
        places.push_back(veil.instance.pose[3].z);
    }
    // The camera is at z -13, so 5 is farther than 0 and comes first. The mill at 9 is the
    // farthest of all but has the higher order, so it goes last.
    EXPECT_EQ(places, (std::vector<float>{5, 0, 9}));
}

TEST_F(SceneViewTest, ACloneFollowsItsOwnParts) {
    ModelRenderer& original = Place(Vec3(0));
    EXPECT_EQ(original.Part("wheel"), nullptr);
    original.Part("sail")->SetLocalPosition({0, 3, 0});
    SceneObject& clone = original.Object().Clone(World::MainScene().Root());
    // With the original off, every instance below belongs to the clone: its body first, then its
    // sail at the clone's x of 1 and the copied height of 3.
    original.Object().SetActive(false);
    clone.SetPosition({1, 0, 0});
    EXPECT_EQ(clone.ChildCount(), 1);
    EXPECT_EQ(Instances(Shot::Through(camera).solids).at(1).pose[3], Vec4(1, 3, 0, 1));

    clone.FindChild("sail")->SetActive(false);
    EXPECT_EQ(Instances(Shot::Through(camera).solids).size(), 1u);
}

TEST_F(SceneViewTest, VisibilityIsToldOncePerChangeEvenIfAListenerSwitchesOthersOff) {
    VisibilityCheck& first = Place(Vec3(0)).Object().Add<VisibilityCheck>();
    VisibilityCheck& second = Place(Vec3(0)).Object().Add<VisibilityCheck>();
    std::string heard;
    first.onVisible.Connect(this, [&] {
        heard += '+';
        // The second mill is switched off while visibility is being told, before its own turn, so
        // its '!' must not be heard. Running two frames each time shows that an unchanged state is
        // not told again.
        second.Object().SetActive(false);
    });
    first.onInvisible.Connect(this, [&] { heard += '-'; });
    second.onVisible.Connect(this, [&] { heard += '!'; });
    RunFrames(2);
    first.Object().SetPosition({500, 0, 0});
    RunFrames(2);
    EXPECT_EQ(heard, "+-");
}
