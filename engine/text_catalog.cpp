/*
 * Translates the game's texts by looking them up in one parsed .mo catalogue, and falls back to
 * the source text when nothing is found. The language name and its catalogue sit together in one
 * shared state. setLanguage fills a separate catalogue and swaps it in only after it parses, while
 * speak installs one directly. The tr overloads and trFormat then read whatever is installed; they
 * consult the catalogue, not the language name. formatConversions and holdsCjk are plain string
 * checks that don't touch the state.
 */
#include "engine/text_catalog.h"

#include <cstdint>
#include <cstring>

#include "engine/files.h"
#include "engine/log.h"

namespace eng {
namespace {

// msgfmt joins a context and its text with this byte.
constexpr char kContextEnd = '\x04';
constexpr uint32_t kMagic = 0x950412de, kMagicSwapped = 0xde120495;

struct State {
  std::string language = kSourceLanguage;
  TextCatalogue catalogue;
};

// Built on first call, so code running during static initialisation can already ask for a text.
State& state() {
  static State s;
  return s;
}

// Reverses the four bytes: 0x950412de becomes 0xde120495, which is how the signature reads when
// the file has the other byte order.
uint32_t swap32(uint32_t v) { return (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24); }

}  // namespace

bool TextCatalogue::parse(const std::string& bytes, std::string& error) {
  texts_.clear();
  const size_t size = bytes.size();
  bool swapped = false;
  // Reads one 32-bit number at a byte offset. The remaining size is found by subtraction because
  // at + 4 could wrap, and memcpy copes with offsets that aren't multiples of four. swapped is
  // captured by reference: the signature is read raw, later words in the order it revealed.
  auto word = [&](size_t at, uint32_t& out) {
    if (at > size || size - at < 4) return false;
    std::memcpy(&out, bytes.data() + at, 4);
    if (swapped) out = swap32(out);
    return true;
  };
  uint32_t magic = 0, revision = 0, count = 0, sources = 0, translations = 0;
  if (!word(0, magic) || (magic != kMagic && magic != kMagicSwapped)) {
    error = "not a compiled catalogue (no .mo signature)";
    return false;
  }
  swapped = magic == kMagicSwapped;
  if (!word(4, revision) || !word(8, count) || !word(12, sources) || !word(16, translations)) {
    error = "its header is cut short";
    return false;
  }
  // The upper half is the major revision: 0x00010001 gives 1 and is accepted, 0x00020000 gives 2
  // and is refused.
  if ((revision >> 16) > 1) {
    error = "its format revision " + std::to_string(revision >> 16) + " is unknown";
    return false;
  }
  // Each entry is a length and an offset; both tables must lie in the file.
  if (count > size / 8 || sources > size - std::min<size_t>(size, size_t{count} * 8) ||
      translations > size - std::min<size_t>(size, size_t{count} * 8)) {
    // The count is compared with size / 8 because each table entry takes eight bytes: a 28-byte
    // file claiming 4 texts ends here, since 28 / 8 is 3.
    error = "it claims " + std::to_string(count) + " texts, more than its " + std::to_string(size) + " bytes hold";
    return false;
  }
  // The stored length leaves out the closing NUL, so it must be strictly less than the bytes left.
  // With 100 bytes and offset 90, length 9 fits with its NUL at 99; length 10 doesn't.
  auto text = [&](size_t table, uint32_t i, std::string& out) {
    uint32_t length = 0, offset = 0;
    if (!word(table + size_t{i} * 8, length) || !word(table + size_t{i} * 8 + 4, offset)) return false;
    // The text and the NUL after it.
    if (offset > size || length >= size - offset || bytes[size_t{offset} + length] != '\0') return false;
    out.assign(bytes, offset, length);
    return true;
  };
  for (uint32_t i = 0; i < count; ++i) {
    std::string source, translation;
    if (!text(sources, i, source) || !text(translations, i, translation)) {
      // Entries before the bad one are already stored and have to go too.
      texts_.clear();
      error = "text " + std::to_string(i) + " lies outside the file";
      return false;
    }
    // The empty text holds the catalogue's header; plural forms are not used.
    if (source.empty() || translation.empty()) continue;
    // A plural entry packs its forms into one string separated by NULs. Only the first form of
    // each side is kept, so the singular source is the key.
    size_t nul = translation.find('\0');
    if (nul != std::string::npos) translation.resize(nul);
    source = source.substr(0, source.find('\0'));
    texts_[source] = translation;
  }
  return true;
}

// The pointer refers into the map, so it lasts only until this catalogue is parsed again, replaced
// or destroyed.
const std::string* TextCatalogue::find(const std::string& source, const std::string& context) const {
  auto it = texts_.find(context.empty() ? source : context + kContextEnd + source);
  return it == texts_.end() ? nullptr : &it->second;
}

bool setLanguage(const std::string& lang) {
  State& s = state();
  if (lang == kSourceLanguage) {
    s.language = lang;
    // With an empty catalogue each lookup misses, and tr hands back the source text.
    s.catalogue = TextCatalogue();
    return true;
  }
  const std::string file = "lang/" + lang + "/texts.mo";
  TextCatalogue catalogue;
  // Stays as the reason when nothing was read; parse overwrites it when it fails.
  std::string error = "it cannot be read";
  // lang becomes a directory name in the path, so an empty name or one with a slash is refused
  // before any read.
  auto bytes = lang.empty() || lang.find('/') != std::string::npos ? std::nullopt : readAsset(file);
  if (!bytes || !catalogue.parse(*bytes, error)) {
    log("no texts for the language \"%s\" (%s: %s); the game speaks Chinese", lang.c_str(), file.c_str(),
        error.c_str());
    return false;
  }
  s.language = lang;
  s.catalogue = std::move(catalogue);
  return true;
}

void speak(const std::string& lang, TextCatalogue catalogue) {
  state().language = lang;
  state().catalogue = std::move(catalogue);
}

const std::string& language() { return state().language; }
bool speaksSourceLanguage() { return state().language == kSourceLanguage; }

std::string tr(const std::string& source) {
  const std::string* t = state().catalogue.find(source);
  return t ? *t : source;
}

std::string tr(const std::string& context, const std::string& source) {
  const std::string* t = state().catalogue.find(source, context);
  return t ? *t : source;
}

std::string formatConversions(const std::string& format) {
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    ++i;
    if (i < format.size() && format[i] == '%') continue;
    // Flags, width, precision and length modifiers, then the conversion.
    while (i < format.size() && std::strchr("-+ #0123456789.*hlLqjzt'", format[i])) {
      // A star takes an int argument of its own, so it counts as a conversion: "%*d" gives "*d",
      // while "%-5.2f" gives just "f".
      if (format[i] == '*') out += '*';
      ++i;
    }
    // A positional "%2$s" stops at the dollar sign and yields "$", so it never matches a plain
    // "%s" and trFormat keeps the source.
    if (i < format.size()) out += format[i];
  }
  return out;
}

const char* trFormat(const char* source) {
  const std::string* t = state().catalogue.find(source);
  if (!t) return source;
  if (formatConversions(*t) != formatConversions(source)) {
    if (firstReport("translated format", source)) {
      log("the translation of \"%s\" takes other values (\"%s\"); the text is shown untranslated", source,
          t->c_str());
    }
    return source;
  }
  // Points into the installed catalogue; don't keep it across a change of language.
  return t->c_str();
}

bool holdsCjk(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    uint32_t cp = 0;
    int len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    // ASCII, stray continuation bytes and a sequence cut off by the end of the text advance by one
    // byte, so decoding picks up again at the next lead byte.
    if (len == 1 || i + static_cast<size_t>(len) > text.size()) {
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits, 0x0F for three bytes. 关 is E5 85 B3: 5, then
    // 0x05, then 0x33 combine to 0x5173, inside the first range below.
    cp = c & (0x7F >> len);
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += static_cast<size_t>(len);
    // Radicals to the unified ideographs (with kana and CJK punctuation),
    // Hangul, compatibility ideographs, full-width forms, the supplementary planes.
    if ((cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
        (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF))
      return true;
  }
  return false;
}

}  // namespace eng
