/*
 * Feeds scene text to the loader and checks the nodes, fields, bindings and errors that come out.
 * Two components registered here give the text something to fill in, call and reject, and two
 * prefabs added before each test provide parameters and a file that includes itself. The last test
 * loads a scene and resources in the background and runs frames until both have arrived.
 */
#include <gmock/gmock.h>

#include "engine/content/library.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

class Gadget : public Component {
 public:
  Ref<Node> target;
  Refs<Node> targets;
  Ref<Gadget> twin;
  int count = 0;
  std::string word;
  Color tint;
  Ease ease = Ease::Linear;
  Sprite sprite;
  Event done;

  // Scene text can reach only what is listed here: another field name, or an operation such as
  // subtract, is reported as a mistake.
  void describe(Fields& fields) override {
    FIELDS(target, targets, twin, count, word, tint, ease, sprite, done);
    OPERATIONS(add);
  }
  void add(int amount) { count += amount; }
};
REGISTER_COMPONENT(Gadget);

class Fussy : public Component {
 public:
  int count = 0;

  void describe(Fields& fields) override { REQUIRED_FIELDS(count); }
  void check() const override {
    // A plain exception is enough here: the loader turns it into a ContentError that carries the
    // file and line of the component.
    if (count < 0) throw std::invalid_argument("the count is negative");
  }
};
REGISTER_COMPONENT(Fussy);

class Content : public EngineTest {
 protected:
  Content() {
    // The word must be given, while the label is built from it unless set: blue becomes "blue!".
    // Extras is null by default and then adds no child.
    library().addFile("prefabs/option", R"yaml(
params: {word: required, index: 0, label: "$(word)!", extras: ~, badge: true}
node: Option$(index)
Gadget: {word: $label, count: $index, target: "@icon"}
children:
  - {node: icon, scale: 3}
  - {if: $badge, node: badge}
  - $extras)yaml");
    // The circle is met only by a scene that uses this prefab, so the other tests can have it in
    // their library.
    library().addFile("prefabs/snake", "children: [{use: snake}]");
  }
};

TEST_F(Content, PrefabsTakeParametersRepeatsAndOverrides) {
  load(R"yaml(
  - node: row
    Gadget: {targets: "@./*/icon"}
    children:
      - {each: [{word: red, badge: false}, {word: blue, extras: [{node: x}, {node: y}]}], use: option}
  - use: option
    with: {word: odd, index: 7}
    Gadget: {count: 1}
    children: [{node: last}]
    override: {icon: {at: [1, 2], children: [{node: shine}]}, badge: {if: false}})yaml");

  // Option0 has its icon alone, as its badge is off and it has no extras. Option1 has icon, badge,
  // x and y. Neither is given an index: the repeat supplies its position, counted from 0.
  EXPECT_EQ(node("Option0").childCount(), 1);
  EXPECT_EQ(node("Option1").childCount(), 4);
  EXPECT_EQ(find<Gadget>("Option1").word, "blue!");
  EXPECT_EQ(find<Gadget>("Option1").target->path(), "row/Option1/icon");
  EXPECT_THAT(find<Gadget>("row").targets, testing::ElementsAre(node("Option0").child(0), node("Option1").child(0)));

  // Fields written beside the use win over those of the prefab one by one: count is 1 and not the
  // index 7, while the word still comes from the prefab.
  EXPECT_EQ(find<Gadget>("Option7").count, 1);
  EXPECT_EQ(find<Gadget>("Option7").word, "odd!");
  // The caller's children come after those of the prefab. With the badge overridden away, the icon
  // is child 0 and this one is child 1.
  EXPECT_EQ(node("Option7").child(1)->name, "last");
  // The override adds a position and a child to the icon without dropping its scale of 3, which
  // the new child inherits.
  EXPECT_EQ(node("shine").worldScale(), Vec3(3));
  EXPECT_EQ(node("shine").position(), Vec3(1, 2, 0));
}

TEST_F(Content, ABindingCallsTheNearestComponentOfItsClass) {
  load(R"yaml(
  - {node: far, Gadget: {}}
  - {node: near, Gadget: {done: [Gadget.add(2), "@far Gadget.add(5)", "@far hide"]}})yaml");
  find<Gadget>("near").done();
  // Without a target the call goes to the Gadget on the binding's own node; the two calls with
  // @far reach the other one, so the counts are 2 and 5.
  EXPECT_EQ(find<Gadget>("near").count, 2);
  EXPECT_EQ(find<Gadget>("far").count, 5);
  EXPECT_FALSE(node("far").active());
}

