/*
 * Exercises reflection by text names: member lookup, dotted paths, calls, writes, conversions and
 * the search for objects in the scene. Gauge describes its own members, ClassOf and RefTo turn the
 * class and its instances into what Reflection takes, and results come back as a Value, which is
 * empty on failure or when there is no result. The fixture links outer to inside, so a path
 * through inner reaches a second object, and it sorts log lines into warnings and the rest.
 * Gauge's static members outlive a test, so the fixture's constructor resets them.
 */
#include "devtools/reflection/Reflection.h"

#include "devtools/reflection/ClassRegistry.h"
#include "devtools/reflection/Members.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "foundation/config/Configs.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "match/core/hole/Hole.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace game;

namespace game {
// GoogleTest finds this through the argument's namespace, so it must stay in the namespace of
// Value. It makes a failed comparison print the kind and the text.
void PrintTo(const Value& value, std::ostream* out) {
    *out << "Value(" << static_cast<int>(value.Kind()) << ", \"" << ToText(value) << "\")";
}
} // namespace game

namespace {

/// A class with one of each kind of member, counting its calls.
struct Gauge {
    int level = 3;
    std::vector<int> steps{9};
    Gauge* inner = nullptr;
    // Raised by SizeMethod and Scaled, so a test can tell a rejected call from one that ran.
    int calls = 0;
    int lastFactor = 0;
    float reading = 0.5f;
    static inline int total = 40;
    static inline std::vector<int> marks{1};

    /// A method and a field of one name; the field comes first.
    int Size = 8;
    int SizeMethod(int add) { return ++calls, Size + add; }

    // Returns the same object, so that a path can go on after the call, as in
    // inner.Scaled(2).Value.
    Gauge* Scaled(int factor) {
        ++calls;
        lastFactor = factor;
        return this;
    }
    int Tenfold() const { return level * 10; }
    // Weighs b by 100 so that swapped or shifted arguments show: Add(5, 7) is 705, but Add(7, 5)
    // is 507.
    static int Add(int a, int b) { return a + 100 * b; }

    // The order here counts: a lookup takes the first member of a name, and LogObject lists the
    // members in this order.
    template <class Members>
    static void DescribeMembers(Members& members) {
        members.Field("level", &Gauge::level);
        members.Field("steps", &Gauge::steps);
        members.Field("inner", &Gauge::inner);
        members.Field("reading", &Gauge::reading);
        members.Field("total", &total);
        members.Field("marks", &marks);
        members.Field("Size", &Gauge::Size);
        // Shares its name with the field above; swapping the two lines would make Size resolve to
        // the method.
        members.Method("Size", &Gauge::SizeMethod);
        members.Method("Scaled", &Gauge::Scaled);
        members.Property("Value", &Gauge::Tenfold);
        // The 7 is the default of the last parameter, b.
        members.Method("Add", &Gauge::Add, {game::Value(7)});
    }
};

/// The tools' log lines, with reflection's own turned on.
class ReflectionTest : public EngineTest {
protected:
    ReflectionTest() {
        // Set anew for each test, since two of them switch this shared flag off.
        Reflection::LogEnabled = true;
        engine::Log::Written.Connect(this, [&](engine::LogLevel level, std::string_view line) {
            (level == engine::LogLevel::Warning ? warnings : lines).emplace_back(line);
        });
        // The levels differ, 3 outside and 5 inside, so a result tells which object a path ended
        // on: Value is 30 on outer and 50 on inside.
        outer.inner = &inside;
        inside.level = 5;
        Gauge::total = 40;
        Gauge::marks = {1};
    }

    Gauge outer;
    Gauge inside;
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
};

TEST_F(ReflectionTest, FirstMemberOfANameStaysTheOneFound) {
    const MemberInfo* first = Reflection::GetMemberInfo(&ClassOf<Gauge>(), "Size");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->kind, MemberKind::Field);
    // Asking twice gives the same address, not an equal copy.
    EXPECT_EQ(Reflection::GetMemberInfo(&ClassOf<Gauge>(), "Size"), first);
    // The call form of the name still finds the field, which cannot be called: the object stays.
    EXPECT_EQ(Reflection::GetValueFromPath(RefTo(outer), "Size(2)"), Value(RefTo(outer)));
    EXPECT_EQ(outer.calls, 0);
    EXPECT_EQ(Reflection::GetMemberInfo(&ClassOf<Gauge>(), "missing"), nullptr);
    EXPECT_EQ(Reflection::GetMemberInfo(nullptr, "Size"), nullptr);
}

