// The undo button and its popups, the pause popup, the rules panel with its
// music switch, and the ways out of the game screen.
#include "app/host_bridge.h"
#include "app/stored_number.h"
#include "app/ui_utils.h"
#include "elsfk/elsfk_background_board.h"
#include "elsfk/elsfk_games_scence.h"
#include "elsfk/elsfk_hall_scene.h"
#include "elsfk/elsfk_level.h"
#include "elsfk/elsfk_globals.h"
#include "elsfk/elsfk_stored_levels.h"
#include "elsfk/elsfk_tetromino.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/stage.h"
#include "engine/text_catalog.h"

// ---- undo -----------------------------------------------------------------------------

bool ElsfkGamesScence::undoOnce(bool useItem) {
  // Nothing to undo (no lock yet, or rows went with the last one): nothing changes.
  if (!board_ || gameOver_ || !board_->deleBlack()) return false;
  isFH = true;
  isClear = true;
  eng::Input::get().send("backStepL");
  // The charge comes after deleBlack() has succeeded, so an undo that was refused above costs
  // nothing. With 3 items stored, 2 is written back and shown; backStepF() checks for at least one
  // item before it asks for this.
  if (useItem) {
    int left = elsfkStored::undoItems() - 1;
    eng::settings().setInt("fhdj", left);
    showUndoCount(left);
  }
  return true;
}

void ElsfkGamesScence::backStepF() {
  if (gameOver_) return;
  if (elsfkStored::undoItems() > 0) {
    undoOnce(true);
    return;
  }
  // The drop stops before the popup is built, so each way out has to start it again: a popup that
  // can't be made, the "close" button, or addBack() after "lingqu".
  if (board_) board_->pasueDrop();
  eng::Node* popup = addPopup("newPopup/backNode.csb", 0.75f, 50);
  if (!popup) {
    continueDrop();
    return;
  }
  eng::Node* panel = UIUtils::seekNodeByName(popup, "Panel_1");
  // The drop is still paused when addBack() takes over, and that method resumes it both when its
  // own popup fails and when its button is pressed.
  wire(panel, "lingqu", [this, popup] {
    popup->removeFromParent();
    addBack();
  });
  wire(panel, "close", [this, popup] {
    popup->removeFromParent();
    continueDrop();
  });
}

void ElsfkGamesScence::addBack() {
  eng::Node* popup = addPopup("newPopup/continueNode.csb", 0.75f, 50);
  if (!popup) {
    continueDrop();
    return;
  }
  wire(UIUtils::seekNodeByName(popup, "Panel_1"), "continue", [this, popup] {
    // This undo takes no item from the stock. Its result is ignored, so the popup closes and the
    // drop resumes even if there was nothing to undo.
    undoOnce(false);
    popup->removeFromParent();
    continueDrop();
  });
}

// ---- pause popup ----------------------------------------------------------------------

void ElsfkGamesScence::back() {
  if (gameOver_) return;
  // The whole stage is paused before the popup exists, so a failed popup and each of the three
  // buttons must call resumeAll(), or the next screen or the running game would stand still.
  eng::Stage::get().pauseAll();
  eng::Node* popup = addPopup("Elsfk_isContinue/isContinue.ExportJson", 1.0f, 20);
  if (!popup) {
    eng::Stage::get().resumeAll();
    return;
  }
  popup->setName("pause_popup");
  auto* prompt = eng::Label::system(eng::tr("请选择你的操作~"), "", 30);
  prompt->setName("pause_prompt");
  prompt->setPosition(282, 587);
  prompt->setTextColor(eng::Color4(30, 144, 255, 255));
  popup->add(prompt, 5);
  // The board's drop is paused separately from the stage. "no" therefore undoes both, with
  // resumeAll() and continueDrop(), while the other two buttons abandon this board.
  if (board_) board_->pasueDrop();

  wire(popup, "back", [this] {
    eng::Stage::get().resumeAll();
    NowSpecicalBlocks = 0;
    // This button replaces the scene itself instead of going through leaveTo(), so the previews,
    // the board's memory and the undo listener are dealt with here by hand.
    deleteMemory();
    eng::settings().flush();
    removeBackStepListener();
    bool levels = mode_ == kElsfkLevels;
    // The extra reference keeps this object alive after removeFromParent(), because reset() and
    // the rest of the handler still run on it.
    eng::Ref<eng::Node> keep(this);
    removeFromParent();
    reset();
    eng::Stage::get().replace(levels ? ElsfkLevel::createScene() : ElsfkHallScene::create());
    xGetNative();
  });
  wire(popup, "no", [this, popup] {
    eng::Stage::get().resumeAll();
    popup->removeFromParent();
    continueDrop();
  });
  wire(popup, "rect", [this] {
    eng::Stage::get().resumeAll();
    deleteMemory();
    // A restart is a new game: the flags of this one must not carry over.
    reset();
    leaveTo(nullptr);
  });
}

