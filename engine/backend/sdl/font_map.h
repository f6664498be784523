#pragma once
// fonts/fonts.map: which font file each font name the game uses is drawn with.
//
//   # comment
//   Marker Felt.ttf = /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf
//   system = /usr/share/fonts/truetype/wqy/wqy-microhei.ttc
#include <map>
#include <string>

namespace eng::sdl {

class FontMap {
 public:
  // Reads the lines of a map; a line without "NAME = PATH" is logged (naming
  // `origin` and the line number) and skipped. Later lines win.
  void parse(const std::string& text, const std::string& origin);
  // The file for a name: the name as written, then without its folders, then
  // any entry with the same stem ("fonts/Arial.ttf", "Arial.ttf", "Arial").
  // Empty when the map does not know it.
  std::string lookup(const std::string& name) const;
  std::string system() const { return lookup("system"); }
  size_t size() const { return files_.size(); }

 private:
  std::map<std::string, std::string> files_;
};

}  // namespace eng::sdl
