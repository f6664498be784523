/*
 * Breaks UTF-8 text into lines, measuring through the caller's width function and keeping no state
 * between calls. breakLines cuts at newlines and passes each paragraph to breakParagraph, which
 * fills lines greedily with the pieces that pieces yields. A piece too wide for a line goes to
 * cutLongPiece, whose remainder becomes the line still being filled. Widths are taken without
 * trailing blanks, so a space at the end of a line never pushes a word down.
 */
#include "engine/backend/sdl/text_layout.h"

namespace eng::sdl {

size_t utf8SequenceLength(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  return 1;
}

// i must be inside s. It moves at least one byte even on malformed input, so loops over a text
// end.
char32_t nextCodePoint(const std::string& s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  size_t len = utf8SequenceLength(c);
  if (len == 1) {
    ++i;
    return c < 0x80 ? c : 0xFFFD;
  }
  if (i + len > s.size()) {
    i = s.size();
    return 0xFFFD;
  }
  // The mask keeps the lead byte's payload bits, 0x0F for three bytes. E2 80 A6 goes 0x2, 0x80,
  // 0x2026.
  char32_t cp = c & (0x7F >> len);
  for (size_t k = 1; k < len; ++k) {
    unsigned char cc = static_cast<unsigned char>(s[i + k]);
    if ((cc & 0xC0) != 0x80) {
      // Stops at the offending byte, which is then read as the start of the next character.
      i += k;
      return 0xFFFD;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += len;
  return cp;
}

namespace {
// Ideographs, kana, hangul and full-width forms break between any two characters.
bool breaksAnywhere(char32_t c) { return c >= 0x2E80; }

bool closesPhrase(char32_t c) {
  static const char32_t closers[] = {U',',  U'.',  U'!',  U'?',  U';',  U':',  U')',  U']',  U'}',
                                     U'%',  U'，', U'。', U'！', U'？', U'、', U'；', U'：', U'）',
                                     U'》', U'」', U'』', U'】', U'”',  U'’',  U'…',  U'~',  U'～'};
  for (char32_t k : closers)
    if (c == k) return true;
  return false;
}

bool isSpace(char32_t c) { return c == ' ' || c == '\t'; }

// Pieces a line may break between: a word with the spaces after it, or one
// CJK character with the closing punctuation after it.
std::vector<std::string> pieces(const std::string& line) {
  // "go on, 你好。" gives "go ", "on, ", "你" and "好。"; joined again, the pieces are the whole line.
  std::vector<std::string> out;
  std::string cur;
  bool curBreaksAnywhere = false, curHasSpace = false;
  for (size_t i = 0; i < line.size();) {
    size_t start = i;
    char32_t c = nextCodePoint(line, i);
    std::string bytes = line.substr(start, i - start);
    bool startNew = false;
    if (cur.empty()) {
      startNew = false;
    } else if (closesPhrase(c) && !curHasSpace) {
      startNew = false;
    } else if (isSpace(c)) {
      startNew = false;
    } else if (breaksAnywhere(c) || curBreaksAnywhere || curHasSpace) {
      startNew = true;
    }
    if (startNew) {
      out.push_back(cur);
      cur.clear();
      curHasSpace = false;
    }
    // The first character decides for the piece: in "中a" the letter starts a new one.
    if (cur.empty()) curBreaksAnywhere = breaksAnywhere(c);
    if (isSpace(c)) curHasSpace = true;
    cur += bytes;
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

std::string trimRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
  return s;
}

std::string trimLeft(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  return b == std::string::npos ? "" : s.substr(b);
}

// A piece wider than a whole line is cut between characters.
void cutLongPiece(const std::string& piece, float maxWidth, const WidthFn& width, std::vector<std::string>& out,
                  std::string& rest) {
  // With characters 10 wide and maxWidth 35, "abcdefgh" puts out "abc" and "def" and leaves "gh"
  // in rest, so the next piece can join it.
  std::string cur;
  for (size_t i = 0; i < piece.size();) {
    size_t start = i;
    nextCodePoint(piece, i);
    std::string next = cur + piece.substr(start, i - start);
    // The check for an empty cur gives each line at least one character, even one wider than
    // maxWidth.
    if (!cur.empty() && width(trimRight(next)) > maxWidth) {
      out.push_back(trimRight(cur));
      cur = piece.substr(start, i - start);
    } else {
      cur = next;
    }
  }
  rest = cur;
}

void breakParagraph(const std::string& para, float maxWidth, const WidthFn& width, std::vector<std::string>& out) {
  if (maxWidth <= 0 || width(trimRight(para)) <= maxWidth) {
    out.push_back(trimRight(para));
    return;
  }
  // out already holds earlier paragraphs' lines; this marks where the current one begins.
  const size_t first = out.size();
  std::string line;
  for (const std::string& piece : pieces(para)) {
    std::string candidate = line + piece;
    if (width(trimRight(candidate)) <= maxWidth) {
      line = candidate;
      continue;
    }
    if (!line.empty()) {
      out.push_back(trimRight(line));
      line.clear();
    }
    // Blanks at the start survive only on the paragraph's first line.
    std::string p = out.size() > first ? trimLeft(piece) : piece;
    if (width(trimRight(p)) > maxWidth)
      cutLongPiece(p, maxWidth, width, out, line);
    else
      line = p;
  }
  // Even a paragraph with nothing left to show yields one line.
  if (!line.empty() || out.size() == first) out.push_back(trimRight(line));
}
}  // namespace

std::vector<std::string> breakLines(const std::string& text, float maxWidth, const WidthFn& width) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    // "a\n" gives "a" and an empty line, and an empty text gives one empty line.
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    breakParagraph(para, maxWidth, width, out);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return out;
}

}  // namespace eng::sdl
