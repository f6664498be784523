// Layout files: built whole or refused whole.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/json.h"
#include "engine/layer.h"
#include "engine/layout.h"
#include "engine/particles.h"
#include "engine/testing/harness.h"
#include "engine/widgets.h"

using namespace eng;

namespace {
// Both steps report through the same error string. A parse failure returns before buildLayout
// runs, so the text left there comes from the step that failed.
Node* build(const std::string& text, std::string* error) {
  auto j = parseJson(text, error);
  if (!j) return nullptr;
  return buildLayout(*j, error);
}
}  // namespace

TEST(Layout, BuildsEveryWidgetKindWithItsProperties) {
  Harness h;
  std::string error;
  Node* root = build(R"({"type":"Node","name":"root","size":[720,1280],"children":[
    {"type":"Panel","name":"pause","visible":false,"size":[300,200],"fill":"solid","fillColor":[0,0,0,128],
     "children":[{"type":"Button","name":"stop_close","normal":"a.png","position":[10,20],"size":[80,40]}]},
    {"type":"Text","name":"score","text":"分数 12","fontSize":30,"textColor":[255,200,0]},
    {"type":"TextAtlas","name":"digits","text":"42","picture":"demo/digits.png","glyphWidth":24,"glyphHeight":32,"first":"0"},
    {"type":"LoadingBar","name":"bar","picture":"b.png","percent":30,"direction":"right"},
    {"type":"ScrollView","name":"list","size":[200,300],"innerSize":[200,900],"children":[{"type":"ImageView","name":"pic","picture":"c.png"}]},
    {"type":"Sprite","name":"logo","picture":"d.png","scale":0.5,"rotation":15,"tag":7,"z":3}
  ]})",
                     &error);
  ASSERT_NE(root, nullptr) << error;
  // Looking the button up through its panel also proves that nested children hang under their own
  // parent. dynamic_cast gives null for any other class, so the assert checks the kind before the
  // pointer is used.
  auto* stop = dynamic_cast<Button*>(root->childByName("pause")->childByName("stop_close"));
  ASSERT_NE(stop, nullptr);
  EXPECT_EQ(stop->position(), Vec2(10, 20));
  EXPECT_FALSE(root->childByName("pause")->visible());
  EXPECT_EQ(dynamic_cast<Text*>(root->childByName("score"))->text(), "分数 12");
  // The layout gives the atlas no size of its own. It follows from the text and the glyphs: "42"
  // is two glyphs of 24 by 32, so 48 wide and 32 high.
  EXPECT_EQ(dynamic_cast<TextAtlas*>(root->childByName("digits"))->size(), Size(48, 32));
  auto* bar = dynamic_cast<LoadingBar*>(root->childByName("bar"));
  EXPECT_FLOAT_EQ(bar->percent(), 30);
  EXPECT_EQ(bar->direction(), LoadingBar::Direction::Right);
  auto* list = dynamic_cast<ScrollView*>(root->childByName("list"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->innerSize(), Size(200, 900));
  // Children listed under a ScrollView end up in its container, the part that scrolls, so they are
  // looked up there and not on the view itself.
  EXPECT_EQ(list->container()->childByName("pic")->className(), "ImageView");
  Node* logo = root->childByName("logo");
  EXPECT_EQ(logo->tag(), 7);
  EXPECT_EQ(logo->z(), 3);
  EXPECT_FLOAT_EQ(logo->rotation(), 15);
}

