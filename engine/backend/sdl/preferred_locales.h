#pragma once
// The locales the device's user prefers, most preferred first ("zh_CN", "en"),
// as SDL reports them (a phone's language settings); empty when it cannot tell.
#include <string>
#include <vector>

namespace eng::sdl {

std::vector<std::string> preferredLocales();

}  // namespace eng::sdl
