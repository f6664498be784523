// The controls: the sideways hold with its repeat and time scale, the "down"
// button, the keyboard, and the speed table.
#include "screen_test_support.h"

namespace elsfk_test {
namespace {

using Controls = ScreenTest;

TEST_F(Controls, HoldingLeftMovesOnceThenRepeatsFromTheThirdTickAndSpeedsTheGameUp) {
  ElsfkGamesScence* g = openGame(kElsfkClassic);
  h.advance(1.0);  // the piece enters the grid
  ASSERT_NE(piece(), nullptr);
  int col = piece()->col();
  h.down(h.centreOf("left"));
  EXPECT_EQ(piece()->col(), col + 1);  // one move at the touch
  EXPECT_EQ(g->heldDirection(), 1);
  // The first two ticks of 0.1 s only add up the held time; from the first one
  // on the game runs 1.8 times as fast, the ticks too.
  h.advance(0.11);
  EXPECT_NEAR(eng::Stage::get().timeScale(), 1.8f, 0.01f);
  h.advance(0.05);
  EXPECT_EQ(piece()->col(), col + 1);
  h.advance(0.06);
  EXPECT_EQ(piece()->col(), col + 2);
  h.advance(0.06);
  EXPECT_EQ(piece()->col(), col + 3);
  h.up(h.centreOf("left"));
  EXPECT_EQ(g->heldDirection(), 0);
  EXPECT_EQ(eng::Stage::get().timeScale(), 1.0f);
  EXPECT_FALSE(isLongTounch);
}

TEST_F(Controls, LeavingWhileASidewaysButtonIsHeldRestoresTheTimeScale) {
  struct Exit {
    const char* name;
    const char* button;  // of the pause popup, or null: the scene is replaced from outside
  };
  const Exit exits[] = {{"pause back", "back"}, {"pause restart", "rect"}, {"scene replaced", nullptr}};
  for (const Exit& e : exits) {
    SCOPED_TRACE(e.name);
    ElsfkGamesScence* g = openGame(kElsfkClassic);
    h.advance(1.0);
    g->sidewaysPressed(2);
    h.advance(0.35);
    ASSERT_GT(eng::Stage::get().timeScale(), 1.5f);
    if (e.button) {
      g->back();
      ASSERT_TRUE(tapVisible(e.button));
    } else {
      eng::Stage::get().replace(ElsfkHallScene::create());
    }
    h.advance(0.1);
    EXPECT_EQ(eng::Stage::get().timeScale(), 1.0f);
    EXPECT_FALSE(isLongTounch);
  }
}

TEST_F(Controls, DownDropsFastAndItsReleaseRestoresTheNormalSpeed) {
  ElsfkGamesScence* g = openGame(kElsfkClassic);
  h.advance(1.0);
  int row = piece()->row();
  h.down(h.centreOf("down"));
  h.advance(0.05);
  EXPECT_LT(piece()->row(), row - 3);
  EXPECT_EQ(g->currentInterval(), 0.005f);
  h.up(h.centreOf("down"));
  EXPECT_EQ(g->currentInterval(), 1.0f);
  EXPECT_EQ(g->board()->dropInterval, 1.0f);
}

TEST_F(Controls, ReleasingDownAfterTheGameEndedDoesNotRestartTheFall) {
  ElsfkGamesScence* g = openGame(kElsfkClassic);
  h.advance(1.0);
  g->onGameOver();
  ASSERT_TRUE(g->isGameOver());
  g->downReleased();
  EXPECT_EQ(g->board()->actionCount(), 0u);
}

TEST_F(Controls, EndgameFallsAtOneSecondUntilTheFirstReleaseOfDown) {
  ElsfkGamesScence* g = openGame(kElsfkEndgame);
  EXPECT_EQ(g->board()->dropInterval, 1.0f);
  EXPECT_EQ(g->normalInterval(), 0.5f);
  g->downPressed();
  g->downReleased();
  EXPECT_EQ(g->board()->dropInterval, 0.5f);
}

TEST_F(Controls, KeysDriveTheSameHandlersAsTheButtons) {
  ElsfkGamesScence* g = openGame(kElsfkClassic);
  h.advance(1.0);
  auto& stage = eng::Stage::get();
  int col = piece()->col();
  stage.keyDown(eng::Key::Left);
  EXPECT_EQ(piece()->col(), col + 1);
  EXPECT_EQ(g->heldKeyDirection(), 1);
  stage.keyUp(eng::Key::Left);
  EXPECT_EQ(g->heldKeyDirection(), 0);
  stage.keyDown(eng::Key::Right);
  stage.keyUp(eng::Key::Right);
  EXPECT_EQ(piece()->col(), col);

  int rotation = piece()->rotation();
  stage.keyDown(eng::Key::Up);
  stage.keyUp(eng::Key::Up);
  EXPECT_NE(piece()->rotation(), rotation);

  int row = piece()->row();
  stage.keyDown(eng::Key::Down);
  h.advance(0.05);
  EXPECT_LT(piece()->row(), row);
  stage.keyUp(eng::Key::Down);
  EXPECT_EQ(g->currentInterval(), 1.0f);

  stage.keyDown(eng::Key::Space);
  stage.keyUp(eng::Key::Space);
  EXPECT_EQ(piece()->row(), piece()->targetRow());
  h.advance(0.5);  // it lands and a new piece comes
  EXPECT_GT(g->board()->model().locks(), 0);

  stage.keyDown(eng::Key::Back);
  stage.keyUp(eng::Key::Back);
  EXPECT_TRUE(visible("pause_popup"));
  EXPECT_TRUE(stage.allPaused());
  stage.keyDown(eng::Key::Left);  // not through the popup
  EXPECT_EQ(g->heldKeyDirection(), 0);
}

TEST_F(Controls, AHeldSidewaysKeyWaitsBeforeItRepeatsAndLeavesTheSpeedAlone) {
  // Once a key ran through the buttons' hold: repeats after 0.15 s at 1.8 times the
  // game's speed, so a 0.2 s press moved the piece 2 to 4 cells.
  struct Case {
    float held;  // seconds
    int cells;
  };
  const Case cases[] = {{0.1f, 1}, {0.2f, 1}, {0.35f, 1}, {0.5f, 3}, {0.75f, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    ElsfkGamesScence* g = openGame(kElsfkClassic);
    h.advance(1.0);
    const int col = piece()->col(), row = piece()->row();
    eng::Stage::get().keyDown(eng::Key::Left);
    h.advance(c.held);
    EXPECT_EQ(eng::Stage::get().timeScale(), 1.0f);
    eng::Stage::get().keyUp(eng::Key::Left);
    EXPECT_EQ(piece()->col(), col + c.cells);
    EXPECT_GE(piece()->row(), row - 1) << "the fall kept its pace";
    h.advance(0.5);
    EXPECT_EQ(piece()->col(), col + c.cells) << "nothing moves after the release";
    EXPECT_EQ(g->heldKeyDirection(), 0);
    EXPECT_FALSE(isLongTounch);
  }
}

TEST_F(Controls, AHeldDownKeyDropsOnlyThePieceItBeganOn) {
  // Once it dropped one piece after another, three in two seconds.
  ElsfkGamesScence* g = openGame(kElsfkClassic);
  h.advance(1.0);
  eng::Stage::get().keyDown(eng::Key::Down);
  h.advance(2.0);  // the piece lands, rests 0.43 s, locks; the next one comes
  EXPECT_EQ(g->board()->model().locks(), 1);
  EXPECT_EQ(g->currentInterval(), 1.0f);
  EXPECT_EQ(g->board()->dropInterval, 1.0f);
  EXPECT_GE(piece()->row(), 19) << "the new piece falls at the normal speed";
  eng::Stage::get().keyUp(eng::Key::Down);
  h.advance(0.1);
  EXPECT_GE(piece()->row(), 19) << "the release starts nothing";
  // The on-screen button keeps the game's own rule: held, it drops piece after piece.
  h.down(h.centreOf("down"));
  h.advance(2.0);
  EXPECT_GE(g->board()->model().locks(), 3);
  h.up(h.centreOf("down"));
}

TEST_F(Controls, TheSoundSwitchDecidesTheMoveSound) {
  for (bool sound : {true, false}) {
    SCOPED_TRACE(sound);
    g_isSetSound = sound;
    ElsfkGamesScence* g = openGame(kElsfkClassic);
    h.advance(1.0);
    size_t before = effectsPlayed("music/move.mp3");
    g->rotation();
    g->sidewaysPressed(1);
    g->sidewaysReleased();
    EXPECT_EQ(effectsPlayed("music/move.mp3") - before, sound ? 2u : 0u);
  }
}

TEST_F(Controls, SpeedTableEdges) {
  struct Case {
    int score;
    float interval;  // 0: unchanged
    int level;
  };
  const Case cases[] = {{-5, 0, 1},        {0, 0, 1},        {1, 1.0f, 1},     {499, 1.0f, 1},
                        {500, 0.75f, 2},   {1199, 0.75f, 2}, {1200, 0.5f, 3},  {1999, 0.5f, 3},
                        {2000, 0.4f, 4},   {3000, 0.35f, 5}, {4500, 0.3f, 6},  {7000, 0.25f, 7},
                        {10000, 0.2f, 8},  {13000, 0.15f, 9}, {17999, 0.15f, 9}, {18000, 0.1f, 1},
                        {999999, 0.1f, 1}};
  for (const Case& c : cases) {
    ElsfkGamesScence::Speed s = ElsfkGamesScence::speedFor(c.score);
    EXPECT_EQ(s.interval, c.interval) << c.score;
    EXPECT_EQ(s.level, c.level) << c.score;
  }
}

TEST_F(Controls, ASpeedUpShowsTheNoticeOnceAndPausesTheFallMeanwhile) {
  ElsfkGamesScence* g = openGame(kElsfkClassic);
  h.advance(1.0);
  for (int i = 0; i < 5; ++i) g->onAddScore(4);  // 500: level 2
  EXPECT_EQ(h.text("speed"), "2");
  EXPECT_TRUE(visible("speedSprite"));
  EXPECT_EQ(effectsPlayed("music/speed.mp3"), 1u);
  EXPECT_TRUE(g->board()->paused());
  h.advance(1.1);
  EXPECT_FALSE(g->board()->paused());
  g->onAddScore(1);  // still level 2: no second notice
  EXPECT_EQ(effectsPlayed("music/speed.mp3"), 1u);
}

}  // namespace
}  // namespace elsfk_test
