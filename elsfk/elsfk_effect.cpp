/*
 * Sends a 300-particle flower burst along a curve to the upper left of the node it is given:
 * gameSuc sets up the emitter and hands it the path from ElsfkParabola. The single instance keeps
 * no record of the bursts it adds.
 */
#include "elsfk/elsfk_effect.h"

#include "engine/particles.h"
#include "engine/stage.h"

ElsfkEffect* ElsfkEffect::getInstance() {
  static eng::Ref<ElsfkEffect> instance;
  if (!instance) {
    instance = eng::Ref<ElsfkEffect>(new ElsfkEffect());
    instance->setSize(eng::Stage::get().visibleSize());
  }
  return instance.get();
}

void ElsfkEffect::gameSuc(eng::Node* node) {
  if (!node) return;
  auto* burst = eng::Particles::preset(eng::Particles::Preset::Flower, 300);
  burst->setScale(1.0f);
  eng::EmitterModel& m = burst->model();
  m.duration = 1;
  m.life = 2;
  m.additive = true;
  m.count = 300;
  m.removeWhenDone = false;  // the spent burst stays until the scene goes
  burst->setPosition(462, 639);
  burst->run(ElsfkParabola::createUp(1.0f, 130));
  node->add(burst, 1, 1);
}

// With the 130 that gameSuc passes, the controls are (371, 910) and (20, 910), so the burst climbs
// first and then sweeps left.
eng::Action* ElsfkParabola::createUp(float duration, float height) {
  return eng::act::sineOut(eng::act::bezierTo(duration, eng::Vec2(height + 241, height + 780),
                                              eng::Vec2(20, height + 780), eng::Vec2(20, 921)));
}
