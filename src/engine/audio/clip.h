#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Data;
class Node;

/// A baked sound. A scene names one by its id, such as "ui/click".
struct Clip {
  std::string name;
  std::filesystem::path file;
  float seconds = 0;

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const Clip& other) const { return name == other.name; }
};

void readValue(Clip& clip, const Data& data, Node& owner);

}  // namespace engine
