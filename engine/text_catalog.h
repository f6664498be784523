#pragma once
// The languages the game speaks. Its own texts are Chinese ("zh"); every other
// language is a catalogue of translations, compiled by msgfmt from po/<lang>.po
// to assets/lang/<lang>/texts.mo, keyed by the Chinese text (with an optional
// context, for a word that means two things). Pictures with words in them
// have a copy per language under assets/lang/<lang>/ (files.h picks it first).
#include <cstddef>
#include <string>
#include <unordered_map>

namespace eng {

inline constexpr const char* kSourceLanguage = "zh";

// One compiled catalogue (GNU .mo, either byte order).
class TextCatalogue {
 public:
  // False with the reason when the bytes are not a well-formed catalogue;
  // the catalogue is then empty.
  bool parse(const std::string& bytes, std::string& error);
  // The translation of source (in context, when given), or null.
  const std::string* find(const std::string& source, const std::string& context = "") const;
  size_t size() const { return texts_.size(); }

 private:
  std::unordered_map<std::string, std::string> texts_;
};

// Speaks lang from now on: "zh" needs no catalogue; another language loads
// lang/<lang>/texts.mo from the asset root. A language without a readable
// catalogue is refused with one log line, and the language spoken stays.
// Returns whether lang is now spoken.
bool setLanguage(const std::string& lang);
const std::string& language();
bool speaksSourceLanguage();
// Speaks lang with the given catalogue (tests, and a host that ships its own).
void speak(const std::string& lang, TextCatalogue catalogue);

// The text in the language spoken: its translation, or the text itself (the
// source language, or a text the catalogue lacks: numbers, names).
std::string tr(const std::string& source);
// Same, for a word whose meaning the context tells ("switch" for 关 as "off").
std::string tr(const std::string& context, const std::string& source);
// A printf format in the language spoken: the translation only when it has the
// same conversions in the same order as the source (a damaged catalogue could
// otherwise hand printf a %s for an int); else the source, logged once.
const char* trFormat(const char* source) __attribute__((format_arg(1)));

// The conversions of a printf format, in order ("%d%s" for "a %d b %-3s%%").
std::string formatConversions(const std::string& format);

// True when text holds a Chinese, Japanese or Korean character (the English
// screens must show none).
bool holdsCjk(const std::string& text);

}  // namespace eng
