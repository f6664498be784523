// Building the game screen, its touches, keys, back key and clock.
#include "sudu/sudu_game_scene.h"

#include <cstdio>

#include "app/host_bridge.h"
#include "app/stored_number.h"
#include "engine/invariants.h"
#include "engine/action.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "engine/widgets.h"
#include "engine/text_catalog.h"
#include "sudu/four_global.h"
#include "sudu/nine_global.h"
#include "sudu/six_global.h"
#include "sudu/sudu_board_geometry.h"
#include "sudu/sudu_game_pictures.h"
#include "sudu/sudu_game_store.h"
#include "sudu/sudu_select_level.h"
#include "sudu/x_global.h"

namespace {
// gameEnd stops the clock by the literal "timeUp", so changing the text here alone would leave it
// running after a win.
constexpr const char* kClockKey = "timeUp";
constexpr const char* kTimeFont = "Marker Felt.ttf";
// Digits are white glyphs tinted: the question's in blue, the player's in orange.
constexpr eng::Color3 kGivenInk(70, 110, 180);
// The ink is set once per cell when the board is built, so a digit filled in by a hint has this
// colour too.
constexpr eng::Color3 kEntryInk(240, 130, 30);
constexpr eng::Color4 kBoxLineInk(33, 64, 107, 255);

// The clock reads "mm:ss", as the game-over panel shows the time.
std::string twoDigits(int value) {
  // The width of two is a minimum: 7 gives "07" and 100 gives "100", and the buffer has room for
  // either.
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}
}  // namespace

eng::Node* SuduGameScene::createScene() {
  eng::Scene* scene = eng::Scene::make();
  scene->add(create());
  return scene;
}

// advertHints_ and pencil_ are set before init, which builds the whole screen.
SuduGameScene* SuduGameScene::create() {
  auto* layer = eng::pooled(new SuduGameScene());
  layer->advertHints_ = kAdvertHints;
  layer->pencil_ = false;
  layer->init();
  return layer;
}

// The scene borrows what this returns and must not delete it: the Six and Nine objects are static
// singletons, so their grids outlive the screen. An unknown code gets the four board, the same
// fallback gridSetScale uses.
GlobalFather* SuduGameScene::whGame(int code) {
  switch (code) {
    case 202: return SixGlobal::shareGlobal();
    case 204: return NineGlobal::shareGlobal();
    case 206: return XGlobal::shareGlobal();
    default: return FourGlobal::shareGlobal();
  }
}

float SuduGameScene::gridSetScale(int code) {
  const sudu::Kind* k = sudu::kindByCode(code);
  return suduBoard::cellScale(k ? *k : sudu::kind(sudu::KindId::Four));
}

const std::vector<SuduCell>& SuduGameScene::cells() const { return game_->grid(); }

// The order matters. The HUD needs the hints, kind and level; the board needs the marker, the
// puzzle and noPuzzle_; and the clock starts after game_time because updateGame writes to both
// clock labels without testing them.
bool SuduGameScene::init() {
  hints_ = suduStore::readHints();
  gameOver_ = false;
  const eng::Size visible = eng::Stage::get().visibleSize();
  visibleWidth_ = visible.width;
  visibleHeight_ = visible.height;
  kind_ = &suduStore::readKind();
  level_ = suduStore::readPresentLevel(*kind_);
  n_ = kind_->n;
  buildHud();
  marker_ = suduStore::readMarker(*kind_, level_);
  // Only a game marked as saved resumes its time. After a win the panel has put the level number
  // in the marker.
  elapsed_ = marker_ == suduStore::kSavedGame ? suduStore::readTime(*kind_, level_) : 0;
  game_ = whGame(kind_->code);
  game_->createSudoku();
  // Pencil marks belong to one puzzle: none may reach the next one.
  game_->clearFlags();
  // The catalogue has said why, in one line; the screen goes back to the list.
  noPuzzle_ = !game_->hasPuzzle();
  buildNumberButtons();
  buildBoard();
  game_time();
  listen();
  leaving_ = false;
  startClock();
  return true;
}