TEST(Layout, MalformedLayoutsAreRefusedWhole) {
  Harness h;
  // The error field is a fragment to look for in the message, not the whole message, so the rest
  // of the wording may change freely.
  struct Case {
    const char* what;
    const char* text;
    const char* error;
  };
  // The limits are probed just past their edge where that matters: 2147483648 is one more than the
  // largest int, and 1e39 is beyond the largest float, about 3.4e38. A glyph width of 1e-30 is
  // above zero and is still refused. The Gizmo case has a good parent and one bad child, which
  // must sink the whole tree.
  std::vector<Case> cases = {
      {"not json", R"({"type":"Node",)", "offset"},
      {"no type", R"({"name":"x"})", "no \"type\""},
      {"unknown type", R"({"type":"Node","children":[{"type":"Gizmo","name":"g"}]})", "unknown node type \"Gizmo\" (node \"g\")"},
      {"bad position", R"({"type":"Node","position":[1]})", "\"position\" is not a pair"},
      {"bad colour", R"({"type":"Node","color":[300,0,0]})", "outside 0-255"},
      {"children not a list", R"({"type":"Node","children":{}})", "not a list"},
      {"string for number", R"({"type":"Node","tag":"7"})", "\"tag\" is not a number"},
      {"bad atlas", R"({"type":"TextAtlas","picture":"p.png","glyphWidth":0,"glyphHeight":3})", "positive glyph"},
      // Numbers that do not fit where they go are refused, not converted.
      {"tag of 1e30", R"({"type":"Node","tag":1e30})", "\"tag\" is not a whole number in range"},
      {"z of 1e30", R"({"type":"Node","z":-1e30})", "\"z\" is not a whole number in range"},
      {"tag past an int", R"({"type":"Node","tag":2147483648})", "\"tag\" is not a whole number"},
      {"z of a half", R"({"type":"Node","z":2.5})", "\"z\" is not a whole number"},
      {"position past a float", R"({"type":"Node","position":[1e39,0]})", "out of range"},
      {"scale past a float", R"({"type":"Sprite","scale":-1e300})", "\"scale\" is out of range"},
      {"colour of 1e30", R"({"type":"Node","color":[1e30,0,0]})", "outside 0-255"},
      {"atlas glyph of 1e-30",
       R"({"type":"TextAtlas","picture":"p.png","glyphWidth":1e-30,"glyphHeight":3})", "positive glyph"},
      {"atlas glyph of 1e30",
       R"({"type":"TextAtlas","picture":"p.png","glyphWidth":24,"glyphHeight":1e30})", "positive glyph"},
  };
  for (auto& c : cases) {
    // A new string for each case, so a message left by an earlier refusal cannot satisfy the
    // search below.
    std::string error;
    EXPECT_EQ(build(c.text, &error), nullptr) << c.what;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
  }
}

TEST(Layout, MissingFileLogsOnceAndGivesNull) {
  Harness h;
  // Asked for twice on purpose: both calls must give null, and the count below shows that the
  // second one added no line.
  EXPECT_EQ(loadLayout("nowhere/none.csb"), nullptr);
  EXPECT_EQ(loadLayout("nowhere/none.csb"), nullptr);
  int lines = 0;
  // Counting just the lines that name this path keeps other log output from disturbing the result.
  for (auto& l : h.logs())
    if (l.find("nowhere/none.csb") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
}

TEST(Json, ReadsTheWholeGrammarAndRefusesTheRestSayingWhere) {
  auto j = parseJson(R"( {"a":[1,-2.5e1,true,false,null],"s":"q\"\\\n\u4e2d\ud83d\ude00","o":{}} )");
  ASSERT_TRUE(j);
  const Json& a = member(*j, "a");
  double d = 0;
  // -2.5e1 is exactly -25 in a double, so plain equality is enough.
  EXPECT_TRUE(toDouble(a[1], d));
  EXPECT_EQ(d, -25);
  EXPECT_TRUE(a[2].get<bool>());
  EXPECT_TRUE(a[4].is_null());
  // An absent member reads as null instead of failing, so a caller sees it just as it would see a
  // null written in the text.
  EXPECT_TRUE(member(*j, "none").is_null());
  EXPECT_EQ(stringMember(*j, "s"), "q\"\\\n中\xF0\x9F\x98\x80");
  // Among the refusals are empty text, a trailing comma, a missing colon, an open string, a second
  // value after the first and a word cut short. NaN is not part of JSON, and 1e999 is too large
  // for a double.
  for (const char* bad : {"", "[1,]", "{\"a\" 1}", "\"open", "01x", "[1] 2", "tru", "[NaN]", "[1e999]"}) {
    std::string error;
    EXPECT_FALSE(parseJson(bad, &error)) << bad;
    EXPECT_NE(error.find("malformed JSON"), std::string::npos) << bad << ": " << error;
  }
  std::string error;
  // The brackets are also never closed, yet the message must speak of depth: the limit has to stop
  // the parser on the way down, before it reaches the end of the text.
  EXPECT_FALSE(parseJson(std::string(1000, '['), &error));
  EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
}

