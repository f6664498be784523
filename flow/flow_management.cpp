/*
 * Builds the scenes of the size, level and game screens and, except for the entry scene, hands
 * each one to the stage with a fade. The size and level layers get this manager in m_manager right
 * after creation, and call back into it when the player moves on. The scene pointers it keeps are
 * overwritten by the next switch of the same kind and are not dereferenced here.
 */
#include "flow/flow_management.h"

#include "engine/layer.h"
#include "engine/stage.h"
#include "flow/flow_game_layer.h"
#include "flow/flow_select_level_layer.h"
#include "flow/flow_select_section_layer.h"

namespace {

int managersMade = 0;
const eng::Color3 kFadeColour(255, 255, 255);

}  // namespace

CFlowManagement::CFlowManagement() { ++managersMade; }

// The manager is built on the first call, so made() stays 0 until a screen has asked for it.
CFlowManagement& CFlowManagement::shared() {
  static CFlowManagement manager;
  return manager;
}

int CFlowManagement::made() { return managersMade; }

eng::Node* CFlowManagement::sizeScreenScene() {
  eng::Scene* scene = eng::Scene::make();
  CFlowSelectSectionLayer* layer = CFlowSelectSectionLayer::create();
  layer->m_manager = this;
  scene->add(layer);
  return scene;
}

eng::Node* CFlowManagement::goLoadLayer() {
  eng::Node* scene = sizeScreenScene();
  entry_ = scene;
  return scene;
}

void CFlowManagement::goSelectSectionLayer() {
  eng::Node* scene = sizeScreenScene();
  size_ = scene;
  eng::Stage::get().replaceWithFade(scene, kFadeSeconds, kFadeColour);
}

void CFlowManagement::goSectionSelectLayer() {
  eng::Scene* scene = eng::Scene::make();
  FlowSelectLevelLayer* layer = FlowSelectLevelLayer::create();
  layer->m_manager = this;
  scene->add(layer);
  level_ = scene;
  eng::Stage::get().replaceWithFade(scene, kFadeSeconds, kFadeColour);
}

void CFlowManagement::goGameLayer() {
  // The game layer wraps itself in its scene, so no m_manager is handed over here as it is for the
  // other two screens.
  eng::Scene* scene = CFlowGameLayer::createScene();
  game_ = scene;
  eng::Stage::get().replaceWithFade(scene, kFadeSeconds, kFadeColour);
}
