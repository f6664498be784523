#pragma once
// The main hall: the first screen and the hub of the five games. It starts the
// main block game, opens the other games, and keeps four panels of its own:
// the introduction, the skin shop, the daily diamond reward and the sound
// switches. It is built anew every time it is shown.
#include <string>
#include <vector>

#include "engine/layer.h"
#include "engine/widgets.h"
#include "mallow/game/amount_label.h"

class mallowHallScene : public eng::Scene {
 public:
  // A new plain scene holding a new hall.
  static eng::Scene* createScene();
  static mallowHallScene* create();
  std::string className() const override { return "mallowHallScene"; }

  static constexpr const char* kLayout = "mallowBlock/mallowHall/hallNode.csb";
  static constexpr const char* kMusic = "mallowBlock/music/bg.mp3";
  static constexpr const char* kSelectPicture = "mallowBlock/mallowHall/popup/select.png";
  static constexpr const char* kUsePicture = "mallowBlock/mallowHall/popup/use.png";
  static constexpr int kDailyReward = 30;
  // Diamonds for skins 0..3; skin 0 is free and always unlocked.
  static constexpr int kSkinPrice[4] = {0, 150, 200, 300};

  // Any of the twelve hall buttons, dispatched by the sender's name.
  void dealButtonClick(eng::Node* sender);

  // The daily reward: a new calendar day clears today's claim.
  bool getTime();
  void everyData();

  // The skin shop.
  void getLockData();
  void saveLockData();
  void clickButton(int skin);
  void changeButUI();
  void dealwithButton(eng::Button* button, bool unlocked);

  void onEnter() override;
  void onExit() override;

 private:
  void init();
  void lingquUI();
  void musicUI();
  void pifuUI();
  void openGame(const std::string& name);
  void showBalance(int balance);
  // Floating notice of a second claim; tips of the shop.
  void floatNotice(eng::Node* notice);
  void flashTips();
  // The chosen skin as stored, repaired to skin 0 when it is no unlocked skin.
  int chosenSkin();
  std::string invariantProblem();

  eng::Node* hallNode_ = nullptr;
  eng::Node* panelLingqu = nullptr;
  eng::Node* panelMusic = nullptr;
  eng::Node* panelJieshao = nullptr;
  eng::Node* panelPifu = nullptr;
  eng::Text* jewelText = nullptr;
  mallow::AmountCounter jewelCounter_;  // fits the largest balance into Text_1's area
  int skinLock[4] = {1, 0, 0, 0};
  eng::Button* skinButtons_[4] = {};
  eng::Node* tips_ = nullptr;
  eng::Node* lingquText_ = nullptr;
  eng::Vec2 lingquTextHome_;
  std::vector<int> invariants_;
};
