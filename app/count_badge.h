#pragma once
// Counts shown on small badge pictures: a pop-star prop's red dot, the
// falling-blocks undo badge. Stored counts go up to 9999, which no badge of
// ours holds; past 99 a badge shows "99+".
#include <string>

namespace eng {
class Node;
}

// What a badge shows for a count: the count up to 99, "99+" above it.
std::string badgeText(int count);
// Scales a badge's text node down, when it must, so that it stays inside a
// badge `width` design points wide (less a small margin); never up.
void fitBadgeText(eng::Node* text, float width);
