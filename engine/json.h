#pragma once
// A small JSON reader for our layout and particle files. Malformed text is
// refused with a message naming the offset; nothing is half read.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Json {
 public:
  enum class Type { Null, Bool, Number, String, Array, Object };

  static std::optional<Json> parse(const std::string& text, std::string* error = nullptr);

  Type type() const { return type_; }
  bool isNull() const { return type_ == Type::Null; }
  bool isObject() const { return type_ == Type::Object; }
  bool isArray() const { return type_ == Type::Array; }
  bool isNumber() const { return type_ == Type::Number; }
  bool isString() const { return type_ == Type::String; }
  bool isBool() const { return type_ == Type::Bool; }

  // Typed reads with a fallback when the value is absent or of another type.
  double number(double def = 0) const { return type_ == Type::Number ? number_ : def; }
  bool boolean(bool def = false) const { return type_ == Type::Bool ? bool_ : def; }
  const std::string& string() const { return string_; }
  std::string string(const std::string& def) const { return type_ == Type::String ? string_ : def; }

  // Object members (a shared null when absent) and array items.
  const Json& operator[](const std::string& key) const;
  bool has(const std::string& key) const;
  const std::vector<std::pair<std::string, Json>>& members() const { return members_; }
  const std::vector<Json>& items() const { return items_; }
  size_t size() const { return type_ == Type::Array ? items_.size() : members_.size(); }

  // Convenience: member as number/string/bool with a default.
  double num(const std::string& key, double def) const { return (*this)[key].number(def); }
  std::string str(const std::string& key, const std::string& def = "") const { return (*this)[key].string(def); }
  bool flag(const std::string& key, bool def) const { return (*this)[key].boolean(def); }

 private:
  friend class JsonReader;
  Type type_ = Type::Null;
  double number_ = 0;
  bool bool_ = false;
  std::string string_;
  std::vector<Json> items_;
  std::vector<std::pair<std::string, Json>> members_;
};

}  // namespace eng
