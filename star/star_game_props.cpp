// The endless game's props (bomb, single recolour, recolour all), the popup
// that refills a prop that ran out, and the saved game.
#include <algorithm>
#include <cstdlib>

#include "app/count_badge.h"
#include "app/host_bridge.h"
#include "app/ui_utils.h"
#include "engine/action.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/widgets.h"
#include "star/star_game_layer.h"
#include "star/star_pause_game.h"
#include "star/star_run.h"
#include "star/star_store.h"

namespace {

// The arrays here and in the class are indexed from 0 while props are numbered from 1, so a prop
// is looked up as prop - 1. Prop 2, for instance, is kPropKeys[1], tag 111 and props_[1]. The
// order of all these lists has to stay the same.
constexpr const char* kPropKeys[3] = {starkey::kBoom, starkey::kOneExch, starkey::kAllExch};
constexpr int kPropTags[3] = {StarGameLayer::kBoomTag, StarGameLayer::kOneExchTag, StarGameLayer::kAllExchTag};
// These numbers also go into star::wh_property, where the refill button of the popup reads them
// back.
constexpr int kBomb = 1, kOneExch = 2, kAllExch = 3;

}  // namespace

// Loads the three counts and builds the button, badge and ring for each prop. The pointers kept in
// propItems_, propLabels_ and armedRings_ are what showPropCount and showArmed later work on;
// until this has run they are null and both methods skip them.
void StarGameLayer::addPropButtons() {
  struct Button {
    const char* name;
    const char* normal;
    const char* pressed;
    float y;
  };
  // The single recolour wears the stick picture, the recolour all the transform one.
  const Button buttons[3] = {{"props_boom", "star/game/props_boom.png", "star/game/props_boom1.png", 868},
                             {"props_trans", "star/game/props_stick.png", "star/game/props_stick1.png", 790},
                             {"props_stick", "star/game/props_trans.png", "star/game/props_trans1.png", 712}};
  eng::Menu* menu = eng::Menu::make();
  for (int i = 0; i < 3; ++i) {
    // From here on props_ is the working count. Each later change is made there first and then
    // written to the settings.
    props_[i] = starstore::readCount(kPropKeys[i]);
    eng::MenuImage* item = eng::MenuImage::make(buttons[i].normal, buttons[i].pressed, [this, i](eng::Node*) {
      if (i == 0) props_boom();
      if (i == 1) props_trans();
      if (i == 2) props_stick();
    });
    item->setScale(0.75f);
    item->setPosition(492, buttons[i].y);
    item->setName(buttons[i].name);
    menu->addItem(item);
    propItems_[i] = item;
    eng::Sprite* dot = eng::Sprite::make("star/game/red_dot.png");
    // Sizes and positions inside the button are in its unscaled units, so the dot sits 8 units in
    // from the top right corner whatever the 0.75 scale does on screen.
    dot->setPosition(item->size().width - 8, item->size().height - 8);
    dot->setName(std::string(buttons[i].name) + "_dot");
    item->add(dot);
    eng::Label* count = eng::Label::system(badgeText(props_[i]), "system", 20);
    count->setTextColor(eng::Color4(255, 255, 255, 255));
    count->setPosition(dot->size().width / 2, dot->size().height / 2);
    count->setName(std::string(buttons[i].name) + "_num");
    dot->add(count, 0, kPropTags[i]);
    fitBadgeText(count, dot->size().width);
    propLabels_[i] = count;
    // The recolour-all prop works as soon as it is pressed and is never armed, so armedRings_ has
    // two slots and index 2 must not reach this block.
    if (i < 2) {
      // The bomb and the wand wait for a tap on the board: a ring marks the armed one.
      eng::Sprite* ring = eng::Sprite::make("star/game/prop_armed.png");
      ring->setPosition(item->size().width / 2, item->size().height / 2);
      ring->setName(std::string(buttons[i].name) + "_armed");
      ring->setVisible(false);
      item->add(ring, -1);
      armedRings_[i] = ring;
    }
  }
  add(menu, 2, "props_menu");
}