TEST_F(ReflectionTest, PathReadsCallsAndReadsAgain) {
    // Spaces round the path are dropped. The first segment leads to inside, Scaled(2) returns it
    // again, and Value reads 5 * 10 = 50.
    EXPECT_EQ(Reflection::GetValueFromPath(RefTo(outer), " inner.Scaled(2).Value "), Value(50));
    EXPECT_EQ(inside.lastFactor, 2);
    // A missing argument takes none, which no int accepts, so the call fails and so does the path.
    EXPECT_EQ(Reflection::GetValueFromPath(RefTo(outer), "inner.Scaled().Value"), Value());
    EXPECT_EQ(Reflection::GetValueFromPath(RefTo(outer), "inner.Scaled(x).Value"), Value());
    // Still 1 from the first path: both failed calls were turned down before the method ran.
    EXPECT_EQ(inside.calls, 1);
}

TEST_F(ReflectionTest, PathPassesOverWhatItCannotUse) {
    // A segment naming nothing leaves the current object for the next one.
    EXPECT_EQ(Reflection::GetValueFromPath(RefTo(outer), "nothing.level"), Value(3));
    // The unknown segment comes after inner, so level is read from inside, 5, and not from outer,
    // 3.
    EXPECT_EQ(Reflection::GetValueFromPath(RefTo(outer), "inner.nothing.level"), Value(5));
    // The dot of 1.5 splits the call in two halves that name nothing.
    EXPECT_EQ(Reflection::GetValueFromPath(RefTo(outer), "Scaled(1.5)"), Value(RefTo(outer)));
    EXPECT_EQ(outer.calls, 0);
    // A value that is not an object has no members.
    EXPECT_EQ(Reflection::GetValueFromPath(RefTo(outer), "level.Value"), Value(3));
}

TEST_F(ReflectionTest, StaticCallSkipsNoneAndTakesDefaults) {
    // An empty argument is dropped, not passed on: the 5 moves up to a, and b takes its default,
    // so 5 + 100 * 7 = 705. The log still shows the arguments in the places where they were given.
    EXPECT_EQ(Reflection::CallStaticClassMethod(ClassOf<Gauge>(), "Add", Value(), Value(5)), Value(705));
    EXPECT_EQ(lines.back(), "[Reflection.CallStaticClassMethod] classType: {anonymous}::Gauge, "
                            "methodName: Add, arg0: , arg1: 5, arg2: , arg3: , arg4: , returnValue: 705");
    // Text and doubles are converted to the int parameters: 2 + 100 * 3 = 302.
    EXPECT_EQ(Reflection::CallStaticClassMethod(ClassOf<Gauge>(), "Add", Value("2"), Value(3.0)), Value(302));
    // Too many arguments, or an instance method without an instance.
    EXPECT_EQ(Reflection::CallStaticClassMethod(ClassOf<Gauge>(), "Add", 1, 2, 3), Value());
    EXPECT_EQ(Reflection::CallStaticClassMethod(ClassOf<Gauge>(), "Scaled", 1), Value());
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(ReflectionTest, StaticFieldsReadAndWrite) {
    EXPECT_EQ(Reflection::GetStaticClassMember(ClassOf<Gauge>(), "total"), Value(40));
    EXPECT_EQ(lines.back(), "[Reflection.GetStaticClassMember] classType: {anonymous}::Gauge, "
                            "memberName: total, memberValue: 40");
    EXPECT_TRUE(Reflection::SetStaticClassMember(ClassOf<Gauge>(), "total", Value("41")));
    EXPECT_EQ(Gauge::total, 41);
    // This field belongs to an instance, so the static setter refuses it.
    EXPECT_FALSE(Reflection::SetStaticClassMember(ClassOf<Gauge>(), "level", 1));
}

TEST_F(ReflectionTest, IntArrayTakesTextBetweenCommas) {
    EXPECT_TRUE(Reflection::SetInstanceMember(RefTo(outer), "steps", Value("1,2,3")));
    EXPECT_EQ(outer.steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(lines.back(), "[Reflection.SetInstanceMember] instanceType: {anonymous}::Gauge, "
                            "memberName: steps, memberValue: 1,2,3");
    // An empty piece is kept, and no int reads it.
    EXPECT_FALSE(Reflection::SetInstanceMember(RefTo(outer), "steps", Value("1,,3")));
    // A failed write leaves the earlier list whole; the readable pieces 1 and 3 are not stored in
    // part.
    EXPECT_EQ(outer.steps, (std::vector<int>{1, 2, 3}));
    // Only an instance's member splits text; a static one takes an array.
    EXPECT_FALSE(Reflection::SetStaticClassMember(ClassOf<Gauge>(), "marks", Value("4,5")));
    // Elements are converted one by one, so a number and a text can stand in the same array.
    EXPECT_TRUE(
        Reflection::SetStaticClassMember(ClassOf<Gauge>(), "marks", Value(Value::Array{4, Value("5")})));
    EXPECT_EQ(Gauge::marks, (std::vector<int>{4, 5}));
}

TEST_F(ReflectionTest, UnknownNameWarnsAndChangesNothing) {
    // The misspelt names are near misses of level and total, so names have to match exactly.
    EXPECT_FALSE(Reflection::SetInstanceMember(RefTo(outer), "levle", 9));
    EXPECT_FALSE(Reflection::SetStaticClassMember(ClassOf<Gauge>(), "totl", 9));
    EXPECT_FALSE(Reflection::SetStaticClassMember("game::NoSuchClass", "total", 9));
    EXPECT_EQ(Reflection::GetStaticClassMember("game::NoSuchClass", "total"), Value());
    EXPECT_EQ(outer.level, 3);
    EXPECT_EQ(Gauge::total, 40);
    // Each failure adds one warning, in call order, with the class name as it was asked for. A
    // failed read has no memberValue to report.
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "[Reflection.SetInstanceMember] failed, instanceType: {anonymous}::Gauge, "
                            "memberName: levle, memberValue: 9",
                            "[Reflection.SetStaticClassMember] failed, classType: {anonymous}::Gauge, "
                            "memberName: totl, memberValue: 9",
                            "[Reflection.SetStaticClassMember] failed, classType: game::NoSuchClass, "
                            "memberName: total, memberValue: 9",
                            "[Reflection.GetStaticClassMember] failed, classType: game::NoSuchClass, "
                            "memberName: total"}));
    // A method is not set, and says nothing.
    EXPECT_FALSE(Reflection::SetInstanceMember(RefTo(outer), "Scaled", 9));
    EXPECT_EQ(warnings.size(), 4u);
    // Without LogEnabled, not even the warning.
    Reflection::LogEnabled = false;
    EXPECT_FALSE(Reflection::SetInstanceMember(RefTo(outer), "levle", 9));
    EXPECT_EQ(warnings.size(), 4u);
}

