#pragma once
// Particle systems: an emitter model loaded from our particle files (the JSON format of
// docs/assets.md, "Particle files") or made from one of the built-in presets. Particles live
// in the system's own space, so they move with it. They draw from a private
// random stream, so effects never disturb the games' random sequences.
//
// All systems on stage share one budget of particles alive at once
// (kMostAlive): a burst of a hundred effects at once (a level's end) costs a
// frame what one large effect does. Each system emits at most its fair share
// of the budget (the budget over the systems on stage, never more than its
// own count) and spreads that share over its emission as it would its count,
// so every burst keeps its place, spread and timing, with fewer particles
// when many run together.
#include <string>
#include <vector>

#include "engine/node.h"

namespace eng {

struct EmitterModel {
  int count = 100;             // most particles alive at once
  float duration = -1;         // seconds of emission; -1 for ever
  float rate = 0;              // particles per second; 0: count / life
  float life = 1, lifeVar = 0;
  float speed = 100, speedVar = 0;
  float angle = 90, angleVar = 360;  // degrees, counter-clockwise from +x
  Vec2 gravity;
  Vec2 positionVar;
  float startSize = 20, startSizeVar = 0;
  float endSize = -1, endSizeVar = 0;  // -1: keep the start size
  ColorF startColor, startColorVar{0, 0, 0, 0};
  ColorF endColor, endColorVar{0, 0, 0, 0};
  std::string texture;
  bool additive = false;
  bool removeWhenDone = true;
};

// Reads a particle file; nothing (one log line) when missing or malformed.
bool loadEmitterModel(const std::string& file, EmitterModel& out);

class Particles : public Node {
 public:
  enum class Preset { Explosion, Flower };
  static Particles* fromFile(const std::string& file);
  static Particles* preset(Preset p, int count = -1);
  static Particles* withModel(const EmitterModel& m);
  ~Particles() override;

  // The budget shared by every system on stage.
  static constexpr int kMostAlive = 1500;
  // Particles alive in every system, and the systems on stage.
  static int aliveEverywhere();
  static int systemsOnStage();
  std::string className() const override { return "Particles"; }
  std::string shownPicture() const override { return model_.texture; }

  EmitterModel& model() { return model_; }
  const std::string& file() const { return file_; }
  size_t alive() const { return particles_.size(); }
  bool active() const { return active_; }
  void stopEmitting() { active_ = false; }
  void reset();

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  void draw(DrawList& list, const Affine& world, Color4 tint) override;

 private:
  struct Particle {
    Vec2 pos, vel;
    float size, sizeDelta, life, age;
    ColorF color, colorDelta;
  };
  float rand01();
  float spread(float var) { return var * (rand01() * 2 - 1); }
  void emit();
  // What this system may have alive now: its count, or its share of the budget.
  int share() const;
  void forget(size_t particles);

  EmitterModel model_;
  std::string file_;
  std::vector<Particle> particles_;
  float elapsed_ = 0, owed_ = 0;
  bool active_ = true;
  bool onStage_ = false;
  uint32_t seed_ = 0x9e3779b9u;
};

}  // namespace eng