void SuduGameScene::buildHud() {
  const float w = visibleWidth_, h = visibleHeight_;
  auto* bg = eng::Sprite::make("hallScene/hall_bg.png");
  bg->setPosition(w / 2, h / 2);
  bg->setScale(0.75f);
  add(bg);
  auto* logo = eng::Sprite::make(suduPic::kLogo);
  logo->setPosition(w / 2, h - 50);
  logo->setScale(0.75f);
  add(logo);
  const eng::Vec2 centre = suduBoard::boardCentre(*kind_, h);
  auto* frame = eng::Sprite::make(suduPic::kFrame);
  frame->setPosition(centre);
  frame->setScale(0.75f);
  add(frame);

  eng::Button* hint = makeButton(suduPic::kHint, suduPic::kHintDown, "tishi", {w - 60, h / 2 + 290}, [this] { useHint(); });
  add(hint, 1);
  auto* dot = eng::Sprite::make(suduPic::kRedDot);
  // The dot is a child of the button, so its place is measured in the button's own size, 12 in
  // from the far corner; the label sits on the dot in the same way.
  dot->setPosition(hint->size().width - 12, hint->size().height - 12);
  hint->add(dot);
  hintLabel_ = eng::Label::system(std::to_string(hints_), "", 20);
  hintLabel_->setTextColor(eng::Color4(246, 3, 82, 255));
  hintLabel_->setScale(1 / 0.75f);
  hintLabel_->setPosition(dot->size().width / 2, dot->size().height / 2);
  dot->add(hintLabel_, 0, kHintBadgeTag);

  // The way back does what the back key does, from where the level list keeps its own.
  add(makeButton(suduPic::kBack, suduPic::kBackDown, "sudu_back", {52.5f, h - 48.75f}, [this] { onBack(); }), 1);

  add(makeButton(suduPic::kRule, suduPic::kRuleDown, "rule", {w - 150, h / 2 + 290}, [this] { ruleLayer(); }), 1);

  addSign();

  // Both tables are indexed by the numeric value of KindId, so they must follow the order of that
  // enum. A kind added there needs an entry in each, or the index runs past the end.
  static const char* kTitles[] = {"四宫", "六宫", "九宫", "X数独"};
  static const char* kLogos[] = {suduPic::kFourLogo, suduPic::kSixLogo, suduPic::kNineLogo, suduPic::kXLogo};
  const int k = static_cast<int>(kind_->id);
  auto* kindLogo = eng::Sprite::make(kLogos[k]);
  kindLogo->setScale(0.6f);
  kindLogo->setPosition(45, h - 118);
  add(kindLogo);
  auto* title = eng::Label::system(eng::tr(kTitles[k]), "", 40);
  title->setName("sudu_title");
  title->setScale(0.75f);
  title->setTextColor(eng::Color4(33, 64, 107, 255));
  // It starts just right of the logo, however long the words are in the language spoken.
  title->setAnchor(0, 0.5f);
  // Half the scaled logo width plus 3 is added to the logo's centre: a logo 100 wide puts the
  // title at 45 + 30 + 3 = 78.
  title->setPosition(45 + kindLogo->size().width * 0.6f / 2 + 3, h - 118);
  add(title);
  auto* levelTag = eng::Sprite::make(suduPic::kLevelTag);
  levelTag->setScale(0.75f);
  levelTag->setPosition(270, h - 118);
  add(levelTag);
  auto* levelLabel = eng::Label::system(std::to_string(level_), "", 30);
  levelLabel->setName("sudu_level");
  levelLabel->setTextColor(eng::Color4(255, 255, 255, 255));
  levelLabel->setPosition(270, h - 118);
  add(levelLabel, 1);
}

