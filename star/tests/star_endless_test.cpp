// The endless game: taps and their scores, the fall and the closing of
// columns, new boards, the level end with its bonus and sweep, and the four
// outcomes of a level.
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/label.h"
#include "engine/text_catalog.h"
#include "star/star_rules.h"
#include "star/star_run.h"
#include "star/star_store.h"
#include "star/tests/star_board_pictures.h"
#include "star/tests/star_screen_fixture.h"

namespace startest {
namespace {

using Endless = StarScreenTest;

// Gathers the shown text of each node with this name, in the order the stage visits them. An empty
// result means that no such node is left.
std::vector<std::string> texts(const std::string& name) {
  std::vector<std::string> out;
  eng::Stage::get().visit([&](eng::Node* n, int) {
    if (n->name() == name) out.push_back(n->shownText());
  });
  return out;
}

// The sizes 2, 10 and 3 must score 20, 500 and 45. In each board the two 4s are left as a pair
// after the tap, so the level cannot end and add a bonus to the score being checked.
TEST_F(Endless, AGroupScoresFiveTimesItsSizeSquared) {
  const struct {
    std::vector<std::string> board;
    int column, row, n;
  } cases[] = {
      {{"44", "00", "12"}, 0, 1, 2},
      {{"44........", "0000000000"}, 3, 0, 10},
      {{"44.", "000"}, 1, 0, 3},
  };
  for (const auto& c : cases) {
    // The score is a global that outlives the game layer, so each case sets it to 0 before its
    // board is saved.
    star::grade = 0;
    saveBoard(c.board);
    startEndless();
    tapCell(c.column, c.row);
    EXPECT_EQ(star::grade, groupScore(c.n)) << c.n;
    EXPECT_EQ(h.text("score"), std::to_string(groupScore(c.n)));
    EXPECT_EQ(h.text("message"), "消除" + std::to_string(c.n) + "颗星星,得分:" + std::to_string(groupScore(c.n)));
    EXPECT_FALSE(endless()->levelLocked()) << "a pair is left, the level goes on";
    EXPECT_EQ(endless()->sweepCountdown(), 10);
  }
}

// The tapped row is a group of three. Its labels run from the highest share to the lowest, 25, 15
// and 5, and add up to the group's 45.
TEST_F(Endless, EachStarOfAGroupShowsItsShareInRemovalOrder) {
  saveBoard({"44.", "000"});
  startEndless();
  h.tap(cellCentre(2, 0));
  EXPECT_EQ(texts("star_points"), (std::vector<std::string>{"25", "15", "5"}));
  h.advance(1.2);
  EXPECT_TRUE(texts("star_points").empty()) << "the labels fly off and go";
}

TEST_F(Endless, ALoneStarOrEmptySpaceChangesNothing) {
  saveBoard({"44", "12"});
  StarGameLayer* game = startEndless();
  const StarBoardModel before = game->model();
  // Cell (0, 0) holds a 1 with no equal neighbour, and (5, 5) lies outside the small drawing and
  // is empty.
  tapCell(0, 0);
  tapCell(5, 5);
  EXPECT_EQ(game->model(), before);
  EXPECT_EQ(star::grade, 0);
  EXPECT_EQ(effectsPlayed("star/music/pop_star.mp3"), 0);
}

// Column 2 holds nothing but the pair of 2s, so the tap empties it. Columns 3 and 4 then move one
// place left, which turns 01234 into 0134.
TEST_F(Endless, AnEmptiedMiddleColumnClosesToTheLeft) {
  saveBoard({"..2..", "01234"});
  StarGameLayer* game = startEndless();
  tapCell(2, 0);
  EXPECT_EQ(pictureOf(game->model(), 2), (std::vector<std::string>{"..........", "0134......"}));
  // The model and the star nodes are separate, so the nodes must be seen to have moved to their
  // new cells as well.
  for (int c = 0; c < 4; ++c) {
    Star* s = game->starAt(c, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->position(), StarBoardLayer::positionOfItem(c, 0)) << c;
  }
  EXPECT_EQ(game->invariantProblem(), "");
}

// No board is saved here, so every start deals a random one. Colour 3 is the red that may appear
// only from level 4 on.
TEST_F(Endless, NewBoardsUseFourColoursUpToLevelThreeAndRepeatForTheSameSecond) {
  for (int level : {1, 2, 3, 4}) {
    star::level = level;
    StarGameLayer* game = startEndless();
    std::vector<int> seen(5, 0);
    // A dealt board has no empty cell, so each value is 0 to 4 and fits the five counters.
    for (int v : game->model().cells()) ++seen[v];
    EXPECT_EQ(game->totalStarNum(), 100);
    EXPECT_EQ(seen[3] > 0, level >= 4) << "red stars at level " << level;
    EXPECT_EQ(game->model().colourCount(), level >= 4 ? 5 : 4);
  }
  // The level is still 4 from the loop. The clock is set again before the second start so that
  // both deals are seeded from the same second; seven seconds later the board must differ.
  h.clock("2026-12-24T09:00:00");
  const StarBoardModel first = startEndless()->model();
  h.clock("2026-12-24T09:00:00");
  EXPECT_EQ(startEndless()->model(), first);
  h.clock("2026-12-24T09:00:07");
  EXPECT_NE(startEndless()->model(), first);
}

TEST_F(Endless, AClearedBoardEarnsTheFullBonusAndMovesOnAfterTheSweep) {
  saveBoard({"0000000000"});
  StarGameLayer* game = startEndless();
  h.tap(cellCentre(0, 0));
  EXPECT_EQ(star::grade, 500 + 2000);
  EXPECT_EQ(h.text("message"), "剩余0颗星星,奖励:2000");
  EXPECT_TRUE(visible("bonus_time"));
  EXPECT_TRUE(h.played("star/music/bonus_time.mp3"));
  h.advance(1.4);
  EXPECT_FALSE(game->sweeping()) << "the sweep waits 1.5 s after the bonus";
  h.advance(0.2);
  EXPECT_TRUE(game->sweeping());
  h.advance(1.9);
  EXPECT_FALSE(visible("next_level"));
  EXPECT_FALSE(visible("reward_label")) << "no star left, no bonus flies";
  h.advance(0.5);
  EXPECT_TRUE(visible("next_level")) << "the decision comes 2 s after the sweep";
}

// The messages with numbers in them, in both languages: the English formats
// take the same numbers in the same order.
TEST_F(Endless, TheMessagesWithTheirNumbersSpeakThePlayersLanguage) {
  const struct {
    const char* language;
    const char* popped;
    const char* cleared;
  } cases[] = {
      {"zh", "消除2颗星星,得分:20", "剩余0颗星星,奖励:2000"},
      {"en", "2 stars cleared, 20 points", "0 stars left, bonus: 2000"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(eng::setLanguage(c.language));
    star::grade = 0;
    saveBoard({"44", "00", "12"});
    startEndless();
    // The middle row is the pair being tapped, worth 20; the board also keeps its two 4s, so the
    // message about stars left does not replace this one.
    tapCell(0, 1);
    EXPECT_EQ(h.text("message"), c.popped) << c.language;
    saveBoard({"0000000000"});
    startEndless();
    h.tap(cellCentre(0, 0));
    EXPECT_EQ(h.text("message"), c.cleared) << c.language;
  }
  // The language is set back because other tests here compare the Chinese texts.
  eng::setLanguage("zh");
}

// A board waiting for a tap lets the window sleep; the sweep keeps it drawing.
TEST_F(Endless, AStillBoardWakesNothingUntilTheSweep) {
  saveBoard({"22........", "0101010101"});
  startEndless();
  h.advance(3);
  const double still = eng::Stage::get().secondsUntilDue();
  // Infinity means that nothing is scheduled, so the window has no reason to draw until a touch
  // comes.
  EXPECT_TRUE(std::isinf(still)) << "a still board wakes again in " << still << " s";
  // Taking the 2s leaves ten alternating stars without a pair. That ends the level, and with ten
  // left the sweep begins without the usual wait.
  h.tap(cellCentre(0, 1));
  ASSERT_TRUE(endless()->sweeping());
  EXPECT_EQ(eng::Stage::get().secondsUntilDue(), 0);
}

// Ten left give 2000 - 20 * 100 = 0, so the score stays at the 20 of the tapped pair.
TEST_F(Endless, TenLeftGiveNoBonusAndSixPopSinglyBeforeTheLastFourGoTogether) {
  saveBoard({"22........", "0101010101"});
  StarGameLayer* game = startEndless();
  h.tap(cellCentre(0, 1));
  EXPECT_EQ(game->starsLeft(), 10);
  EXPECT_EQ(star::grade, 20);
  EXPECT_EQ(h.text("message"), "剩余10颗星星,奖励:0");
  EXPECT_TRUE(game->sweeping()) << "ten or more left: the sweep starts at once";
  // Each new star count is recorded once, frame by frame, so a step that took two stars at a time
  // would show as a gap in the list.
  std::vector<int> counts{game->totalStarNum()};
  for (int frame = 0; frame < 120; ++frame) {
    h.frame();
    if (game->totalStarNum() != counts.back()) counts.push_back(game->totalStarNum());
  }
  EXPECT_EQ(counts, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 0}));
  // One sound is for the tapped pair and six are for the single pops; the last four add none.
  EXPECT_EQ(effectsPlayed("star/music/pop_star.mp3"), 1 + 6);
  EXPECT_EQ(texts("reward_label").size(), 4u);
}

// The tap and its bonus give 2500, well over the 1000 that level 1 asks for.
TEST_F(Endless, PassingLevelOneShowsTheOverlayAndGoesOnAfterTwoAndAHalfSeconds) {
  saveBoard({"0000000000"});
  startEndless();
  h.tap(cellCentre(0, 0));
  // Waiting for the very frame in which the overlay appears lets the 2.4 and 0.2 seconds below be
  // measured from that moment.
  for (int frame = 0; frame < 600 && !visible("next_level"); ++frame) h.frame();
  ASSERT_TRUE(visible("next_level"));
  EXPECT_EQ(h.text("aim_num"), "2500");
  // The level is already raised while the overlay is up, and the aim shown is the target of level
  // 2.
  EXPECT_EQ(star::level, 2);
  h.advance(2.4);
  EXPECT_TRUE(visible("next_level"));
  h.advance(0.2);
  ASSERT_NE(endless(), nullptr);
  EXPECT_FALSE(visible("next_level"));
  EXPECT_EQ(h.text("level_num"), "2");
  EXPECT_EQ(stored(starkey::kEnterLevelGrade), 2500);
}

TEST_F(Endless, PassingLevelTwoShowsThePopupWhoseBackKeepsTheRunForTheHall) {
  // Starting level 2 at score 0, the run ends on 500 + 2000 = 2500. That is exactly the target, so
  // reaching it without passing it is enough.
  saveBoard({"0000000000"}, 2, 0);
  startEndless();
  h.tap(cellCentre(0, 0));
  h.advance(4.0);
  ASSERT_TRUE(visible("Panel_1"));
  EXPECT_FALSE(visible("Panel_2"));
  EXPECT_TRUE(visible("over_next"));
  EXPECT_EQ(h.text("aim_grade"), "2500");
  EXPECT_EQ(h.text("grade"), "2500");
  h.back();
  EXPECT_TRUE(visible("Panel_1")) << "the back key waits while the level-end popup is up";
  tapNode("over_back");
  h.advance(0.1);
  EXPECT_EQ(screenName(), "StarHallScene");
  EXPECT_EQ(stored(starkey::kLevel), 3);
  EXPECT_EQ(stored(starkey::kGrade), 2500);
  // The default given to each getBool is the opposite of what is expected, so a key that was never
  // written fails the check.
  EXPECT_TRUE(h.settings().getBool(starkey::kWinBack, false));
  // Continue starts the saved level with a fresh board and the saved score.
  star::level = 1;
  star::grade = 0;
  tapNode("continueGame");
  h.advance(0.1);
  StarGameLayer* game = endless();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(star::level, 3);
  EXPECT_EQ(star::grade, 2500);
  EXPECT_EQ(game->totalStarNum(), 100);
  EXPECT_FALSE(h.settings().getBool(starkey::kWinBack, true));
  EXPECT_FALSE(h.settings().getBool(starkey::kArchive, true));
}

// Same passing board as for the popup's back button, but leaving through over_next starts level 3
// directly, with 2500 noted as the score it was entered with.
TEST_F(Endless, OverNextGoesOnToTheNextLevel) {
  saveBoard({"0000000000"}, 2, 0);
  startEndless();
  h.tap(cellCentre(0, 0));
  h.advance(4.0);
  tapNode("over_next");
  h.advance(0.1);
  EXPECT_EQ(h.text("level_num"), "3");
  EXPECT_EQ(stored(starkey::kEnterLevelGrade), 2500);
}

// The run ends with 20 points against a target of 1000, so the level fails. The continue uses up
// one of three, puts the score back to the 0 held on entry and deals a full new board.
TEST_F(Endless, AFailedLevelOffersAContinueThatRestoresTheEntryScore) {
  saveBoard({"22........", "0101010101"}, 1, 0);
  startEndless();
  // Drops the calls recorded while the game started, such as the banner, so that the exact list
  // below holds only what the failure caused.
  h.forget();
  h.tap(cellCentre(0, 1));
  h.advance(6);
  ASSERT_TRUE(visible("game_over"));
  EXPECT_TRUE(h.played("star/music/defeat.mp3"));
  EXPECT_EQ(h.hostCalls(), (std::vector<std::string>{"showInsertStatic"}));
  tapNode("continue");
  h.advance(0.1);
  ASSERT_NE(endless(), nullptr);
  EXPECT_EQ(star::starReviveNum, 2);
  EXPECT_EQ(star::grade, 0);
  EXPECT_EQ(star::level, 1);
  EXPECT_EQ(endless()->totalStarNum(), 100);
  EXPECT_NE(std::find(h.hostCalls().begin(), h.hostCalls().end(), "showNativeStatic"), h.hostCalls().end());
}

// With 3 continues the offer comes first and has to be closed; with 0 the final popup comes up by
// itself. Playing again restores all three in both cases.
TEST_F(Endless, ClosingTheContinueOrHavingNoneLeftEndsInTheFinalPopup) {
  for (int continues : {3, 0}) {
    // The run state is global and the first pass changes it, so each pass begins from a reset.
    star::resetRun();
    star::starReviveNum = continues;
    saveBoard({"22........", "0101010101"}, 1, 0);
    startEndless();
    h.tap(cellCentre(0, 1));
    h.advance(6);
    if (continues > 0) {
      ASSERT_TRUE(visible("game_over"));
      tapNode("close");
    }
    EXPECT_FALSE(visible("game_over"));
    ASSERT_TRUE(visible("Panel_2")) << continues;
    EXPECT_TRUE(visible("over_again"));
    EXPECT_EQ(h.text("aim_grade"), "1000");
    EXPECT_EQ(h.text("grade"), "20");
    tapNode("over_again");
    h.advance(0.1);
    ASSERT_NE(endless(), nullptr);
    EXPECT_EQ(star::level, 1);
    EXPECT_EQ(star::grade, 0);
    EXPECT_EQ(star::starReviveNum, 3);
  }
}

TEST_F(Endless, TheFinalPopupsBackDropsTheSaveAndResetsTheRun) {
  star::starReviveNum = 0;
  // Level 4 asks for 8000 and the run ends at 30 + 20 = 50. With no continue left the final popup
  // follows at once.
  saveBoard({"22........", "0101010101"}, 4, 30);
  startEndless();
  h.tap(cellCentre(0, 1));
  h.advance(6);
  // The flag is raised by hand so that finding it false afterwards shows that over_back cleared
  // it.
  h.settings().setBool(starkey::kArchive, true);
  tapNode("over_back");
  h.advance(0.1);
  EXPECT_EQ(screenName(), "StarHallScene");
  EXPECT_FALSE(h.settings().getBool(starkey::kArchive, true));
  EXPECT_EQ(star::level, 1);
  EXPECT_EQ(star::grade, 0);
}

// Groups of 4, 5 and 7 bring one, two and four echoes after the first pop, and praise starts at 5
// here. The pair of 1s stays on the board, so no sweep adds pops of its own to the count.
TEST_F(Endless, BigGroupsEchoAndEarnPraiseOnlyWithEffectsOn) {
  const struct {
    std::vector<std::string> board;
    int pops;
    const char* tip;
    const char* sound;
  } cases[] = {
      {{"11........", "0000......"}, 1 + 1, "", ""},
      {{"11........", "00000....."}, 1 + 2, "star/tips/tips_1.png", "star/music/great.mp3"},
      {{"11........", "0000000..."}, 1 + 4, "star/tips/tips_2.png", "star/music/unbelievable.mp3"},
  };
  for (const auto& c : cases) {
    saveBoard(c.board);
    StarGameLayer* game = startEndless();
    h.forget();
    h.tap(cellCentre(0, 0));
    EXPECT_EQ(h.picture("praise_tip"), c.tip);
    if (*c.sound) {
      EXPECT_TRUE(h.played(c.sound));
    }
    h.advance(1);
    EXPECT_EQ(effectsPlayed("star/music/pop_star.mp3"), c.pops);
    EXPECT_FALSE(game->isScheduled("playEffectMusic")) << "the echo timer stops after its last echo";
  }
  // With effects off the largest case must stay silent and also show no praise picture.
  h.settings().setInt(starkey::kEffectsOff, 1);
  saveBoard({"11........", "0000000..."});
  startEndless();
  h.forget();
  h.tap(cellCentre(0, 0));
  h.advance(1);
  EXPECT_TRUE(h.sounds().empty());
  EXPECT_FALSE(visible("praise_tip"));
}

// The first tap takes the ten 0s and lifts 900 to 1400, past the 1000 needed. The ten 1s then fall
// into row 0, so the second tap on the same cell scores another 500 while the target is already
// met.
TEST_F(Endless, ReachingTheTargetShowsTheLogoOnce) {
  saveBoard({"1.........", "0.........", "1111111111", "0000000000"}, 1, 900);
  startEndless();
  tapCell(5, 0);
  ASSERT_TRUE(visible("win_logo"));
  EXPECT_TRUE(h.played("star/music/grade_win.mp3"));
  h.advance(1.1);
  EXPECT_NEAR(h.find("win_logo")->y(), 480 + 230, 0.5);
  EXPECT_NEAR(h.find("win_logo")->scale(), 0.55, 0.01);
  // Forgetting the first sound lets the last check see only what the second tap plays.
  h.forget();
  tapCell(5, 0);
  EXPECT_FALSE(h.played("star/music/grade_win.mp3"));
}

TEST_F(Endless, TheBannerShowsWhileTheGameIsUp) {
  startEndless();
  EXPECT_EQ(h.hostCalls(), (std::vector<std::string>{"showBannerStatic"}));
  EXPECT_EQ(stored(starkey::kWhichPicture), 1);
  EXPECT_TRUE(h.played("star/music/ready_go.mp3"));
}

}  // namespace
}  // namespace startest

