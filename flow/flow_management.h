#pragma once
// The line-connect game's scene switches. One manager serves the whole run: every
// screen of the game reaches it through shared(), so switching screens never makes
// another. It keeps the last scene it built of each kind, to compare only: a scene
// is owned by the stage once shown.
#include "engine/node.h"

class CFlowManagement {
 public:
  static CFlowManagement& shared();
  // How many managers were made in this run (one, once the game was entered).
  static int made();

  // The size screen as the entry scene, not shown: the hub shows it itself.
  eng::Node* goLoadLayer();
  // The size screen, the level screen of `whichGame`, the game on (kindIndex,
  // sectionIndex): each replaces the running scene with a 1.5 s fade through white.
  void goSelectSectionLayer();
  void goSectionSelectLayer();
  void goGameLayer();

  const eng::Node* entryScene() const { return entry_; }
  const eng::Node* sizeScene() const { return size_; }
  const eng::Node* levelScene() const { return level_; }
  const eng::Node* gameScene() const { return game_; }

  static constexpr float kFadeSeconds = 1.5f;

 private:
  CFlowManagement();
  CFlowManagement(const CFlowManagement&) = delete;
  CFlowManagement& operator=(const CFlowManagement&) = delete;
  eng::Node* sizeScreenScene();

  const eng::Node* entry_ = nullptr;
  const eng::Node* size_ = nullptr;
  const eng::Node* level_ = nullptr;
  const eng::Node* game_ = nullptr;
};
