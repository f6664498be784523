// The top of the board: the revive panel, the revive, the third arrival, the
// teeth eating the board, the game-over popup; the pause popup and the back key;
// and one whole game played through.
#include <algorithm>

#include "engine/stage.h"
#include "mallow/game/mallow_popup_layer.h"
#include "mallow/game/tests/game_fixture.h"

namespace mallowtest {
namespace {

// The tests follow mallowReviveNum, which is 2 in a new game and drops by one for a revive that is
// used, not for a panel that is opened or closed.
class EndTest : public GameTest {
 protected:
  // Nine rows of blocks; one move and its new row push a block into row 9.
  mallowGameLayer* startNearTheTop() {
    // Rows 0 to 8 are occupied and none is full. Sliding the top block from column 0 to 1 leaves
    // it resting on the four-cell block below, so nothing falls or clears before the new row lifts
    // it from row 8 to 9.
    std::vector<std::string> rows(8, "aaaa....");
    rows.push_back("bbb.....");
    useBoard(rows, "c.......");
    mallowGameLayer* g = start();
    settle();
    return g;
  }
  void reachTheTop() {
    // The limit of 40 moves keeps a board that never fills from looping forever; the assertion
    // then reports it.
    for (int i = 0; i < 40 && !game()->overLocked(); ++i)
      if (!playMove()) break;
    ASSERT_TRUE(game()->overLocked());
  }
  int count(const std::string& call) const {
    return static_cast<int>(std::count(h.hostCalls().begin(), h.hostCalls().end(), call));
  }
};

TEST_F(EndTest, ABlockPushedIntoTheTopRowOpensTheRevivePanel) {
  mallowGameLayer* g = startNearTheTop();
  // Row 8 is occupied but is not yet the top, so the game must still accept a move here.
  ASSERT_FALSE(g->overLocked());
  slide(*blockAt(8, 0), 1);
  settle();
  EXPECT_TRUE(g->isGameOver());
  EXPECT_TRUE(g->overLocked());
  EXPECT_TRUE(visible("revive"));
  EXPECT_EQ(mallowReviveNum, 2);
}

TEST_F(EndTest, ReviveWithDiamondsClearsTheFiveBottomRowsWithoutScore) {
  // One diamond short of the price of 20: the first tap shows a text and uses up neither diamonds
  // nor a revive.
  h.settings().setInt("mallow_zuanshi", 19);
  mallowGameLayer* g = startNearTheTop();
  slide(*blockAt(8, 0), 1);
  settle();
  ASSERT_TRUE(visible("revive"));
  tapNode("revive_use");
  EXPECT_TRUE(visible("revive_text"));
  EXPECT_EQ(mallowReviveNum, 2);
  h.advance(0.7);
  h.settings().setInt("mallow_zuanshi", 20);
  // Kept to show that the five removed rows add nothing, even once the falls that follow are over.
  const int score = g->score();
  tapNode("revive_use");
  EXPECT_FALSE(visible("revive"));
  EXPECT_EQ(stored("mallow_zuanshi"), 0);
  EXPECT_EQ(mallowReviveNum, 1);
  EXPECT_FALSE(g->overLocked());
  // Column 0 is enough to look at: before the revive, each of rows 0 to 8 has a block there. It is
  // checked before settle(), after which the upper rows have moved down into this space.
  for (int r = 0; r < 5; ++r) EXPECT_EQ(blockAt(r, 0) == nullptr || blockAt(r, 0)->row >= 5, true);
  settle();
  EXPECT_EQ(g->score(), score);
  EXPECT_EQ(g->toothActionRow(), 5);  // the five upper rows fell into the freed ones
  EXPECT_FALSE(g->isGameOver());
  EXPECT_EQ(g->invariantProblem(), "");
}

// The test host answers the video call, so the count drops and the board unlocks with no settle()
// in between.
TEST_F(EndTest, TheVideoReviveIsGrantedAtOnce) {
  startNearTheTop();
  slide(*blockAt(8, 0), 1);
  settle();
  tapNode("revive_shiping");
  EXPECT_EQ(count("showVideoStatic"), 1);
  EXPECT_EQ(mallowReviveNum, 1);
  EXPECT_FALSE(game()->overLocked());
}

// Two video revives take mallowReviveNum from 2 to 0. With none left, reaching the top a third
// time skips the panel.
TEST_F(EndTest, TheThirdArrivalGoesStraightToTheTeeth) {
  h.settings().setInt("mallow_zuanshi", 5);
  mallowGameLayer* g = startNearTheTop();
  slide(*blockAt(8, 0), 1);
  settle();
  tapNode("revive_shiping");
  settle();
  reachTheTop();
  ASSERT_TRUE(visible("revive"));
  tapNode("revive_shiping");
  settle();
  EXPECT_EQ(mallowReviveNum, 0);
  reachTheTop();
  EXPECT_FALSE(visible("revive"));
  // The teeth eat the board row by row from the top: after 0.2 s, then every 0.35 s.
  EXPECT_EQ(g->eatRow(), 9);
  h.advance(0.25);
  EXPECT_EQ(g->eatRow(), 8);
  EXPECT_EQ(blockAt(9, 0), nullptr);
  EXPECT_TRUE(h.played("mallowBlock/music/eating.mp3"));
  // The first row goes at 0.2 s and the tenth at 0.2 + 9 * 0.35 = 3.35 s. The clock now stands at
  // 0.25 + 3.15 = 3.40 s, so rows 9 to 0 are gone and eatRow has counted down to -1.
  h.advance(0.35 * 9);
  EXPECT_EQ(g->eatRow(), -1);
  EXPECT_EQ(g->board().blockCount(), 0);
  EXPECT_FALSE(visible("over"));
  // Moves the clock to 3.55 s, just past the ending sound at 3.5 s. The next 0.2 s reach 3.75 s
  // and so take in the eleventh call at 3.70 s.
  h.advance(3.5 - 0.25 - 0.35 * 9 + 0.05);
  EXPECT_TRUE(h.played("mallowBlock/music/eat_end.mp3"));
  EXPECT_FALSE(h.played("mallowBlock/music/over.mp3"));
  h.advance(0.2);
  EXPECT_TRUE(h.played("mallowBlock/music/over.mp3"));
  ASSERT_TRUE(visible("over"));
  EXPECT_EQ(h.text("over_score"), std::to_string(g->score()));
  EXPECT_EQ(h.text("over_aim"), std::to_string(getMallowScoreByLevel(g->level())));
  // One diamond for each full 100 points; the integer division drops the rest. The reward is added
  // to the 5 stored at the start.
  EXPECT_EQ(h.text("over_jewel"), std::to_string(g->score() / 100));
  EXPECT_EQ(stored("mallow_zuanshi"), 5 + g->score() / 100);
  EXPECT_EQ(count("showInsertStatic"), 1);
  EXPECT_EQ(g->eatRow(), -2);  // eleven calls in all
  // eatRow would go on falling if the repeating call had not been stopped.
  h.advance(2);
  EXPECT_EQ(g->eatRow(), -2);
}

TEST_F(EndTest, ClosingTheRevivePanelStartsTheEnd) {
  mallowGameLayer* g = startNearTheTop();
  slide(*blockAt(8, 0), 1);
  settle();
  tapNode("revive_close");
  EXPECT_FALSE(visible("revive"));
  EXPECT_EQ(mallowReviveNum, 2);
  // Long enough for the whole ending, which is over by about 3.75 s.
  h.advance(3.8);
  EXPECT_TRUE(visible("over"));
  EXPECT_EQ(g->board().blockCount(), 0);
}

// Calls the popup directly with target 570 and score 250, so no game has to be played to that
// score: 250 / 100 = 2 diamonds, and 7 + 2 = 9 are stored.
TEST_F(EndTest, AScoreOf250EarnsTwoDiamonds) {
  h.settings().setInt("mallow_zuanshi", 7);
  mallowGameLayer* g = start();
  mallowPopupLayer* popup = mallowPopupLayer::create(0);
  g->add(popup, mallowGameLayer::kPopupZ);
  popup->gameOver(570, 250);
  h.frame();
  EXPECT_EQ(h.text("over_jewel"), "2");
  EXPECT_EQ(h.text("over_aim"), "570");
  EXPECT_EQ(stored("mallow_zuanshi"), 9);
  tapNode("over_again");
  h.frame();
  ASSERT_NE(game(), nullptr);
  // The old pointer is only compared, not followed, as the restart has put another layer on the
  // stage.
  EXPECT_NE(game(), g);
  EXPECT_EQ(game()->score(), 0);
  EXPECT_EQ(mallowReviveNum, 2);
}

TEST_F(EndTest, TheHallIsOneTapOrTheBackKeyAway) {
  for (const char* way : {"back", "over_back", "stop_back", "pass2_back"}) {
    SCOPED_TRACE(way);
    mallowGameLayer* g = start();
    // Drops the calls recorded so far, so the single closeBannerStatic counted below belongs to
    // this way out alone.
    h.forget();
    if (std::string(way) == "back") {
      h.back();
    } else {
      // Kind 1 comes up as the pause panel. Kind 0 shows its panel only through gameOver() or
      // pass_2() below.
      mallowPopupLayer* popup = mallowPopupLayer::create(std::string(way) == "stop_back" ? 1 : 0);
      g->add(popup, mallowGameLayer::kPopupZ);
      if (std::string(way) == "over_back") popup->gameOver(80, 0);
      if (std::string(way) == "pass2_back") popup->pass_2(80, 90);
      h.frame();
      tapNode(way);
    }
    h.frame();
    ASSERT_NE(eng::Stage::get().scene(), nullptr);
    ASSERT_FALSE(eng::Stage::get().scene()->childList().empty());
    EXPECT_EQ(eng::Stage::get().scene()->childList()[0]->className(), "mallowHallScene");
    EXPECT_EQ(count("closeBannerStatic"), 1);
  }
}

TEST_F(EndTest, ThePausePopupSwitchesSoundAndLeavesTheGameRunning) {
  mallowGameLayer* g = start();
  tapNode("stop");
  ASSERT_TRUE(visible("stop"));
  EXPECT_TRUE(visible("music_on"));
  EXPECT_FALSE(visible("music_off"));
  // The buttons are named after the present state: tapping music_on switches the music off and
  // puts music_off in its place.
  tapNode("music_on");
  EXPECT_FALSE(mallowMusic::m_music);
  EXPECT_TRUE(visible("music_off"));
  tapNode("sound_on");
  EXPECT_FALSE(mallowMusic::m_sound);
  EXPECT_TRUE(visible("sound_off"));
  tapNode("stop_continue");
  EXPECT_FALSE(visible("stop_continue"));
  // Opened again, the panel shows the switches as they are.
  tapNode("stop");
  EXPECT_TRUE(visible("music_off"));
  EXPECT_TRUE(visible("sound_off"));
  tapNode("sound_off");
  EXPECT_TRUE(mallowMusic::m_sound);
  tapNode("music_off");
  EXPECT_TRUE(mallowMusic::m_music);
  tapNode("stop_new");
  h.frame();
  EXPECT_NE(game(), g);
  ASSERT_NE(game(), nullptr);
}

TEST_F(EndTest, AWholeGameFromTheFirstMoveToTheGameOverPopup) {
  // The shipped patterns; a player who looks one move ahead.
  h.settings().setInt("mallow_zuanshi", 0);
  mallowGameLayer* g = start();
  settle();
  int moves = 0, revives = 0, longPopups = 0;
  // Each step does one thing: close a level popup, revive, move, or let half a second pass. The
  // wait carries the game through the teeth and other locked stretches, and the step limit ends a
  // game that never finishes.
  for (int step = 0; step < 2000 && !visible("over"); ++step) {
    ASSERT_EQ(g->invariantProblem(), "") << "after " << moves << " moves";
    if (visible("pass_2")) {
      ++longPopups;
      tapNode("pass2_next");
    } else if (visible("revive")) {
      ++revives;
      tapNode("revive_shiping");
      // The revive leaves blocks falling; the next move is chosen from a board at rest.
      settle();
    } else if (!g->overLocked() && playBestMove()) {
      ++moves;
    } else {
      h.advance(0.5);
    }
  }
  ASSERT_TRUE(visible("over")) << moves << " moves";
  std::printf("whole game: %d moves, score %d, level %d\n", moves, g->score(), g->level());
  EXPECT_EQ(revives, 2);
  EXPECT_GT(moves, 5);
  EXPECT_EQ(h.text("over_score"), std::to_string(g->score()));
  // The store began at 0 and the video revives cost nothing, so the diamonds come from the final
  // score alone.
  EXPECT_EQ(stored("mallow_zuanshi"), g->score() / 100);
  // Every level passed sounded; the odd ones opened the popup with buttons and
  // an interstitial, the even ones the short popup; the end one more interstitial.
  const int passed = g->level() - 1;
  EXPECT_GE(passed, 1);
  // Entries in sounds() carry their kind in front of the path, so the text must match with
  // "effect" included.
  EXPECT_EQ(std::count(h.sounds().begin(), h.sounds().end(), "effect mallowBlock/music/guoguan.mp3"), passed);
  // Odd levels passed, rounded up: after levels 1, 2 and 3, passed is 3 and (3 + 1) / 2 = 2 long
  // popups. The interstitials are then 2 + 1 = 3.
  EXPECT_EQ(longPopups, (passed + 1) / 2);
  EXPECT_EQ(count("showInsertStatic"), (passed + 1) / 2 + 1);
}

}  // namespace
}  // namespace mallowtest