TEST_F(ReflectionTest, ConvertsBetweenTextNumbersAndBooleans) {
    struct Case {
        Value from;
        const TypeInfo& to;
        // Nullopt means that the conversion is refused, which is not the same as an empty Value.
        std::optional<Value> expected;
    };
    // Text must be a whole number to become an int, though spaces round it are allowed, so 1.5 is
    // refused. A number is rounded instead, halves to the even side: 2.5 gives 2 and 3.5 gives 4.
    // What exceeds the type's range is refused: 3e10 fails for int but fits 64 bits. For bool the
    // word True is read, but the text 1 is not. Arrays convert element by element, while ConvertTo
    // does not split text at commas.
    const Case cases[] = {
        {Value("12"), TypeOf<int>(), Value(12)},
        {Value(" -4 "), TypeOf<int>(), Value(-4)},
        {Value("1.5"), TypeOf<int>(), std::nullopt},
        {Value(2.5f), TypeOf<int>(), Value(2)},
        {Value(3.5), TypeOf<int>(), Value(4)},
        {Value(3e10), TypeOf<int>(), std::nullopt},
        {Value(3e10), TypeOf<std::int64_t>(), Value(std::int64_t{30000000000})},
        {Value("1.5"), TypeOf<float>(), Value(1.5f)},
        {Value("x"), TypeOf<float>(), std::nullopt},
        {Value(true), TypeOf<float>(), Value(1.0f)},
        {Value("True"), TypeOf<bool>(), Value(true)},
        {Value("1"), TypeOf<bool>(), std::nullopt},
        {Value(0), TypeOf<bool>(), Value(false)},
        {Value(7), TypeOf<std::string>(), Value("7")},
        {Value(false), TypeOf<std::string>(), Value("false")},
        {Value(), TypeOf<int>(), std::nullopt},
        {Value(RefTo(*this)), TypeOf<int>(), std::nullopt},
        {Value(Value::Array{1, 2}), TypeOf<std::vector<float>>(), Value(Value::Array{1.0f, 2.0f})},
        {Value("1,2"), TypeOf<std::vector<int>>(), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConvertTo(c.from, c.to), c.expected) << ToText(c.from) << " to " << c.to.Name();
    }
}