// Takes a prop number from 1 to 3. The badge text is fitted again after every change because a
// count with more digits needs more room in the same dot.
void StarGameLayer::showPropCount(int prop) {
  eng::Label* count = propLabels_[prop - 1];
  if (!count) return;
  count->setText(badgeText(props_[prop - 1]));
  if (count->parent()) fitBadgeText(count, count->parent()->size().width);
}

// Takes one off and saves it at once, so leaving the game does not bring a used prop back. Nothing
// here stops the count at zero: callers test for at least 1 first.
void StarGameLayer::spendProp(int prop) {
  props_[prop - 1] -= 1;
  showPropCount(prop);
  eng::settings().setInt(kPropKeys[prop - 1], props_[prop - 1]);
  eng::settings().flush();
}

// Brings buttons and rings in line with the flags, so it is called after the flags change. It can
// be called repeatedly: a ring that is already in the right state is left alone and its pulse is
// not restarted.
void StarGameLayer::showArmed() {
  // An armed prop keeps its button pressed and ringed until it is used or
  // cancelled; the wand's stays while its palette is open.
  const bool armed[2] = {bombArmed_, transArmed_ || paletteOpen_};
  for (int i = 0; i < 2; ++i) {
    if (propItems_[i]) propItems_[i]->setSelected(armed[i]);
    eng::Sprite* ring = armedRings_[i];
    if (!ring || ring->visible() == armed[i]) continue;
    ring->setVisible(armed[i]);
    // The old pulse is stopped and the scale put back to 1 first. Otherwise a ring hidden halfway
    // through a pulse would come back at an odd size.
    ring->stopAllActions();
    ring->setScale(1);
    if (armed[i])
      ring->run(eng::act::forever(eng::act::sequence({eng::act::scaleTo(0.5f, 1.08f), eng::act::scaleTo(0.5f, 1)})));
  }
  // Both ways of closing the palette clear paletteOpen_ and then come here, which is where the
  // ring on the aimed star is taken away.
  if (!paletteOpen_) removeChildByTag(kTransTargetTag);
}

// The bomb is paid for when it is armed, not when it goes off. Pressing the button again while it
// is armed spends nothing more.
void StarGameLayer::props_boom() {
  // Props wait while the level ends or the palette is open.
  if (levelEnded_ || paletteOpen_) return;
  if (props_[0] < 1) {
    // Records which prop the popup is to refill, since propLayer takes no argument.
    star::wh_property = kBomb;
    propLayer();
    return;
  }
  if (!bombArmed_) spendProp(kBomb);
  bombArmed_ = true;
  showArmed();
}

// Works like props_boom: one is spent on arming. Closing the palette by its cancel button hands
// that one back in backClickCallBack.
void StarGameLayer::props_trans() {
  if (levelEnded_ || paletteOpen_) return;
  if (props_[1] < 1) {
    star::wh_property = kOneExch;
    propLayer();
    return;
  }
  if (!transArmed_) spendProp(kOneExch);
  transArmed_ = true;
  showArmed();
}

// Needs no tap on the board, so it recolours, pays and checks the board in one go. The check comes
// last because the new colours may leave nothing to play.
void StarGameLayer::props_stick() {
  if (levelEnded_ || paletteOpen_) return;
  if (props_[2] < 1) {
    star::wh_property = kAllExch;
    propLayer();
    return;
  }
  runStick();
  spendProp(kAllExch);
  endIfStuck();
}

