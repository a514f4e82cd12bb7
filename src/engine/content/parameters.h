// Fills in what a content file leaves open: `$name`, `$(name)` and `{include: file}`.
#pragma once

#include <string>
#include <vector>

#include "engine/content/data.h"
#include "engine/content/library.h"

namespace engine {

/// Opens content files with arguments, and notices one that leads back to itself.
class FileOpener {
 public:
  explicit FileOpener(Library& library) : library_(library) {}

  /// Calls `use` with the filled-in file, and returns its result. `offered` are arguments that it is free to ignore.
  auto open(const std::string& name, const Data& arguments, const Data& offered, const Data& where, auto use) {
    enter(name, where);
    auto result = use(fillFile(*library_.file(name, where), arguments, offered));
    open_.pop_back();
    return result;
  }

  /// Fills in `data` from a map of values.
  Data fill(const Data& data, const Data& values);

 private:
  void enter(const std::string& name, const Data& where);
  Data fillFile(Data file, const Data& arguments, const Data& offered);

  Library& library_;
  std::vector<std::string> open_;
};

/// An empty map at the place of `where`.
inline Data mapAt(const Data& where) { return {Data::Kind::Map, where.place()}; }

}  // namespace engine
