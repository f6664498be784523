/*
 * Collects what is wrong with the current screen. checkInvariants() first walks the stage's scene,
 * if there is one, with the built-in checks, then runs the registered ones in ascending id order.
 * Ids come from a counter and are not handed out again, so a stale id removes nothing.
 */
#include "engine/invariants.h"

#include <map>

#include "engine/node.h"
#include "engine/stage.h"
#include "engine/text_catalog.h"

namespace eng {
namespace {
struct Entry {
  std::string name;
  InvariantCheck check;
};
std::map<int, Entry>& registry() {
  static std::map<int, Entry> r;
  return r;
}
int nextId = 1;

void checkTree(Node* n, std::vector<std::string>& out) {
  for (auto& c : n->children()) {
    if (c->parent() != n) out.push_back("engine: a child does not point back at its parent");
    if (n->running() && !c->running()) out.push_back("engine: a child of a running node is not running");
    checkTree(c.get(), out);
  }
}
// A screen in another language than Chinese shows no Chinese: a text the
// catalogue lacks, or one set in code without the catalogue, shows up here.
void checkShownLanguage(Node* n, std::vector<std::string>& out) {
  // A hidden node ends the walk here, so its children are not examined even when they are marked
  // visible.
  if (!n->visible()) return;
  const std::string text = n->shownText();
  if (holdsCjk(text)) {
    out.push_back("engine: Chinese shown in " + language() + " by " + n->className() +
                  (n->name().empty() ? "" : " \"" + n->name() + "\"") + ": \"" + text + "\"");
  }
  for (auto& c : n->children()) checkShownLanguage(c.get(), out);
}
}  // namespace

int addInvariant(const std::string& name, InvariantCheck check) {
  int id = nextId++;
  registry()[id] = Entry{name, std::move(check)};
  return id;
}

void removeInvariant(int id) { registry().erase(id); }

std::vector<std::string> checkInvariants() {
  std::vector<std::string> out;
  if (Node* s = Stage::get().scene()) {
    checkTree(s, out);
    if (!speaksSourceLanguage()) checkShownLanguage(s, out);
  }
  // Iterating over a copy lets a check add or remove invariants while it runs; one removed midway
  // still runs this round.
  auto copy = registry();
  for (auto& [id, e] : copy) {
    std::string what = e.check();
    if (!what.empty()) out.push_back(e.name + ": " + what);
  }
  return out;
}

}  // namespace eng