void SuduGameScene::buildNumberButtons() {
  const float w = visibleWidth_, h = visibleHeight_;
  const float rowY = h / 4 - 135;
  // The end buttons of the bottom row stand 270 apart on the four board, 400 on the six and 390 on
  // the nine, where the row holds only seven digits.
  const float spacing = n_ == 4 ? 90.f : n_ == 6 ? 80.f : 65.f;
  for (int i = 0; i <= n_; ++i) {
    eng::Button* b = i == 0 ? eng::Button::make(suduPic::kErase, suduPic::kEraseDown)
                            : eng::Button::make(suduPic::digitButton(i), suduPic::digitButtonDown(i));
    b->setScale(0.75f);
    b->setName(i == 0 ? "sudu_erase" : "sudu_num_" + std::to_string(i));
    if (i == 0) {
      b->setPosition(w / 4 - 80, h / 2 + 290);
    } else if (n_ == 9 && i <= 2) {
      // The 9 x 9 keypad has seven digits in its row and 1 and 2 raised at its ends.
      b->setPosition(w / 2 + (i == 1 ? -3 : 3) * spacing, rowY + 60);
    } else {
      const int first = n_ == 9 ? 3 : 1;
      const int count = n_ - first + 1;
      // Centres the row on the screen: on the nine board digit 3 lands at (0 - 3) * 65 = -195 from
      // the middle and digit 9 at +195, right below the raised 1 and 2.
      b->setPosition(w / 2 + (static_cast<float>(i - first) - (count - 1) / 2.0f) * spacing, rowY);
    }
    b->onClick([this](eng::Node* sender) { clickNum(sender); });
    // The digit is carried by the tag: clickNum compares the sender with the children tagged from
    // kNumButtonTag to kNumButtonTag + n_.
    add(b, 1, kNumButtonTag + i);
  }
}

void SuduGameScene::buildBoard() {
  // A reference, so restored digits go straight into the shared puzzle object that fillGrid,
  // checkGrid and isFinish also read.
  std::vector<SuduCell>& grid = game_->grid();
  const bool restore = marker_ == suduStore::kSavedGame && !noPuzzle_;
  const float scale = suduBoard::cellScale(*kind_);
  int lastEditable = -1;
  for (int r = 0; r < n_; ++r) {
    for (int c = 0; c < n_; ++c) {
      // Cells are numbered r first: on the nine board r = 2, c = 5 is index 23. The tags,
      // question_ and selected_ all use this number.
      const int index = r * n_ + c;
      SuduCell& cell = grid[index];
      // Keeps the question as it was opened, 0 for a cell the player fills, so that
      // invariantProblem can tell whether a given digit has changed.
      question_.push_back(cell.given ? cell.value : 0);
      // A given cell always keeps its question's digit, whatever was saved.
      if (restore && !cell.given) cell.value = suduStore::readCell(*kind_, r, c, level_);
      const eng::Vec2 at = suduBoard::cellPosition(*kind_, r, c, visibleHeight_);
      const bool diagonal = kind_->diagonals && (r == c || r + c == n_ - 1);
      auto* bg = eng::Sprite::make(diagonal ? suduPic::kCellDiagonal : suduPic::kCellGiven);
      bg->setScale(scale);
      bg->setPosition(at);
      add(bg, 1, kCellBgTag + index);
      // An empty cell gets an empty text; its 0 would otherwise be drawn as a digit.
      const bool shown = cell.given || cell.value > 0;
      auto* digit = eng::Label::charMap(shown ? std::to_string(cell.value) : "", suduPic::kCellDigits, 22, 30, '0');
      digit->setScale(suduBoard::digitScale(*kind_));
      digit->setPosition(at);
      digit->setColor(cell.given ? kGivenInk : kEntryInk);
      add(digit, 2, kDigitTag + index);
      if (!cell.given) {
        lastEditable = index;
        // Each empty cell overwrites the one before, so the last empty one ends up selected: with
        // cells 4, 17 and 60 empty, the selection starts at 60.
        if (cell.value == 0) selected_ = index;
      }
    }
  }
  // A full restored board still needs a selection: its last editable cell.
  if (selected_ < 0) selected_ = lastEditable;
  // The box borders lie in the gaps between the boxes, over the board's frame.
  for (const suduBoard::BoxLine& line : suduBoard::boxLines(*kind_, visibleHeight_)) {
    auto* bar = eng::Panel::make();
    bar->setName("sudu_box_line");
    bar->setAnchor(0.5f, 0.5f);
    bar->setSize(line.size.width, line.size.height);
    bar->setFill(eng::Panel::Fill::Solid);
    bar->setFillColor(kBoxLineInk);
    bar->setPosition(line.centre);
    add(bar, 1);
  }
  // Gives the cells their real backgrounds, including the conflicts of a restored game and the
  // selection; the pictures chosen in the loop are only a start.
  checkGrid();
}

