#pragma once
// The level file's text: one "level" element per pattern, in list order.
#include <string>
#include <vector>

#include "tools/mallow/pattern_plan.h"

namespace mallowgen {

std::string writeLevelXml(const std::vector<Pattern>& patterns);

}  // namespace mallowgen
