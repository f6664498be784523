// Layout files: built whole or refused whole.
#include <gtest/gtest.h>

#include "engine/json.h"
#include "engine/layer.h"
#include "engine/layout.h"
#include "engine/particles.h"
#include "engine/testing/harness.h"
#include "engine/widgets.h"

using namespace eng;

namespace {
Node* build(const std::string& text, std::string* error) {
  auto j = Json::parse(text, error);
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
  auto* stop = dynamic_cast<Button*>(root->childByName("pause")->childByName("stop_close"));
  ASSERT_NE(stop, nullptr);
  EXPECT_EQ(stop->position(), Vec2(10, 20));
  EXPECT_FALSE(root->childByName("pause")->visible());
  EXPECT_EQ(dynamic_cast<Text*>(root->childByName("score"))->text(), "分数 12");
  EXPECT_EQ(dynamic_cast<TextAtlas*>(root->childByName("digits"))->size(), Size(48, 32));
  auto* bar = dynamic_cast<LoadingBar*>(root->childByName("bar"));
  EXPECT_FLOAT_EQ(bar->percent(), 30);
  EXPECT_EQ(bar->direction(), LoadingBar::Direction::Right);
  auto* list = dynamic_cast<ScrollView*>(root->childByName("list"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->innerSize(), Size(200, 900));
  EXPECT_EQ(list->container()->childByName("pic")->className(), "ImageView");
  Node* logo = root->childByName("logo");
  EXPECT_EQ(logo->tag(), 7);
  EXPECT_EQ(logo->z(), 3);
  EXPECT_FLOAT_EQ(logo->rotation(), 15);
}

TEST(Layout, MalformedLayoutsAreRefusedWhole) {
  Harness h;
  struct Case {
    const char* what;
    const char* text;
    const char* error;
  };
  std::vector<Case> cases = {
      {"not json", R"({"type":"Node",)", "offset"},
      {"no type", R"({"name":"x"})", "no \"type\""},
      {"unknown type", R"({"type":"Node","children":[{"type":"Gizmo","name":"g"}]})", "unknown node type \"Gizmo\" (node \"g\")"},
      {"bad position", R"({"type":"Node","position":[1]})", "\"position\" is not a pair"},
      {"bad colour", R"({"type":"Node","color":[300,0,0]})", "outside 0-255"},
      {"children not a list", R"({"type":"Node","children":{}})", "not a list"},
      {"string for number", R"({"type":"Node","tag":"7"})", "\"tag\" is not a number"},
      {"bad atlas", R"({"type":"TextAtlas","picture":"p.png","glyphWidth":0,"glyphHeight":3})", "positive glyph"},
  };
  for (auto& c : cases) {
    std::string error;
    EXPECT_EQ(build(c.text, &error), nullptr) << c.what;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
  }
}

TEST(Layout, MissingFileLogsOnceAndGivesNull) {
  Harness h;
  EXPECT_EQ(loadLayout("nowhere/none.csb"), nullptr);
  EXPECT_EQ(loadLayout("nowhere/none.csb"), nullptr);
  int lines = 0;
  for (auto& l : h.logs())
    if (l.find("nowhere/none.csb") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
}

TEST(Json, ReadsTheWholeGrammar) {
  auto j = Json::parse(R"( {"a":[1,-2.5e1,true,false,null],"s":"q\"\\\n\u4e2d\ud83d\ude00","o":{}} )");
  ASSERT_TRUE(j);
  EXPECT_EQ((*j)["a"].items()[1].number(), -25);
  EXPECT_TRUE((*j)["a"].items()[2].boolean());
  EXPECT_TRUE((*j)["a"].items()[4].isNull());
  EXPECT_EQ((*j)["s"].string(), "q\"\\\n中\xF0\x9F\x98\x80");
  for (const char* bad : {"", "[1,]", "{\"a\" 1}", "\"open", "01x", "[1] 2", "tru"}) EXPECT_FALSE(Json::parse(bad)) << bad;
  std::string deep(1000, '[');
  EXPECT_FALSE(Json::parse(deep));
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
  h.advance(p->model().life + p->model().lifeVar + p->model().duration + 1);
  EXPECT_EQ(scene->childCount(), 0u);  // removed itself when done
}

TEST(Particles, ExplosionPresetEmitsItsCountThenEnds) {
  Harness h;
  auto* scene = Scene::make();
  h.run(scene);
  auto* p = Particles::preset(Particles::Preset::Explosion, 9);
  p->model().life = 1.5f;
  p->model().lifeVar = 0;
  scene->add(p);
  h.advance(0.2);
  EXPECT_EQ(p->alive(), 9u);
  h.advance(2);
  EXPECT_EQ(scene->childCount(), 0u);
}