void SuduGameScene::game_time() {
  const float h = visibleHeight_;
  // 754 elapsed seconds split into 12 minutes and 34 seconds, from which updateGame counts on.
  seconds_ = elapsed_ % 60;
  minutes_ = elapsed_ / 60;
  // Minutes end left of the colon, seconds start right of it.
  auto clockLabel = [&](int value, const char* name, float anchorX, float x) {
    eng::Label* label = eng::Label::charMap(twoDigits(value), suduPic::kTimeDigits, 44, 58, '0');
    label->setName(name);
    label->setScale(0.5f);
    label->setAnchor(anchorX, 0.5f);
    label->setPosition(x, h - 118);
    add(label, 1);
    return label;
  };
  minutesLabel_ = clockLabel(minutes_, "sudu_minutes", 1, visibleWidth_ - 70);
  auto* colon = eng::Label::system(":", kTimeFont, 30);
  colon->setTextColor(eng::Color4(33, 64, 107, 255));
  colon->setPosition(visibleWidth_ - 60, h - 116);
  add(colon, 1);
  secondsLabel_ = clockLabel(seconds_, "sudu_seconds", 0, visibleWidth_ - 50);
}

void SuduGameScene::listen() {
  eng::TouchHandler touch;
  touch.swallow = true;
  // A touch is claimed only when it begins on an editable cell. The selection is made on release
  // with a fresh lookup, so sliding to another editable cell selects that one, and letting go
  // elsewhere changes nothing.
  touch.began = [this](const eng::Touch& t) { return boardTakesInput() && get_tag(t.location) >= 0; };
  touch.moved = [](const eng::Touch&) {};
  touch.ended = [this](const eng::Touch& t) {
    if (!boardTakesInput()) return;
    const int index = get_tag(t.location);
    if (index < 0) return;
    selected_ = index;
    checkGrid();
  };
  eng::Input::get().addTouch(this, touch);

  eng::KeyHandler keys;
  keys.released = [this](eng::Key k) { onKey(k); };
  eng::Input::get().addKeys(this, keys);

  // Tied to this scene and removed when it leaves: other games send "backStepL" too.
  eng::Input& input = eng::Input::get();
  // onBack sends this event when the rules are put away, and that is how the clock resumes.
  listeners_.push_back(input.listen("backStepL", [this](void*) {
    if (!gameOver_) startClock();
  }, 1, this));
  listeners_.push_back(input.listen("ud_used_time", [this](void*) {
    if (!gameOver_) udPastTime();
  }, 1, this));
  // After a win the panel has replaced the marker; without the gameOver_ test this event would
  // mark the solved level as a saved game again.
  listeners_.push_back(input.listen("ud_continue_num", [this](void*) {
    if (!gameOver_) isContinueData();
  }, 1, this));
}

void SuduGameScene::stopListening() {
  for (int id : listeners_) eng::Input::get().remove(id);
  listeners_.clear();
}

void SuduGameScene::onEnter() {
  eng::Layer::onEnter();
  xGetBanner();
  // The check captures this scene, so onExit has to remove it by the id kept here.
  invariant_ = eng::addInvariant("sudoku game", [this] { return invariantProblem(); });
  if (noPuzzle_) {
    // An empty board that one erase would "win": never shown, the list comes back.
    scheduleOnce("noPuzzle", [](float) { eng::Stage::get().replace(SuduSelectLevel::createScene()); }, 0);
  }
}

void SuduGameScene::onExit() {
  xCloseBanner();
  eng::removeInvariant(invariant_);
  invariant_ = 0;
  stopListening();
  eng::Layer::onExit();
}