namespace startest {
namespace {

// Plays levels from start to outcome by real taps, so one level's end leads into the next as it
// does for a player.
class WholeRun : public StarScreenTest {
 protected:
  std::string playLevel();
};

// A player who always takes the biggest group, until the level ends; then
// waits for the outcome and answers the name of what came up.
std::string WholeRun::playLevel() {
  // The next level's layer: the one that ended stays locked until it goes.
  StarGameLayer* game = nullptr;
  for (int frame = 0; frame < 600; ++frame) {
    game = endless();
    if (game && !game->levelLocked()) break;
    h.frame();
  }
  if (!game || game->levelLocked()) return "no new level";
  while (!game->levelLocked()) {
    const StarGroups groups = game->model().findGroups();
    int best = 0;
    // On equal sizes the group with the lower number wins, so the choice for a given board is
    // fixed.
    for (int i = 1; i < groups.count; ++i)
      if (groups.size[i] > groups.size[best]) best = i;
    for (int at = 0; at < StarBoardModel::kCells; ++at) {
      // One cell is enough to take the whole group, so the first one found is tapped. Cells are
      // stored column by column: 37 is column 3, row 7.
      if (groups.label[at] != best) continue;
      h.tap(StarBoardLayer::positionOfItem(at / 10, at % 10) + eng::Vec2(27, 27));
      h.advance(0.2);
      break;
    }
  }
  // The outcome comes only after the bonus, the sweep and the decision, so frames are run until
  // one of the four names turns up. The limit makes a stuck game answer "nothing" instead of
  // hanging the test.
  for (int frame = 0; frame < 900; ++frame) {
    for (const char* outcome : {"next_level", "Panel_1", "game_over", "Panel_2"})
      if (h.find(outcome)) return outcome;
    h.frame();
  }
  return "nothing";
}

// The full bonus comes on top of the 50000, so level 2 is entered with 52000. The later boards are
// random, so the level at which the run fails is not fixed and is found by playing.
TEST_F(WholeRun, TwoLevelPassesThenAFailedLevelAndItsContinue) {
  // Level 1 is one colour: its single tap scores 50000, which carries the run
  // through the next levels until the targets pass it.
  std::vector<std::string> one(10, "3333333333");
  saveBoard(one);
  startEndless();
  EXPECT_EQ(playLevel(), "next_level");
  EXPECT_EQ(playLevel(), "Panel_1");
  tapNode("over_next");
  EXPECT_EQ(star::level, 3);
  std::string outcome;
  int passes = 2;
  // Only the popup needs a tap to go on; after the next_level overlay the following playLevel
  // waits for the new layer. Thirty passes bound the search, as level 31 already asks for 111000.
  for (; passes < 30; ++passes) {
    outcome = playLevel();
    if (outcome == "Panel_1") tapNode("over_next");
    if (outcome == "game_over" || outcome == "Panel_2") break;
  }
  ASSERT_EQ(outcome, "game_over") << "after " << passes << " passes";
  // The continue replays the failed level from the score it was entered with.
  const int entry = stored(starkey::kEnterLevelGrade);
  const int failedAt = star::level;
  tapNode("continue");
  EXPECT_EQ(star::starReviveNum, 2);
  EXPECT_EQ(star::grade, entry);
  EXPECT_EQ(star::level, failedAt);
  outcome = playLevel();
  // The replayed board is new, so it may pass or fail. Two continues remain, which is why a second
  // failure must offer another one and Panel_2 is not accepted.
  EXPECT_TRUE(outcome == "next_level" || outcome == "Panel_1" || outcome == "game_over") << outcome;
}

}  // namespace
}  // namespace startest
