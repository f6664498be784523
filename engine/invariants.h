#pragma once
// Checks a screen keeps true at every step (blocks inside the board, no
// negative balance...). The monkey runs them after every input; each answers an
// empty string when all is well, or what is wrong.
#include <functional>
#include <string>
#include <vector>

namespace eng {

using InvariantCheck = std::function<std::string()>;
int addInvariant(const std::string& name, InvariantCheck check);
void removeInvariant(int id);
// Every failure as "name: what", plus the engine's own checks: the tree is
// whole, and a screen in a language other than Chinese shows no Chinese text.
std::vector<std::string> checkInvariants();

}  // namespace eng