// Clears the tapped star and the eight cells around it, lets the rest settle, then checks whether
// play can go on.
void StarGameLayer::runBoom(eng::Vec2 p) {
  Star* hit = pointToStar(p);
  bombArmed_ = false;
  if (!hit) return;
  // The cell is copied out first because the star itself may be gone once the taking starts; hit
  // is not used after this line.
  const int column = hit->column(), row = hit->row();
  static const int kAround[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
  // No bounds are tested here. A hit at column 0, row 0 asks for cells such as (-1, -1), so
  // takeStar has to cope with places off the board.
  for (const auto& d : kAround) takeStar(column + d[0], row + d[1], 9);
  takeStar(column, row, 0);
  // The stars must settle before endIfStuck, because falling stars can form new groups.
  starDown();
  endIfStuck();
}

// Only opens the palette; the recolouring happens in colorButton. A tap that hits no star changes
// nothing, so the wand stays armed for another try.
void StarGameLayer::runTrans(eng::Vec2 p) {
  Star* hit = pointToStar(p);
  if (!hit) return;
  transCell_ = {hit->column(), hit->row()};
  eng::Sprite* palette = eng::Sprite::make("star/game/menu_Text1.png");
  const eng::Vec2 at = hit->position();
  // Keeps the palette on screen by shifting it away from a near side. A star at x 100 puts it at
  // 270, one at 400 puts it at 230, and one at 270 puts it at 297, right over the star's centre.
  const float x = at.x < 170 ? at.x + 170 : at.x > 370 ? at.x - 170 : at.x + 27;
  palette->setPosition(x, at.y + 82);
  palette->setName("palette");
  add(palette, 4, kPaletteTag);
  paletteOpen_ = true;
  // The star to repaint wears a ring, and the palette's pointer hangs over it
  // wherever the palette had to stand.
  const eng::Vec2 starCentre = at + eng::Vec2(27, 27);
  eng::Sprite* target = eng::Sprite::make("star/game/trans_target.png");
  target->setScale(0.75f);
  target->setPosition(starCentre);
  target->setName("trans_target");
  add(target, 3, kTransTargetTag);
  eng::Sprite* pointer = eng::Sprite::make("star/game/menu_tip.png");
  // Turns the star's screen x into the palette's own x, which works by plain subtraction because
  // the palette is not scaled. The clamp keeps the pointer its own width away from either end, and
  // needs a palette at least twice as wide as the pointer.
  const float left = x - palette->size().width / 2;
  const float edge = pointer->size().width;
  pointer->setPosition(std::clamp(starCentre.x - left, edge, palette->size().width - edge), 0);
  pointer->setAnchor(0.5f, 1);
  pointer->setName("palette_pointer");
  palette->add(pointer);
  const float middle = palette->size().height / 2;
  for (int colour = 0; colour < 5; ++colour) {
    eng::Button* b = eng::Button::make(Star::pictureOf(colour), Star::pictureOf(colour));
    b->setScale(0.75f);
    // The colours stand at x 54, 108, 162, 216 and 270, and the cancel button takes the sixth
    // place at 324.
    b->setPosition(54.0f * (colour + 1), middle);
    // Tags run from 1 to 5 for colours 0 to 4; colorButton takes the 1 off again.
    b->setTag(colour + 1);
    b->setName("colour_" + std::to_string(colour));
    b->onClick([this](eng::Node* sender) { colorButton(sender->tag()); });
    palette->add(b);
  }
  eng::Button* cancel = eng::Button::make("star/game/back_click.png", "star/game/back_click1.png");
  cancel->setScale(0.75f);
  cancel->setPosition(324, middle);
  cancel->setName("palette_cancel");
  cancel->onClick([this](eng::Node*) { backClickCallBack(); });
  palette->add(cancel);
}

void StarGameLayer::colorButton(int tag) {
  // The cell the tap was aimed at, not whatever star now passes under the tap point.
  if (Star* s = starAt(transCell_.column, transCell_.row)) {
    // The picture and the model each hold the colour, so both are changed together; otherwise the
    // groups found would not match what the player sees.
    s->setStarColor(tag - 1);
    model_.setStar(transCell_.column, transCell_.row, tag - 1);
  }
  removeChildByTag(kPaletteTag);
  transArmed_ = false;
  paletteOpen_ = false;
  showArmed();
  // A new colour can break up the last group as well as make one.
  endIfStuck();
}

// Cancels the recolour and returns the prop spent on arming: a count that went from 3 to 2 is 3
// again. The board has not changed, so there is no finish check.
void StarGameLayer::backClickCallBack() {
  removeChildByTag(kPaletteTag);
  props_[1] += 1;
  showPropCount(kOneExch);
  eng::settings().setInt(starkey::kOneExch, props_[1]);
  eng::settings().flush();
  transArmed_ = false;
  paletteOpen_ = false;
  showArmed();
}

void StarGameLayer::runStick() {
  for (int c = 0; c < StarBoardModel::kSide; ++c) {
    for (int r = 0; r < StarBoardModel::kSide; ++r) {
      if (!starAt(c, r)) continue;
      const int draw = static_cast<int>(lrand48() % 5);
      // Draw 0 gives colour 4 and draws 1 to 4 give colours 0 to 3, so each colour has one draw in
      // five. Empty cells were skipped above, which keeps the shape of the board.
      placeStar(draw == 0 ? 4 : draw - 1, c, r);
    }
  }
}

void StarGameLayer::endIfStuck() {
  if (!levelEnded_ && isFinish()) levelEnd();
}

void StarGameLayer::propLayer() {
  eng::Node* popup = eng::loadLayout("star/popup/propNode.csb");
  if (!popup) return;
  popup->setScale(0.75f);
  popup->setName("prop_popup");
  add(popup, 10, kPropPopupTag);
  eng::Node* panel = UIUtils::seekNodeByName(popup, "Panel_1");
  if (!panel) panel = popup;
  UIUtils::initButtonClick(panel, "Button_1", [this, popup](eng::Node*) {
    xGetNative();
    // Read when the button is pressed, not when the popup opens. The range test protects the
    // arrays: a value of 0 would index slot -1.
    const int prop = star::wh_property;
    if (prop >= 1 && prop <= 3) {
      props_[prop - 1] += 3;
      showPropCount(prop);
      eng::settings().setInt(kPropKeys[prop - 1], props_[prop - 1]);
      eng::settings().flush();
    }
    // Holds the popup until the callback ends, since the button now being handled belongs to it.
    eng::Ref<eng::Node> keep(popup);
    popup->removeFromParent();
  });
  UIUtils::initButtonClick(panel, "Button_2", [popup](eng::Node*) {
    eng::Ref<eng::Node> keep(popup);
    popup->removeFromParent();
  });
}

void StarGameLayer::backKey() {
  if (childByTag(kPropPopupTag)) {
    removeChildByTag(kPropPopupTag);
    return;
  }
  StarBoardLayer::backKey();
}

// Writes every cell, empty ones too, so that no star from an earlier save is left behind. Flushing
// is left to the caller.
void StarGameLayer::writeStarArray() {
  for (int c = 0; c < StarBoardModel::kSide; ++c)
    for (int r = 0; r < StarBoardModel::kSide; ++r)
      eng::settings().setInt(starkey::cellKey(c, r), model_.colourAt(c, r));
}

void StarGameLayer::readStarArray() {
  clearStars();
  int odd = 0;
  for (int c = 0; c < StarBoardModel::kSide; ++c) {
    for (int r = 0; r < StarBoardModel::kSide; ++r) {
      int colour = eng::settings().getInt(starkey::cellKey(c, r), 0);
      // Tested before the range check, so an empty cell is neither counted as odd nor turned into
      // a star.
      if (colour == StarBoardModel::kNoStar) continue;
      if (colour < 0 || colour > 4) {
        ++odd;
        colour = 4;
      }
      placeStar(colour, c, r);
    }
  }
  if (odd > 0) eng::log("star: the saved board holds %d colours outside 0-4; they are yellow stars now", odd);
  // A saved board with holes under stars or between columns settles before play.
  if (model_.hasFloatingStar() || model_.hasInnerEmptyColumn() || (!model_.empty() && !model_.hasStar(0, 0))) {
    eng::log("%s", "star: the saved board had gaps under its stars or between its columns; they are closed");
    starDown();
    for (Star* s : stars_)
      if (s) {
        // Ends any fall still running and puts the star straight at its cell, so a restored board
        // appears at rest.
        s->stopAllActions();
        s->setPosition(positionOfItem(s->column(), s->row()));
      }
  }
}

// Saves level, score and board, then sets the flag by which the hall offers to continue. One flush
// at the end covers them all.
void StarGameLayer::retentionData() {
  eng::Settings& store = eng::settings();
  store.setInt(starkey::kLevel, star::level);
  store.setInt(starkey::kGrade, star::grade);
  writeStarArray();
  store.setBool(starkey::kArchive, true);
  // This save is the one to restore, board and all.
  store.setBool(starkey::kWinBack, false);
  store.flush();
}

// Saves before the pause opens. It does nothing once the level has ended, so a board being swept
// is not saved, and nothing while a pause is already up.
void StarGameLayer::backClick() {
  if (levelEnded_ || pauseOpen()) return;
  retentionData();
  add(StarPauseGame::create(), kPopupZ, kPauseTag);
}
