// Strings on their way to and from the Java VM.
#include "engine/backend/jni/modified_utf8.h"

#include <gtest/gtest.h>

namespace {

using eng::jni::fromModifiedUtf8;
using eng::jni::toModifiedUtf8;
using namespace std::string_literals;

// Each case is checked in both directions, so a row states one pair of equal texts and not two
// separate expectations.
TEST(ModifiedUtf8, WritesNulAndCharactersBeyondTheBasicPlaneTheJavaWay) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string modified;
  };
  // The s suffix keeps the nul inside the string, and the split literals stop the b from being
  // read as part of the \x80 escape. For U+1F600, subtracting 0x10000 leaves 0xF600; its upper ten
  // bits give D83D and its lower ten DE00, and each surrogate is then written as three bytes, ED
  // A0 BD and ED B8 80.
  const Case cases[] = {
      {"empty", "", ""},
      {"ascii", "level 12", "level 12"},
      {"two bytes", "é", "é"},
      {"Chinese", "消除星星", "消除星星"},
      {"nul", "a\0b"s,
       "a\xC0\x80"
       "b"},
      {"emoji as surrogates", "\xF0\x9F\x98\x80", "\xED\xA0\xBD\xED\xB8\x80"},  // U+1F600
      {"last character", "\xF4\x8F\xBF\xBF", "\xED\xAF\xBF\xED\xBF\xBF"},       // U+10FFFF
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(toModifiedUtf8(c.utf8), c.modified);
    EXPECT_EQ(fromModifiedUtf8(c.modified), c.utf8);
  }
}

TEST(ModifiedUtf8, MalformedInputBecomesOneReplacementPerBrokenCharacter) {
  const std::string r = "\xEF\xBF\xBD";  // U+FFFD
  struct Case {
    const char* name;
    std::string in;
    std::string toJava;    // toModifiedUtf8(in)
    std::string fromJava;  // fromModifiedUtf8(in)
  };
  // A valid lead with too few continuations, E6 98, yields one replacement and the following x
  // survives. C0 can start no valid sequence, so C0 and AF are replaced separately. F4 may not be
  // followed by 90, hence four replacements for four bytes.
  const Case cases[] = {
      {"stray continuation",
       "a\x80"
       "b",
       "a" + r + "b", "a" + r + "b"},
      {"cut short at the end", "星\xE6\x98", "星" + r, "星" + r},
      {"cut short before ascii", "\xE6\x98x", r + "x", r + "x"},
      {"overlong slash", "\xC0\xAF", r + r, r + r},
      {"overlong three bytes", "\xE0\x80\xAF", r + r + r, r + r + r},
      {"byte FF", "\xFF", r, r},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r, r + r + r + r},
      // UTF-8 may not encode surrogates; the VM writes them, paired or not.
      {"lone high surrogate", "\xED\xA0\xBDz", r + r + r + "z", r + "z"},
      {"lone low surrogate", "\xED\xB8\x80", r + r + r, r},
      {"surrogates in the wrong order", "\xED\xB8\x80\xED\xA0\xBD", r + r + r + r + r + r, r + r},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(toModifiedUtf8(c.in), c.toJava);
    EXPECT_EQ(fromModifiedUtf8(c.in), c.fromJava);
  }
}

}  // namespace