TEST(Json, NumbersConvertOnlyWhereTheyFit) {
  struct Case {
    const char* text;
    // What toInt and toFloat should return for the text. 2147483648 is too big for an int but fine
    // as a float. 18446744073709551616 is 2 to the power 64, past every 64-bit integer, and must
    // still parse and convert to float. The quoted "7" is a string and converts to neither.
    bool isInt, isFloat;
  };
  const Case cases[] = {
      {"7", true, true},           {"-2147483648", true, true}, {"2147483648", false, true},
      {"2.5", false, true},        {"1e30", false, true},       {"1e39", false, false},
      {"-1e300", false, false},    {"1e-30", false, true},      {"18446744073709551616", false, true},
      {"\"7\"", false, false},     {"true", false, false},      {"null", false, false},
  };
  for (const Case& c : cases) {
    auto j = parseJson(c.text);
    // Each text is valid JSON, even 1e39 and -1e300, which fit a double. Refusing them is the work
    // of the conversion, not of the parser.
    ASSERT_TRUE(j) << c.text;
    int i = 0;
    float f = 0;
    EXPECT_EQ(toInt(*j, i), c.isInt) << c.text;
    EXPECT_EQ(toFloat(*j, f), c.isFloat) << c.text;
  }
}

TEST(Particles, FileModelAndLifetime) {
  Harness h;
  auto* scene = Scene::make();
  h.run(scene);
  auto* p = Particles::fromFile("demo/burst.plist");
  ASSERT_GT(p->model().count, 0);
  scene->add(p);
  h.advance(0.5);
  EXPECT_GT(p->alive(), 0u);
  // The last particle can start at the end of the duration and live for life plus lifeVar, so that
  // sum and one second more outlasts them all.
  h.advance(p->model().life + p->model().lifeVar + p->model().duration + 1);
  EXPECT_EQ(scene->childCount(), 0u);  // removed itself when done
}

// A hundred bursts at once (a level's end) share one budget: each shows, none
// takes more than its share, and the particles of a system that goes are given back.
TEST(Particles, BurstsTogetherShareOneBudget) {
  Harness h;
  auto* scene = Scene::make();
  h.run(scene);
  std::vector<Particles*> bursts;
  for (int i = 0; i < 100; ++i) {
    // Each burst asks for 700 particles, 70,000 for the hundred, so they have to be cut down to
    // share the budget.
    bursts.push_back(Particles::preset(Particles::Preset::Explosion, 700));
    scene->add(bursts.back());
  }
  h.advance(0.2);
  EXPECT_LE(Particles::aliveEverywhere(), Particles::kMostAlive);
  // The lower bound catches a share that is cut too small; the missing tenth leaves room for
  // rounding.
  EXPECT_GT(Particles::aliveEverywhere(), Particles::kMostAlive * 9 / 10) << "the budget is used";
  for (Particles* p : bursts) {
    EXPECT_GT(p->alive(), 0u);
    // Integer division rounds the share down, so a hundred full shares can never add up to more
    // than the budget.
    EXPECT_LE(p->alive(), static_cast<size_t>(Particles::kMostAlive / 100));
  }
  scene->removeAllChildren();
  // Both totals span all systems, so they must be back at zero here or the lone burst below would
  // not get its full count.
  EXPECT_EQ(Particles::aliveEverywhere(), 0);
  EXPECT_EQ(Particles::systemsOnStage(), 0);
  auto* alone = Particles::preset(Particles::Preset::Explosion, 700);
  scene->add(alone);
  h.advance(0.2);
  EXPECT_EQ(alone->alive(), 700u) << "alone, a burst has its whole count";
}

TEST(Particles, ExplosionPresetEmitsItsCountThenEnds) {
  Harness h;
  auto* scene = Scene::make();
  h.run(scene);
  auto* p = Particles::preset(Particles::Preset::Explosion, 9);
  // The model is changed before the system joins the scene. With no variation each particle lives
  // exactly 1.5 seconds, so all nine are alive at 0.2 and all are gone by 2.2.
  p->model().life = 1.5f;
  p->model().lifeVar = 0;
  scene->add(p);
  h.advance(0.2);
  EXPECT_EQ(p->alive(), 9u);
  h.advance(2);
  EXPECT_EQ(scene->childCount(), 0u);
}
