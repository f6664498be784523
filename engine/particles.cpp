/*
 * Simulates and draws particle emitters under one limit on live particles that they all share. A
 * model comes from a JSON file or a built-in preset; withModel wraps it in a pooled node, whose
 * per-frame update starts on entering the stage. An update emits new particles, moves and fades
 * the living and erases the dead; draw turns those left into picture items. The two totals must
 * match what exists, because the emission is sized from them.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/draw_list.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/log.h"

namespace eng {
namespace {
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
uint32_t nextSeed = 12345;
// The budget's bookkeeping (the display thread only, like everything else).
int aliveTotal = 0, systemsTotal = 0;
}  // namespace

int Particles::aliveEverywhere() { return aliveTotal; }
int Particles::systemsOnStage() { return systemsTotal; }

// Gives back what onExit has not: after an exit the list is empty and onStage_ is false, so
// nothing is counted twice.
Particles::~Particles() {
  forget(particles_.size());
  if (onStage_) --systemsTotal;
}

void Particles::forget(size_t n) { aliveTotal -= static_cast<int>(n); }

// An equal part of the limit per system on stage, at least 1 but never above the model's own
// count, so a count of 0 stays 0.
int Particles::share() const {
  return std::min(model_.count, std::max(1, kMostAlive / std::max(1, systemsTotal)));
}

// Fills a local model and copies it to m at the very end, so a refused file leaves m untouched.
// Wrong fields just clear ok; one refusal after the last field covers them.
bool loadEmitterModel(const std::string& file, EmitterModel& m) {
  auto text = readAsset(file);
  if (!text) return false;
  std::string error;
  auto j = parseJson(*text, &error);
  // An emitter made from a refused file is made again each time it is shown: one line is enough.
  auto refuse = [&](const std::string& why) {
    if (firstReport("particle file refused", file)) {
      log("particle file %s refused: %s", file.c_str(), why.c_str());
    }
    return false;
  };
  if (!j) return refuse(error);
  if (!j->is_object()) return refuse("not an object");
  // Absent fields take their defaults; present ones must be numbers that fit.
  bool ok = true;
  auto number = [&](const char* key, double def) {
    const Json& v = member(*j, key);
    double d = def;
    if (!v.is_null() && !toDouble(v, d)) ok = false;
    return d;
  };
  if (number("format", 1) != 1) return refuse("unknown format version");
  // A range is [low, high]; a plain number is both. Kept as middle and half-width.
  auto range = [&](const char* key, float& mid, float& var, float lo, float hi) {
    const Json& v = member(*j, key);
    if (v.is_null()) return;
    float a = 0, b = 0;
    const bool pair = v.is_array() && v.size() == 2 && toFloat(v[0], a) && toFloat(v[1], b);
    if (!pair && !toFloat(v, a)) {
      ok = false;
      return;
    }
    if (!pair) b = a;
    // Written as a negated test so that NaN is refused too.
    if (!(a >= lo && b <= hi && a <= b)) {
      ok = false;
      return;
    }
    // [80, 100] becomes 90 with half-width 10; a plain 5 becomes 5 with half-width 0.
    mid = (a + b) / 2;
    var = (b - a) / 2;
  };
  auto vec = [&](const char* key, Vec2& out) {
    const Json& v = member(*j, key);
    if (v.is_null()) return;
    float x, y;
    if (!v.is_array() || v.size() != 2 || !toFloat(v[0], x) || !toFloat(v[1], y)) {
      ok = false;
      return;
    }
    out = Vec2(x, y);
  };
  auto colour = [&](const char* key, ColorF& out) {
    const Json& v = member(*j, key);
    if (v.is_null()) return;
    if (!v.is_array() || v.size() != 4) {
      ok = false;
      return;
    }
    float c[4];
    for (int i = 0; i < 4; ++i) {
      if (!toFloat(v[static_cast<size_t>(i)], c[i]) || c[i] < 0 || c[i] > 1) {
        ok = false;
        return;
      }
    }
    out = ColorF{c[0], c[1], c[2], c[3]};
  };
  EmitterModel d;
  d.life = 0.75f;
  d.lifeVar = 0.25f;
  d.angle = 180;
  d.angleVar = 180;
  d.speed = 75;
  d.speedVar = 25;
  d.startSize = 20;
  d.startSizeVar = 4;
  d.endSize = 6;
  d.endSizeVar = 2;
  d.endColor = ColorF{1, 1, 1, 0};
  d.additive = true;
  double count = number("count", 50);
  if (!(count >= 1 && count <= 2000)) return refuse("count outside 1-2000");
  d.count = static_cast<int>(count);
  // -1 (or any negative) emits for ever; no emitter runs longer than a day.
  d.duration = static_cast<float>(std::min(number("duration", -1), 86400.0));
  // Zero, also the result of a negative rate, makes update derive the rate from count and duration
  // or life.
  d.rate = static_cast<float>(std::clamp(number("rate", 0), 0.0, 1e6));
  float dummy = 0;
  range("life", d.life, d.lifeVar, 0, 60);
  range("angle", d.angle, d.angleVar, -720, 720);
  range("speed", d.speed, d.speedVar, 0, 5000);
  range("size_start", d.startSize, d.startSizeVar, 0, 1024);
  range("size_end", d.endSize, d.endSizeVar, 0, 1024);
  // The value is dropped, yet a malformed spin still refuses the file.
  range("spin", dummy, dummy, -7200, 7200);  // particles are drawn unrotated
  vec("gravity", d.gravity);
  vec("spread", d.positionVar);
  colour("colour_start", d.startColor);
  colour("colour_end", d.endColor);
  std::string blend = stringMember(*j, "blend", "add");
  if (blend != "add" && blend != "normal") ok = false;
  d.additive = blend == "add";
  d.texture = stringMember(*j, "texture");
  if (!ok) return refuse("a field has the wrong type or lies outside its range");
  if (d.texture.empty()) return refuse("no texture");
  m = d;
  return true;
}

Particles* Particles::withModel(const EmitterModel& m) {
  auto* p = pooled(new Particles());
  p->model_ = m;
  // Setting the low bit keeps the seed from being zero, a state xorshift can never leave. Seeds
  // follow a fixed sequence, so emitters made in the same order get the same ones.
  p->seed_ = (nextSeed = nextSeed * 1664525u + 1013904223u) | 1u;
  p->setAnchor(0.5f, 0.5f);
  return p;
}

Particles* Particles::fromFile(const std::string& file) {
  EmitterModel m;
  bool ok = loadEmitterModel(file, m);
  Particles* p = withModel(m);
  p->file_ = file;
  // A missing or refused file draws nothing.
  if (!ok) {
    p->model_.count = 0;
    p->active_ = false;
  }
  return p;
}

Particles* Particles::preset(Preset which, int count) {
  EmitterModel m;
  if (which == Preset::Explosion) {
    m.count = 700;
    m.duration = 0.1f;
    m.life = 5;
    m.lifeVar = 2;
    m.speed = 70;
    m.speedVar = 40;
    m.startSize = 15;
    m.startSizeVar = 10;
    m.startColor = ColorF{0.7f, 0.1f, 0.2f, 1};
    m.startColorVar = ColorF{0.5f, 0.5f, 0.5f, 0};
    m.endColor = ColorF{0.5f, 0.5f, 0.5f, 0};
    m.endColorVar = ColorF{0.5f, 0.5f, 0.5f, 0};
    m.additive = true;
  } else {
    m.count = 250;
    m.duration = -1;
    m.life = 4;
    m.lifeVar = 1;
    m.speed = 80;
    m.speedVar = 10;
    m.gravity = Vec2(0, 0);
    m.startSize = 30;
    m.startSizeVar = 10;
    m.startColor = ColorF{0.5f, 0.5f, 0.5f, 1};
    m.startColorVar = ColorF{0.5f, 0.5f, 0.5f, 0.5f};
    m.endColor = ColorF{0, 0, 0, 1};
    m.additive = true;
  }
  // A negative count keeps the preset's own number.
  if (count >= 0) m.count = count;
  m.texture = "engine/particle.png";
  return withModel(m);
}

// Restarts the emission. Particles are handed back before the clear, since forget needs their
// number. With a count of 0, as after a refused file, the emitter stays off.
void Particles::reset() {
  forget(particles_.size());
  particles_.clear();
  elapsed_ = owed_ = 0;
  active_ = model_.count > 0;
}

float Particles::rand01() {
  // xorshift32: private to the effect.
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  // 24 bits over 2^24 give 0 up to but not including 1, and a float holds 24 bits exactly.
  return static_cast<float>(seed_ & 0xffffff) / static_cast<float>(0x1000000);
}

void Particles::onEnter() {
  Node::onEnter();
  // The flag set below cannot be reached with a count of 0 from a file; a fraction such as 2.9 was
  // already cut to 2.
  if (!onStage_) ++systemsTotal;
  onStage_ = true;
  scheduleUpdate();
}

void Particles::onExit() {
  // Off stage nothing of it shows: its particles go back to the budget at once.
  forget(particles_.size());
  particles_.clear();
  if (onStage_) --systemsTotal;
  onStage_ = false;
  Node::onExit();
}

void Particles::emit() {
  Particle p;
  p.pos = Vec2(spread(model_.positionVar.x), spread(model_.positionVar.y));
  float a = degToRad(model_.angle + spread(model_.angleVar));
  float v = model_.speed + spread(model_.speedVar);
  p.vel = Vec2(std::cos(a) * v, std::sin(a) * v);
  // Kept above zero because the deltas below divide by it.
  p.life = std::max(0.0001f, model_.life + spread(model_.lifeVar));
  p.age = 0;
  p.size = std::max(0.0f, model_.startSize + spread(model_.startSizeVar));
  float end = model_.endSize < 0 ? p.size : std::max(0.0f, model_.endSize + spread(model_.endSizeVar));
  // Change per second: from 20 to 6 over 0.7 seconds is -20. A negative end size in the model
  // gives 0, a constant size.
  p.sizeDelta = (end - p.size) / p.life;
  auto pick = [&](const ColorF& c, const ColorF& var) {
    return ColorF{clamp01(c.r + spread(var.r)), clamp01(c.g + spread(var.g)), clamp01(c.b + spread(var.b)),
                  clamp01(c.a + spread(var.a))};
  };
  p.color = pick(model_.startColor, model_.startColorVar);
  ColorF end4 = pick(model_.endColor, model_.endColorVar);
  p.colorDelta = ColorF{(end4.r - p.color.r) / p.life, (end4.g - p.color.g) / p.life, (end4.b - p.color.b) / p.life,
                        (end4.a - p.color.a) / p.life};
  particles_.push_back(p);
  ++aliveTotal;
}

void Particles::update(float dt) {
  if (active_) {
    // Without a rate, a burst spreads its count over its duration and a
    // never-ending emitter keeps its count alive.
    // A share smaller than the count thins the emission by as much.
    const int most = share();
    // With a count of 200 and a share of 50 this is 0.25, so a rate of 40 becomes 10 per second.
    const float thinned = static_cast<float>(most) / static_cast<float>(std::max(1, model_.count));
    float rate = model_.rate * thinned;
    // At a full share of 50, a duration of 0.1 gives 500 per second; an endless emitter with life
    // 2 gives 25, so births balance deaths near 50 alive.
    if (rate <= 0) rate = model_.duration > 0 ? most / model_.duration
                          : model_.life > 0   ? most / model_.life
                                              : static_cast<float>(most);
    // Fractions carry over between frames: 10 per second in steps of 0.05 seconds makes one
    // particle every second frame.
    owed_ += rate * dt;
    while (owed_ >= 1 && static_cast<int>(particles_.size()) < most && aliveTotal < kMostAlive) {
      emit();
      owed_ -= 1;
    }
    // When a limit stopped the loop, the backlog is cut to one; otherwise a burst would follow
    // once room appeared.
    if (owed_ > 1) owed_ = 1;
    elapsed_ += dt;
    if (model_.duration >= 0 && elapsed_ >= model_.duration) active_ = false;
  }
  // Newborn particles take this step too. Velocity changes before position, so gravity already
  // acts on this frame's move.
  for (auto& p : particles_) {
    p.age += dt;
    p.vel += model_.gravity * dt;
    p.pos += p.vel * dt;
    p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
    p.color = ColorF{clamp01(p.color.r + p.colorDelta.r * dt), clamp01(p.color.g + p.colorDelta.g * dt),
                     clamp01(p.color.b + p.colorDelta.b * dt), clamp01(p.color.a + p.colorDelta.a * dt)};
  }
  const size_t before = particles_.size();
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
                   particles_.end());
  forget(before - particles_.size());
  // An ended emitter waits for its last particle. Removal may drop the last reference to this
  // node, so it must stay the final step.
  if (!active_ && particles_.empty() && model_.removeWhenDone) {
    unscheduleUpdate();
    removeFromParent(true);
  }
}

void Particles::draw(DrawList& list, const Affine& world, Color4 tint) {
  if (model_.texture.empty() || tint.a == 0) return;
  Vec2 ap = anchorInPoints();
  for (auto& p : particles_) {
    DrawItem d;
    d.kind = DrawItem::Picture;
    d.transform = world;
    float h = p.size / 2;
    // Centred on the anchor point plus the particle's offset, in node space, so moving the node
    // carries its living particles along.
    d.rect = Rect(ap.x + p.pos.x - h, ap.y + p.pos.y - h, p.size, p.size);
    // Scales by the tint: 0.5 with a tint of 255 gives 128.
    auto c8 = [](float v, uint8_t t) { return static_cast<uint8_t>(std::lround(clamp01(v) * t)); };
    d.color = Color4(c8(p.color.r, tint.r), c8(p.color.g, tint.g), c8(p.color.b, tint.b), c8(p.color.a, tint.a));
    d.picture = model_.texture;
    d.additive = model_.additive;
    list.push(std::move(d));
  }
}

}  // namespace eng