TEST_F(ReflectionTest, ConfigurationItemsAreReachedThroughTheirRecords) {
    ConfigItems items;
    EXPECT_EQ(Reflection::GetValueFromPath(RefTo(items), "storeConfig.FreeGems"), Value(3));
    // The path yields a reference to the record, not a copy, so the write lands in items itself.
    EXPECT_TRUE(Reflection::SetInstanceMember(Reflection::GetValueFromPath(RefTo(items), "storeConfig"),
                                              "FreeGems", Value("12")));
    EXPECT_EQ(items.storeConfig.FreeGems, 12);
    // With the loader gone, its Instance is none, and so is all that follows.
    EXPECT_EQ(Reflection::GetValueFromPath(Reflection::GetStaticClassMember("game::ABTestLoader", "Instance"),
                                           "storeConfig.FreeGems"),
              Value());
}

TEST_F(ReflectionTest, RegisteredServicesByName) {
    // The library may follow the class name after a comma, or be given apart, as in the read
    // below.
    EXPECT_TRUE(
        Reflection::SetStaticClassMember("game::CurrencyV2Controller, foundation", "Coins", Value("250")));
    EXPECT_EQ(CurrencyV2Controller::Coins(), 250);
    EXPECT_EQ(Reflection::GetLibraryStaticClassMember("foundation", "game::CurrencyV2Controller", "Coins"),
              Value(250));
    // The count is read first and compared by its rise, so the test does not depend on what was
    // there before.
    const int games = ServiceLocator::GetGameCount();
    // The class is found without its namespace too. The method returns nothing, so the empty Value
    // is no failure here.
    EXPECT_EQ(Reflection::CallStaticClassMethod("ServiceLocator", "IncreaseGameCount"), Value());
    EXPECT_EQ(Reflection::GetStaticClassMember("game::ServiceLocator", "GameCount"), Value(games + 1));
    // The game count has no setter.
    EXPECT_FALSE(Reflection::SetStaticClassMember("game::ServiceLocator", "GameCount", 0));
    // The library has to match: the class is registered, but not under match/core.
    EXPECT_EQ(ClassRegistry::Find("game::ServiceLocator, match/core"), nullptr);
}

TEST_F(ReflectionTest, ComponentsByObjectNameAndTag) {
    engine::SceneObject& player = engine::World::Create("player");
    engine::SceneObject& rim = player.CreateChild("rim");
    // The name belongs to the parent and the component to its child, so the search by name has to
    // reach into children, while the tag leads to the child itself.
    rim.SetTag("Player");
    Hole& hole = rim.Add<Hole>();
    EXPECT_TRUE(Reflection::SetObjectComponentMemberWithName("player", "Hole", "Points", Value("30")));
    EXPECT_EQ(hole.Points(), 30);
    EXPECT_EQ(lines.back(),
              "[Reflection.SetObjectComponentMember] objectName: player, componentClassName: Hole, "
              "memberName: Points, memberValue: 30");
    EXPECT_EQ(Reflection::GetObjectComponentMemberWithTag("Player", "game::Hole", "Points"), Value(30));
    // SetLevel returns nothing, so it is the next check, not the empty Value, that proves the call
    // got through.
    EXPECT_EQ(Reflection::CallObjectComponentMethodWithName("player", "Hole", "SetLevel", 4), Value());
    EXPECT_EQ(hole.Level(), 4);

    // No object: nothing at all. No component, or no member: a warning.
    EXPECT_FALSE(Reflection::SetObjectComponentMemberWithName("nobody", "Hole", "Points", 1));
    EXPECT_EQ(warnings.size(), 0u);
    // A known class, but no component of this object, which is why it warns where the unknown
    // object stayed silent.
    EXPECT_FALSE(Reflection::SetObjectComponentMemberWithName("player", "ServiceLocator", "Points", 1));
    EXPECT_EQ(Reflection::CallObjectComponentMethodWithName("player", "Hole", "Fly"), Value());
    EXPECT_EQ(warnings.back(), "[Reflection.CallObjectComponentMethod] failed, componentClassName: Hole, "
                               "methodName: Fly, arg0: , arg1: , arg2: , arg3: , arg4: ");
    EXPECT_EQ(hole.Points(), 30);
}

TEST_F(ReflectionTest, LogObjectListsFieldsAndProperties) {
    // LogObject writes its list even with the flag off. Methods are left out, while the property
    // is worked out on the spot: 5 * 10 = 50.
    Reflection::LogEnabled = false;
    Reflection::LogObject(RefTo(inside));
    EXPECT_EQ(lines, (std::vector<std::string>{"level:5", "steps:[9]", "inner:null", "reading:0.5",
                                               "total:40", "marks:[1]", "Size:8", "Value:50"}));
}

} // namespace
