/*
 * Plays small scenes frame by frame and compares the order of component callbacks with an expected
 * string. Each Probe appends its callbacks to a diary shared by the whole test, and its hooks let
 * a test act from inside a callback, for instance to destroy an object during its update. Reading
 * the diary also empties it, so a comparison covers only what happened since the last read. The
 * later tests check poses, cloning, searches and statics directly.
 */
#include "engine/core/Static.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Writes each callback to a shared diary, and runs the hook given for it.
class Probe : public Component {
public:
    using Hooks = std::map<std::string, std::function<void(Probe&)>>;

    Probe(std::string& diary, Hooks hooks = {}, int startOrder = 0)
        : _diary(diary), _hooks(std::move(hooks)), _startOrder(startOrder) {}

private:
    // The event is written before its hook runs, so whatever the hook sets off comes later in the
    // diary: "a.create" precedes the "c.create" that it causes.
    void Note(const std::string& event) {
        _diary += Object().Name() + '.' + event + ' ';
        // Looking up a missing event with [] would insert an empty function, and calling that
        // throws.
        if (_hooks.contains(event)) {
            _hooks[event](*this);
        }
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }
    int StartOrder() const override { return _startOrder; }

    // Held by reference, so the string must outlive the probe.
    std::string& _diary;
    Hooks _hooks;
    int _startOrder;
};

/// The diary has to outlive the application, which writes to it while quitting.
struct Diary {
    std::string diary;
    std::string Read() { return std::exchange(diary, {}); }
};