// Returns the first broken rule as text, or an empty string when all hold. Without a puzzle there
// is nothing to check.
std::string SuduGameScene::invariantProblem() const {
  if (noPuzzle_) return "";
  const std::vector<SuduCell>& grid = game_->grid();
  for (int i = 0; i < n_ * n_; ++i) {
    const eng::Label* digit = digitLabel(i);
    if (!digit) return "cell " + std::to_string(i) + " has no digit label";
    const std::string& shown = digit->text();
    // A label is either empty or one character from '1' to the board's highest digit, '6' on the
    // six board; a visible "0" counts as a problem.
    if (!shown.empty() && (shown.size() != 1 || shown[0] < '1' || shown[0] > '0' + n_))
      return "cell " + std::to_string(i) + " shows \"" + shown + "\"";
    if (grid[i].value < 0 || grid[i].value > n_) return "cell " + std::to_string(i) + " holds " + std::to_string(grid[i].value);
    if (question_[i] != 0 && (!grid[i].given || shown != std::to_string(question_[i])))
      return "given cell " + std::to_string(i) + " shows \"" + shown + "\" instead of " + std::to_string(question_[i]);
  }
  if (selected_ >= 0 && grid[selected_].given) return "the selection rests on a given cell";
  if (hints_ < 0 || advertHints_ < 0 || elapsed_ < 0) return "a negative count";
  for (const char* key : {"gold_coin", "give_present", "sudu_game_cout"}) {
    const stored::Whole w = stored::peekWhole(key);
    // Only a stored value that reads as a number is judged; other states are passed over.
    if (w.state == stored::Whole::Number && w.value < 0) return std::string(key) + " is negative";
  }
  return "";
}

// The common gate for touches, digit keys, keypad and hints. A new overlay that should stop play
// has to be reflected here, or input would reach the board beneath it.
bool SuduGameScene::boardTakesInput() const {
  return !gameOver_ && !rulePause_ && !noPuzzle_ && !childByTag(kTipsTag);
}

// Gives the index of the editable cell under a point, or -1. Given cells are skipped, which keeps
// a touch from selecting one.
int SuduGameScene::get_tag(eng::Vec2 location) {
  const float half = suduBoard::touchHalfSize(*kind_);
  const float scale = suduBoard::cellScale(*kind_);
  const std::vector<SuduCell>& grid = game_->grid();
  int hit = -1;
  for (int index = 0; index < n_ * n_; ++index) {
    if (grid[index].given) continue;
    eng::Sprite* bg = cellBg(index);
    if (!bg) continue;
    bg->setScale(scale);
    const eng::Vec2 at = bg->position();
    // The edges themselves miss. On the nine board the squares are 46 wide at a pitch of 55, so a
    // strip of 9 between neighbours belongs to no cell.
    if (location.x > at.x - half && location.x < at.x + half && location.y > at.y - half &&
        location.y < at.y + half)
      hit = index;
  }
  return hit;
}

void SuduGameScene::onKey(eng::Key k) {
  // Handled ahead of the input gate, because back must still close the rules while the board takes
  // no input.
  if (k == eng::Key::Back) {
    onBack();
    return;
  }
  if (!boardTakesInput()) return;
  const int digit = eng::digitOfKey(k);
  // A digit above n_ matches no branch: 7 on the four board does nothing.
  if (digit >= 1 && digit <= n_) {
    fillGrid(digit);
  } else if (digit == 0 || k == eng::Key::Delete || k == eng::Key::Backspace) {
    fillGrid(0);
  } else if (k == eng::Key::Right) {
    moveSelection(1, 0);
  } else if (k == eng::Key::Left) {
    moveSelection(-1, 0);
  } else if (k == eng::Key::Up) {
    moveSelection(0, 1);
  } else if (k == eng::Key::Down) {
    moveSelection(0, -1);
  }
}

void SuduGameScene::moveSelection(int dr, int dc) {
  // The first grid index runs along the screen's x axis, the second up its y axis;
  // the selection jumps over given cells and stays put at the board's edge.
  if (selected_ < 0) return;
  int r = selected_ / n_, c = selected_ % n_;
  // On the four board, Right from cell 5 tries 9 and, if that is given, 13. If 13 is given too, r
  // reaches 4 and the selection stays at 5.
  for (;;) {
    r += dr;
    c += dc;
    if (r < 0 || r >= n_ || c < 0 || c >= n_) return;
    if (!game_->grid()[r * n_ + c].given) break;
  }
  selected_ = r * n_ + c;
  checkGrid();
}

