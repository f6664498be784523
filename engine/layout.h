#pragma once
// UI layouts: the ".csb" and ".ExportJson" files the screens load hold our own
// JSON node format (docs/layouts.md). A layout that is missing or malformed is
// refused whole with one log line: the caller gets null, never half a tree.
#include <string>

#include "engine/json.h"
#include "engine/node.h"

namespace eng {

Node* loadLayout(const std::string& file);
// Builds a tree from already parsed JSON; null with *error set when refused.
Node* buildLayout(const Json& root, std::string* error);

}  // namespace eng
