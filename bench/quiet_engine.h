#pragma once
// The engine as the game benchmarks run it: the store in memory, no host, no
// sound, a fixed clock, an empty stage, and the log silenced (the missing
// host's method lines would fill it).
#include <string>

#include "app/host_select.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/stage.h"

inline void quietEngine(const char* clock = "2026-12-23T10:00:00") {
  eng::settings().openInMemory();
  selectHost("none");
  eng::setLogSink([](const std::string&) {});
  eng::Stage::get().reset();
  eng::setClock(clock);
  eng::Audio::get().setBackend(nullptr);
}