// ---- rules panel ----------------------------------------------------------------------

eng::MenuToggle* ElsfkGamesScence::buildMusicToggle(eng::Node* slot) {
  const char* on = "elsNewGame/pop/music.png";
  const char* off = "elsNewGame/pop/mucis.png";
  // The order matters: index 0 is the "on" image and index 1 the "off" image, and both music() and
  // ruleClickBack() rely on it.
  auto* toggle = eng::MenuToggle::make({eng::MenuImage::make(on, on), eng::MenuImage::make(off, off)},
                                       [this](eng::Node* item) { music(item); });
  toggle->setName("rule_music");
  auto* menu = eng::Menu::make({toggle});
  // With a slot, the menu joins the slot's parent, so the slot's position can be used unchanged.
  // Without one, it goes straight onto this layer.
  if (slot && slot->parent()) {
    toggle->setPosition(slot->position());
    slot->parent()->add(menu, 5);
  } else {
    add(menu, 30);
  }
  return toggle;
}

void ElsfkGamesScence::ruleClickBack() {
  if (mode_ != kElsfkEndgame && mode_ != kElsfkChallenge) return;
  eng::Stage::get().pauseAll();
  const bool endgame = mode_ == kElsfkEndgame;
  // The prefix selects the button and slot names for the mode, for example "canju_back" in the
  // endgame and "manda_back" in the challenge.
  const std::string prefix = endgame ? "canju" : "manda";
  eng::Node* panel = find(endgame ? "Panel_2" : "Panel_3");
  if (panel) panel->setVisible(true);
  wire(root_, prefix + "_back", [this] {
    eng::Stage::get().resumeAll();
    setBJMusic();
    reset();
    openHall();
  });
  wire(root_, prefix + "_continue", [panel] {
    eng::Stage::get().resumeAll();
    if (panel) panel->setVisible(false);
  });
  // If nothing has been stored yet, the default of 1 means the music counts as on.
  g_isSetMusic = eng::settings().getInt("setmusic", 1) != 0;
  if (!musicToggle_) musicToggle_ = buildMusicToggle(find(prefix + "_music"));
  musicToggle_->setSelectedIndex(g_isSetMusic ? 0 : 1);
}

// The item passed in is ignored and the toggle's index is read instead. Index and stored value run
// opposite ways: index 0 saves 1 (on), index 1 saves 0 (off).
void ElsfkGamesScence::music(eng::Node*) {
  bool on = musicToggle_ && musicToggle_->selectedIndex() == 0;
  g_isSetMusic = on;
  eng::settings().setInt("setmusic", on ? 1 : 0);
  eng::settings().flush();
}

void ElsfkGamesScence::setBJMusic() {
  if (g_isSetMusic) eng::Audio::get().stopAllEffects();
}

// ---- leaving --------------------------------------------------------------------------

void ElsfkGamesScence::deleteMemory() {
  for (auto& p : previews_) ElsfkTetromino::destory(p);
  // Emptying the list after destroying its pieces means a second call, as when the pause popup's
  // "rect" goes on to leaveTo(), finds no piece to destroy twice.
  previews_.clear();
  if (board_) board_->delMemory();
  eng::debug("###3");
}

void ElsfkGamesScence::removeBackStepListener() {
  if (backStepListener_) eng::Input::get().remove(backStepListener_);
  // Zero stands for "no listener", so calling this again does nothing.
  backStepListener_ = 0;
}

void ElsfkGamesScence::leaveTo(eng::Node* next) {
  // This layer's own listener goes before the next screen is built, so the new
  // screen's listener of the same event is never the one removed.
  removeBackStepListener();
  deleteMemory();
  // The scale is set on the shared stage and a held sideways button raises it, so it is put back
  // to normal before the next screen starts.
  eng::Stage::get().setTimeScale(1.0f);
  eng::Stage::get().replace(next ? next : ElsfkGamesScence::scene());
}

void ElsfkGamesScence::openHall() { leaveTo(ElsfkHallScene::create()); }

// Starts again on the same object instead of building a new scene. Actions, timers, input
// listeners and child nodes must all go before init(), or those of the old game would run beside
// the new ones.
void ElsfkGamesScence::restartInPlace() {
  removeBackStepListener();
  deleteMemory();
  eng::Stage::get().setTimeScale(1.0f);
  stopAllActions();
  unscheduleAll();
  eng::Input::get().removeFor(this);
  removeAllChildren();
  // The old nodes have just been removed, so these pointers are cleared before init() can look at
  // them.
  board_ = nullptr;
  undoButton_ = nullptr;
  root_ = nullptr;
  init();
}
