#pragma once
// UI layouts: the ".csb" and ".ExportJson" files the screens load hold our own
// JSON node format (docs/layouts.md). A layout that is missing or malformed is
// refused whole with one log line: the caller gets null, never half a tree.
#include <string>

#include "engine/json.h"
#include "engine/node.h"

namespace eng {

// The layout file's tree, or null (logged) when it cannot be read or built.
Node* loadLayout(const std::string& file);
// How many layout files could not be loaded in this run: a screen without its
// layout is not the screen asked for, so a run that lost one fails.
size_t lostLayouts();
// Builds a tree from already parsed JSON; null with *error set when refused.
Node* buildLayout(const Json& root, std::string* error);

}  // namespace eng
