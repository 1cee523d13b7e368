/*
 * Checks how YAML templates become objects: inheritance with parameters and overrides, copies of a
 * live object, and the file and line given for a fault. The tests share one family of templates,
 * written into the content of a new engine each time.
 */
#include "tests/engine/scene/Probe.h"

namespace brumvex {
namespace {

// References are paths from the object that holds the component: "." is itself and ".." its
// parent, so "../../Spare" climbs from Jaw past Body to the root and down to Spare. With child
// left at Jaw, "Body/${child}" becomes "Body/Jaw".
constexpr auto kFamily = R"(
family:
  base:
    parameters: {value: 1, child: Jaw}
    layer: 9
    Probe: {value: $value, order: 3, other: "Body/${child}", objects: [., Spare]}
    children:
      Body: {children: {Jaw: {Probe: {objects: [.., ../../Spare]}}}}
      Spare: {Probe: {}}
      Horn: {}
  derived:
    extends: kit/base
    with: {value: 5}
    Probe: {order: 4, calls: [Jaw.Set(7), Spare.SetActive(false)]}
    children:
      Body/Jaw: {position: [0, 1, 0]}
      Spare: {Probe: remove, layer: 2}
      Horn: remove
)";

TEST(Templates, ExtendAndOverrideEachOther)
{
    TestEngine engine;
    engine.WriteContent("templates/kit.yaml", kFamily);
    Object& made = Instantiate(Template("kit/derived"), Vec3(5, 0, 0));
    const Probe& probe = *made.Get<Probe>();
    EXPECT_EQ(made.Name(), "derived");
    // The value 5 arrives through the parameter, replacing its default of 1; the order 4 overrides
    // the base's 3 directly.
    EXPECT_EQ(std::pair(probe.value, probe.order), std::pair(5.0f, 4));
    // The root stands at (5, 0, 0) and derived moves Jaw up by one.
    EXPECT_EQ(probe.other->Position(), Vec3(5, 1, 0));
    // Jaw names no layer and takes the root's 9, while Spare's own 2 wins.
    EXPECT_EQ(probe.other->Owner().Layer(), 9);
    EXPECT_EQ(made.FindChild("Spare")->Layer(), 2);
    EXPECT_FALSE(made.FindChild("Spare")->Get<Probe>() || made.FindChild("Horn"));
}

TEST(Templates, ACopysReferencesAndCallsStayWithinIt)
{
    TestEngine engine;
    engine.WriteContent("templates/kit.yaml", kFamily);
    Object& first = Instantiate(Template("kit/derived"));
    const Ref<Object> outside = Object::Create("outside");
    // Lies outside the copied tree, so the copy must keep this reference as it is and redirect the
    // others to its own objects.
    first.Get<Probe>()->objects.push_back(outside);
    Object& second = Instantiate(first);

    const Probe& probe = *second.Get<Probe>();
    EXPECT_EQ(probe.objects, (std::vector<Ref<Object>>{second, second.FindChild("Spare"), outside}));
    EXPECT_EQ(probe.other->objects, (std::vector{second.FindChild("Body"), second.FindChild("Spare")}));
    probe.calls.Invoke();
    EXPECT_EQ(probe.other->value, 7);
    EXPECT_FALSE(second.FindChild("Spare")->IsActive());
    // The call set 7 on the copy's Jaw alone.
    EXPECT_EQ(first.Get<Probe>()->other->value, 0);
}

TEST(Templates, EveryFaultNamesItsFileAndLine)
{
    struct Case {
        const char* secondLine;
        const char* says;
    };
    // The failing references differ in cause: no child is called Nobody, the root has no parent
    // for "..", and A exists but carries no Probe.
    for (auto [line, says] : {
             Case{"colour: red", "unknown key"},
             Case{"Prob: {}", "no component 'Prob'"},
             Case{"Probe: {other: Nobody}", "finds no object"},
             Case{"Probe: {other: ..}", "finds no object"},
             Case{"children: {A: {}, B: {Probe: {other: A}}}", "has no Probe"},
             Case{"Probe: {spawns: nowhere}", "no template"},
             Case{"Probe: {calls: Jump}", "a method 'Jump'"},
             Case{"Probe: {calls: Set}", "takes a value"},
             Case{"extends: nowhere", "no 'nowhere'"},
             Case{"children: {Again: {extends: bad}}", "cycle"},
             Case{"children: {Nobody/Jaw: {}}", "no child 'Nobody'"},
             Case{"children: {A: {extends: kit/base, with: {valu: 1}}}", "no parameter 'valu'"},
             Case{"layer: 32", "0 to 31"},
         }) {
        TestEngine engine;
        engine.WriteContent("templates/kit.yaml", kFamily);
        engine.WriteContent("templates/bad.yaml", std::string("tag: Bad\n") + line);
        EXPECT_THAT([] { Instantiate(Template("bad")); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr("templates/bad.yaml:2: "), testing::HasSubstr(says))))
            << line;
    }
}

} // namespace
} // namespace brumvex
