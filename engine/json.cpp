#include "engine/json.h"

#include "engine/utf8.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace eng {

class JsonReader {
 public:
  explicit JsonReader(const std::string& t) : s_(t) {}

  bool document(Json& out) {
    skip();
    if (!value(out, 0)) return false;
    skip();
    if (i_ != s_.size()) return fail("text after the value");
    return true;
  }
  std::string error;

 private:
  static constexpr int kMaxDepth = 200;

  bool fail(const char* what) {
    error = std::string(what) + " at offset " + std::to_string(i_);
    return false;
  }
  void skip() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t')) ++i_;
  }
  bool literal(const char* word) {
    size_t n = std::strlen(word);
    if (s_.compare(i_, n, word) != 0) return fail("unknown word");
    i_ += n;
    return true;
  }
  bool value(Json& out, int depth) {
    if (depth > kMaxDepth) return fail("nesting too deep");
    if (i_ >= s_.size()) return fail("unexpected end");
    char c = s_[i_];
    if (c == '{') return object(out, depth);
    if (c == '[') return array(out, depth);
    if (c == '"') {
      out.type_ = Json::Type::String;
      return string(out.string_);
    }
    if (c == 't') {
      out.type_ = Json::Type::Bool;
      out.bool_ = true;
      return literal("true");
    }
    if (c == 'f') {
      out.type_ = Json::Type::Bool;
      out.bool_ = false;
      return literal("false");
    }
    if (c == 'n') {
      out.type_ = Json::Type::Null;
      return literal("null");
    }
    return number(out);
  }
  bool number(Json& out) {
    size_t start = i_;
    if (i_ < s_.size() && (s_[i_] == '-' || s_[i_] == '+')) ++i_;
    bool digits = false;
    while (i_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == '.' || s_[i_] == 'e' ||
                              s_[i_] == 'E' || ((s_[i_] == '-' || s_[i_] == '+') && (s_[i_ - 1] == 'e' || s_[i_ - 1] == 'E')))) {
      if (std::isdigit(static_cast<unsigned char>(s_[i_]))) digits = true;
      ++i_;
    }
    if (!digits) {
      i_ = start;
      return fail("not a value");
    }
    std::string text = s_.substr(start, i_ - start);
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (!end || *end != '\0') {
      i_ = start;
      return fail("malformed number");
    }
    out.type_ = Json::Type::Number;
    out.number_ = v;
    return true;
  }
  bool hex4(unsigned& v) {
    if (i_ + 4 > s_.size()) return fail("short \\u escape");
    v = 0;
    for (int k = 0; k < 4; ++k) {
      char h = s_[i_++];
      v <<= 4;
      if (h >= '0' && h <= '9') v |= unsigned(h - '0');
      else if (h >= 'a' && h <= 'f') v |= unsigned(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F') v |= unsigned(h - 'A' + 10);
      else return fail("bad \\u escape");
    }
    return true;
  }
  bool string(std::string& out) {
    ++i_;  // opening quote
    out.clear();
    while (i_ < s_.size()) {
      char c = s_[i_++];
      if (c == '"') return true;
      if (static_cast<unsigned char>(c) < 0x20) return fail("control character in string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (i_ >= s_.size()) break;
      char e = s_[i_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned cp = 0;
          if (!hex4(cp)) return false;
          if (cp >= 0xD800 && cp < 0xDC00 && i_ + 6 <= s_.size() && s_[i_] == '\\' && s_[i_ + 1] == 'u') {
            i_ += 2;
            unsigned lo = 0;
            if (!hex4(lo)) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
          }
          appendUtf8(out, cp);
          break;
        }
        default: return fail("bad escape");
      }
    }
    return fail("unterminated string");
  }
  bool array(Json& out, int depth) {
    out.type_ = Json::Type::Array;
    ++i_;
    skip();
    if (i_ < s_.size() && s_[i_] == ']') {
      ++i_;
      return true;
    }
    for (;;) {
      Json item;
      skip();
      if (!value(item, depth + 1)) return false;
      out.items_.push_back(std::move(item));
      skip();
      if (i_ >= s_.size()) return fail("unterminated array");
      if (s_[i_] == ',') {
        ++i_;
        continue;
      }
      if (s_[i_] == ']') {
        ++i_;
        return true;
      }
      return fail("expected , or ]");
    }
  }
  bool object(Json& out, int depth) {
    out.type_ = Json::Type::Object;
    ++i_;
    skip();
    if (i_ < s_.size() && s_[i_] == '}') {
      ++i_;
      return true;
    }
    for (;;) {
      skip();
      if (i_ >= s_.size() || s_[i_] != '"') return fail("expected a member name");
      std::string key;
      if (!string(key)) return false;
      skip();
      if (i_ >= s_.size() || s_[i_] != ':') return fail("expected :");
      ++i_;
      skip();
      Json v;
      if (!value(v, depth + 1)) return false;
      out.members_.emplace_back(std::move(key), std::move(v));
      skip();
      if (i_ >= s_.size()) return fail("unterminated object");
      if (s_[i_] == ',') {
        ++i_;
        continue;
      }
      if (s_[i_] == '}') {
        ++i_;
        return true;
      }
      return fail("expected , or }");
    }
  }

  const std::string& s_;
  size_t i_ = 0;
};

std::optional<Json> Json::parse(const std::string& text, std::string* error) {
  JsonReader r(text);
  Json out;
  if (!r.document(out)) {
    if (error) *error = r.error;
    return std::nullopt;
  }
  return out;
}

const Json& Json::operator[](const std::string& key) const {
  static const Json null;
  for (auto& m : members_)
    if (m.first == key) return m.second;
  return null;
}

bool Json::has(const std::string& key) const {
  for (auto& m : members_)
    if (m.first == key) return true;
  return false;
}

}  // namespace eng
