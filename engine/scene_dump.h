#pragma once
// The running scene as JSON lines, one node per line in drawing order: what a
// bug report or a test needs to see of a screen.
#include <string>

namespace eng {
class Node;

std::string dumpScene();
std::string dumpNode(Node* n, int depth);
// Escapes text for a JSON string (without the quotes).
std::string jsonEscape(const std::string& s);

}  // namespace eng
