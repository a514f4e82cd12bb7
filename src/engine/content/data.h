// What a content file says, with the file and line that said it.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A mistake in a content file. Its message opens with the file and the line.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Nothing, a text, a list or a map. Asking for what it isn't throws a ContentError.
class Data {
 public:
  enum class Kind { Null, Text, List, Map };
  struct Entry;
  struct Place {
    std::shared_ptr<const std::string> file;
    int line = 0;
  };

  Data() = default;
  Data(Kind kind, Place place) : kind_(kind), place_(std::move(place)) {}
  Data(std::string text, Place place) : kind_(Kind::Text), text_(std::move(text)), place_(std::move(place)) {}

  bool isNull() const { return kind_ == Kind::Null; }
  bool isText() const { return kind_ == Kind::Text; }
  bool isList() const { return kind_ == Kind::List; }
  bool isMap() const { return kind_ == Kind::Map; }
  const Place& place() const { return place_; }

  const std::string& text() const;
  float number() const;
  int integer() const;
  bool flag() const;
  const std::vector<Data>& items() const;
  /// In the order of the file.
  const std::vector<Entry>& entries() const;
  /// A list's items, or anything else as the only item. Nothing gives none.
  std::vector<Data> oneOrMany() const;

  /// The value of a map's key; null where the key is missing or holds nothing.
  const Data* find(std::string_view key) const;
  /// The value of a key that must be there.
  const Data& operator[](std::string_view key) const;

  void append(Data item);
  void set(const std::string& key, Data value);
  /// Removes a key and returns what it held.
  Data take(std::string_view key);

  [[noreturn]] void fail(const std::string& message) const;

 private:
  void expect(Kind kind, std::string_view what) const;

  Kind kind_ = Kind::Null;
  std::string text_;
  std::vector<Data> items_;
  std::vector<Entry> entries_;
  Place place_;
};

struct Data::Entry {
  std::string key;
  Data value;
};

/// Parses YAML. `file` names it in messages.
Data parseYaml(const std::string& source, const std::string& file);

}  // namespace engine