// Bases are destroyed in reverse order, so with Diary first the string is still there while
// EngineTest is torn down.
class SceneTest : protected Diary, public EngineTest {
protected:
    void RegisterProbeScene(const std::string& name) {
        // The name is captured by value because the scene is built at a later load, when the
        // caller's string may be gone. The object takes the scene's name, so diary entries show
        // which scene they came from.
        SceneManager::Register({name, [this, name](Scene& scene) { scene.Create(name).Add<Probe>(diary); }});
    }
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-4f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST_F(SceneTest, EveryoneIsCreatedBeforeAnyoneStartsAndStartOrderIsKept) {
    // Adds a child while its parent is still being created. The child is then created and enabled
    // before the parent's own enable.
    const auto addLate = [this](Probe& probe) { probe.Object().AddChild<Probe>("c", diary); };
    SceneManager::Register({"Scene", [&](Scene& scene) {
                                scene.Create("a").Add<Probe>(diary, Probe::Hooks{{"create", addLate}});
                                scene.Create("b").Add<Probe>(diary, Probe::Hooks{}, -1);
                                SceneObject& off = scene.Create("off");
                                off.Add<Probe>(diary);
                                // Switched off before the load is over, so this probe leaves no
                                // entry at all, not even "create".
                                off.SetActive(false);
                            }});
    SceneManager::Load(0);
    RunFrames();
    // Order -1 puts b first. The other two share order 0 and follow the order in which they were
    // enabled, c before a.
    EXPECT_EQ(Read(), "a.create c.create c.enable a.enable b.create b.enable b.start c.start a.start "
                      "b.update c.update a.update b.late c.late a.late ");
}

TEST_F(SceneTest, AComponentMayDeactivateItselfWhileBeingEnabled) {
    SceneObject& object = World::Create("a");
    object.Add<Probe>(diary, Probe::Hooks{{"enable", [](Probe& probe) { probe.Object().SetActive(false); }}});
    RunFrames(2);
    EXPECT_EQ(Read(), "a.create a.enable a.disable ");
}

TEST_F(SceneTest, SwitchingOffAndOnWithinAFrameDoesNotDoubleTheUpdates) {
    SceneObject& object = World::Create("a");
    object.Add<Probe>(diary);
    RunFrames();
    object.SetActive(false);
    object.SetActive(true);
    // Drops the entries made so far, including those of the switch itself. What remains to be seen
    // is one update, one late update and no second start.
    Read();
    RunFrames();
    EXPECT_EQ(Read(), "a.update a.late ");
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    Ref<SceneObject> parent = World::Create("a");
    parent->Add<Probe>(diary, Probe::Hooks{{"update", [](Probe& probe) { probe.Object().Destroy(); }}});
    const Ref<Probe> child = parent->AddChild<Probe>("b", diary);
    // The probe, its object and, from the hook, the parent are each asked to go. Both probes still
    // finish the frame, and each gets a single disable and destroy, the child's ahead of the
    // parent's.
    child->Destroy();
    child->Object().Destroy();
    Read();
    RunFrames();
    EXPECT_EQ(Read(),
              "a.start b.start a.update b.update a.late b.late b.disable a.disable b.destroy a.destroy ");
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, ASingleLoadSparesOnlyWhatIsKeptAndQuittingTakesThatToo) {
    RegisterProbeScene("one");
    RegisterProbeScene("two");
    RegisterProbeScene("extra");
    SceneManager::Load("one");
    SceneManager::Load("extra", LoadMode::Additive);
    RunFrames();
    World::FindByName("extra")->KeepAcrossScenes();
    SceneManager::Load("two");
    // The load has only been requested at this point, so "one" is still there and its end falls in
    // the next frame.
    Read();
    RunFrames();
    // Only the beginning is compared, because updates follow.
    EXPECT_TRUE(Read().starts_with("one.disable one.destroy two.create two.enable two.start "));

    Restart();
    // Both probes hear of the quit before either is disabled.
    EXPECT_EQ(Read(), "extra.quit two.quit two.disable two.destroy extra.disable extra.destroy ");
}

TEST_F(SceneTest, HeldLoadsWaitUntilReleasedOrDiscarded) {
    RegisterProbeScene("one");
    RegisterProbeScene("two");
    const auto one = SceneManager::LoadAsync("one");
    const auto two = SceneManager::LoadAsync("two", LoadMode::Additive);
    one->Hold();
    two->Hold();
    RunFrames(5);
    // Five frames bring the held load to READY and no further: no object of the scene has been
    // created.
    EXPECT_EQ(one->Progress(), SceneLoad::READY);
    EXPECT_EQ(Read(), "");

    one->Release();
    two->Discard();
    // Releasing a load that was already discarded must not bring its scene in.
    two->Release();
    RunFrames();
    EXPECT_TRUE(one->IsDone());
    EXPECT_EQ(World::MainScene().Name(), "one");
    EXPECT_FALSE(World::FindByName("two"));

    SceneManager::Load("nowhere");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndSurvivesAScaleOfZero) {
    SceneObject& parent = World::Create("parent");
    parent.SetPose({10, 0, 0}, FromYaw(90));
    parent.SetLocalScale(2);
    SceneObject& child = World::Create("child");
    child.SetPosition({12, 1, 0});

    child.SetParent(&parent);
    // The child is (2, 1, 0) away from the parent. Halved for the scale of 2 that is (1, 0.5, 0),
    // and undoing the yaw of 90 turns the x part into z, which gives (0, 0.5, 1).
    ExpectNear(child.LocalPosition(), {0, 0.5f, 1});
    ExpectNear(child.Forward(), FORWARD);
    ExpectNear(child.WorldScale(), Vec3(1));

    parent.SetLocalScale({0, 1, 0});
    child.SetPosition({3, 4, 5});
    // A scale of zero cannot be undone by dividing. On x and z the child therefore stays at the
    // parent's 10 and 0, while y, with scale 1, still reaches 4.
    ExpectNear(child.Position(), {10, 4, 0});
}

TEST_F(SceneTest, AnObjectCanBeClonedIntoItselfAndBehaviourStaysBehind) {
    SceneObject& original = World::Create("a");
    original.AddChild<Probe>("b", diary).Object().SetLocalPosition({1, 2, 3});

    SceneObject& clone = original.Clone(original);
    // The clone becomes a child of the object being copied, yet must not contain itself: it holds
    // just its own "b".
    EXPECT_EQ(clone.ChildCount(), 1);
    ExpectNear(original.FindChild("a/b")->LocalPosition(), {1, 2, 3});
    EXPECT_FALSE(clone.GetInChildren<Probe>());
}

TEST_F(SceneTest, FindsByNameTagAndTypeOnlyAmongWhatIsSwitchedOn) {
    struct Marker : Component {};
    SceneObject& kept = World::PersistentScene().Create("kept");
    SceneObject& parent = World::Create("parent");
    SceneObject& child = parent.CreateChild("child");
    SceneObject& off = World::Create("off");
    for (SceneObject* object : {&kept, &parent, &child, &off}) {
        object->SetTag("Prize");
        object->Add<Marker>();
    }
    off.SetActive(false);

    // The persistent scene's object comes first, which also decides what FindByTag returns below.
    EXPECT_EQ(World::FindAllByTag("Prize"), (std::vector<SceneObject*>{&kept, &parent, &child}));
    EXPECT_EQ(World::FindByTag("Prize"), &kept);
    EXPECT_EQ(World::FindByName("child"), &child);
    EXPECT_EQ(World::FindByName("off"), nullptr);
    EXPECT_EQ(World::FindAll<Marker>().size(), 3u);
    EXPECT_EQ(World::FindAll<Marker>(Search::All).size(), 4u);

    kept.Destroy();
    RunFrames(1);
    EXPECT_EQ(World::Find<Marker>(), parent.Get<Marker>());
    EXPECT_EQ(World::FindByTag("Nothing"), nullptr);
}

// The variable lives as long as the process, so the 7 would last if the restart did not reset it.
TEST_F(SceneTest, StaticsStartAfreshAtTheNextBoot) {
    static Static<int> counter;
    counter = 7;
    Restart();
    EXPECT_EQ(*counter, 0);
}

} // namespace
} // namespace engine