// The cases are tried in order: open rules are closed, a finished game ignores the key because the
// panel has its own buttons, and otherwise the screen is left for the level list.
void SuduGameScene::onBack() {
  if (rulePause_) {
    removeChildByTag(kRulePanelTag);
    removeChildByTag(kRuleShadeTag);
    removeChildByTag(kPencilHelpTag);
    eng::Input::get().send("backStepL");
    rulePause_ = false;
    return;
  }
  if (gameOver_) return;
  // leaveForList has already saved and replaced the scene, so a second press must not do both
  // again.
  if (leaving_) {
    removeChildByTag(1002);
    leaving_ = false;
    return;
  }
  leaveForList();
}

void SuduGameScene::leaveForList() {
  // An empty board must not be marked as a saved game: udPastTime and isContinueData do not test
  // noPuzzle_ themselves.
  if (!noPuzzle_) {
    udPastTime();
    isContinueData();
    readGridArray();
  }
  eng::Stage::get().replace(SuduSelectLevel::createScene());
  removeChildByTag(kPencilHelpTag);
  leaving_ = true;
}

void SuduGameScene::startClock() {
  schedule(kClockKey, [this](float dt) { updateGame(dt); }, 1.0f);
}

// Each call counts as one second, whatever time has passed. elapsed_ is the value that gets saved
// and stops at kMaxSeconds; seconds_ and minutes_ only feed the labels, 0:59 turning into 1:00.
void SuduGameScene::updateGame(float) {
  if (elapsed_ < suduStore::kMaxSeconds) ++elapsed_;
  ++seconds_;
  if (seconds_ >= 60) {
    seconds_ = 0;
    ++minutes_;
  }
  secondsLabel_->setText(twoDigits(seconds_));
  minutesLabel_->setText(twoDigits(minutes_));
}

// rulePause_ closes the board to input and the clock is unscheduled, so reading the rules costs no
// time. onBack undoes both.
void SuduGameScene::ruleLayer() {
  if (gameOver_ || rulePause_) return;
  rulePause_ = true;
  unschedule(kClockKey);
  // The rules over a shade that takes every touch; the back key (or the close
  // button) puts them away and starts the clock again.
  auto* shade = eng::Panel::make();
  shade->setSize(visibleWidth_, visibleHeight_);
  shade->setFill(eng::Panel::Fill::Solid);
  shade->setFillColor(eng::Color4(20, 40, 70, 150));
  shade->setTouchEnabled(true);
  add(shade, 30, kRuleShadeTag);
  eng::Sprite* panel = addCentred(suduPic::kRulePanel, "sudu_rule_panel", 31, kRulePanelTag);
  panel->add(makeButton(suduPic::kClose, suduPic::kCloseDown, "sudu_rule_close",
                        {panel->size().width - 40, panel->size().height - 40},
                        [this] {
                          // Without this test a second click, after the rules are closed, would
                          // fall through onBack and leave the game.
                          if (rulePause_) onBack();
                        },
                        1.0f));
}

// The button is returned without a parent, so the caller has to add it. The handler is moved into
// the click callback, which drops the sender.
eng::Button* SuduGameScene::makeButton(const std::string& normal, const std::string& pressed, const std::string& name,
                                       eng::Vec2 at, std::function<void()> onClick, float scale) {
  auto* b = eng::Button::make(normal, pressed);
  b->setName(name);
  b->setScale(scale);
  b->setPosition(at);
  b->onClick([onClick = std::move(onClick)](eng::Node*) { onClick(); });
  return b;
}

// Unlike makeButton, this adds the sprite to the scene itself; the pointer is returned so that the
// caller can put children on it.
eng::Sprite* SuduGameScene::addCentred(const char* picture, const char* name, int z, int tag) {
  auto* sprite = eng::Sprite::make(picture);
  sprite->setName(name);
  sprite->setScale(0.75f);
  sprite->setPosition(visibleWidth_ / 2, visibleHeight_ / 2);
  add(sprite, z, tag);
  return sprite;
}

// Null when no child has the tag, so callers test the result. The cast is unchecked: only sprites
// may carry tags from kCellBgTag up to the last cell, and that range must not meet the digit
// labels' range, 81 tags each on a nine board.
eng::Sprite* SuduGameScene::cellBg(int index) const {
  return static_cast<eng::Sprite*>(childByTag(kCellBgTag + index));
}

eng::Label* SuduGameScene::digitLabel(int index) const {
  return static_cast<eng::Label*>(childByTag(kDigitTag + index));
}
