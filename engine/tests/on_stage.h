#pragma once
// A fixture for engine tests: a headless engine running a scene with one
// plain node in it.
#include <gtest/gtest.h>

#include "engine/layer.h"
#include "engine/node.h"
#include "engine/testing/harness.h"

namespace testing_support {

struct OnStage : ::testing::Test {
  eng::Harness h;
  eng::Scene* scene = nullptr;
  eng::Node* node = nullptr;
  void SetUp() override {
    scene = eng::Scene::make();
    node = eng::Node::make();
    scene->add(node);
    h.run(scene);
  }
};

}  // namespace testing_support