TEST_F(Content, EveryMistakeNamesItsFileAndLine) {
  const struct {
    std::string line, message;
  } cases[] = {
      {"Gizmo: {}", "'Gizmo' is neither a component nor a key of a node"},
      {"Gadget: {colour: 1}", "Gadget has no field 'colour'"},
      {"Gadget: {count: 1.5}", "expected a whole number"},
      {"Gadget: {tint: '#12345'}", "expected a colour"},
      {"Gadget: {ease: Wobbly}", "'Wobbly' is none of"},
      {"Gadget: {sprite: no/such}", "there is no picture 'no/such'"},
      {"Gadget: {target: '@nobody'}", "there is no 'nobody'"},
      {"Gadget: {target: '@twice'}", "'twice' could be"},
      {"Gadget: {twin: '@plain'}", "has no Gadget"},
      {"Gadget: {done: Gadget.subtract(1)}", "Gadget has no operation 'subtract'"},
      {"Gadget: {done: Gadget.add(one)}", "expected a whole number"},
      {"Fussy: {}", "Fussy needs 'count'"},
      {"Fussy: {count: -1}", "the count is negative"},
      {"node: again", "duplicate key 'node'"},
      {"at: [1, 2}", ""},
      {"at: $where", "there is no parameter 'where'"},
      {"use: nothing", "there is no file"},
      {"children: [{use: option}]", "needs the parameter 'word'"},
      {"children: [{use: option, with: {word: a, size: 1}}]", "has no parameter 'size'"},
      {"override: {ghost: {scale: 2}}", "there is no node 'ghost' to override"},
  };
  for (const auto& each : cases) {
    const auto attempt = [&] {
      load("children:\n- {node: plain, children: [{node: twice}, {node: twice}]}\n- node: bad\n  " + each.line);
    };
    EXPECT_THAT(attempt, testing::ThrowsMessage<ContentError>(testing::AllOf(
                             testing::StartsWith("scenes/Test.yaml:4: "), testing::HasSubstr(each.message))))
        << each.line;
  }
  EXPECT_THAT(
      [&] { load("[{use: snake}]"); },
      testing::ThrowsMessage<ContentError>(testing::StrEq("prefabs/snake.yaml:1: prefabs/snake includes itself")));
}

TEST_F(Content, MarkersAreScatteredApartAndOnTheOpaqueArea) {
  load("[{node: spots, children: [{scatter: {over: cars/hatchback/body, count: 30}, node: spot}]}]");
  const Sprite body = library().picture("cars/hatchback/body");
  const auto pixels = body.texture->pixels();
  ASSERT_EQ(node("spots").childCount(), 30);
  for (const auto& spot : node("spots").children()) {
    // Turns a place in the scene back into a pixel: less the picture's home, divided by its size
    // and plus its pivot, it is a fraction of the picture. A spot right at home with a pivot of
    // 0.5 lands on pixel 100 of a picture 200 wide.
    const Vec2 pixel = ((spot->anchored() - body.home) / body.size + body.pivot) * Vec2(pixels->width, pixels->height);
    EXPECT_GE(pixels->at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).a, 128);
    for (const auto& other : node("spots").children()) {
      // The first half lets a spot pass against itself, where the distance is 0.
      EXPECT_TRUE(other == spot || glm::distance(other->anchored(), spot->anchored()) > 20);
    }
  }
}

TEST_F(Content, ScenesAndResourcesLoadOnAWorkerThreadWhileTheOldScenePlays) {
  // With workers not waited for, the load spreads over frames, and the old scene can still be seen
  // in place right after the request.
  service<LoadingPolicy>() = {.prefetchPictures = true, .waitForWorkers = false};
  library().addFile("scenes/Next", "children: [{node: new, Gadget: {sprite: cars/hatchback/body}}]");
  library().addFile("resources", "Cars/1: {node: car, Gadget: {count: 4}}");
  load("[{node: old}]");
  const auto car = loadResource("Cars/1");
  const auto missing = loadResource("Cars/2");
  loadSceneAsync("Next");
  EXPECT_EQ(world().sceneName(), "Test");
  while (world().sceneName() != "Next" || !car->done) frames(1);

  // A resource that does not exist finishes too, but without a node, so done alone does not mean
  // that there is something to copy.
  EXPECT_TRUE(missing->done && !missing->node);
  // The old node is gone, and the loaded car is not in the scene either until it is copied into
  // it.
  EXPECT_EQ(world().root().childCount(), 1);
  EXPECT_EQ(car->node->copy(node("new")).get<Gadget>()->count, 4);
}

}  // namespace
}  // namespace engine
