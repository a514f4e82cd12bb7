// The content folder and its baked pictures and sounds, by name. Any thread may use it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "engine/content/data.h"
#include "engine/render/sprite.h"

namespace engine {

class Library {
 public:
  struct Sound {
    std::string name;
    std::filesystem::path file;
    float seconds = 0;
  };

  /// Throws if `bakedDir` holds no bake.
  Library(std::filesystem::path contentDir, std::filesystem::path bakedDir);

  const std::filesystem::path& contentDir() const { return contentDir_; }
  const std::filesystem::path& bakedDir() const { return bakedDir_; }

  /// A YAML file, named from the content folder without its ending. A missing one is an error at `where`.
  std::shared_ptr<const Data> file(const std::string& name, const Data& where = {});
  bool hasFile(const std::string& name);
  /// Adds a file that isn't on disk, or hides one that is.
  void addFile(const std::string& name, const std::string& yaml);
  /// Files on disk are parsed again when they are next needed.
  void forgetFiles();

  bool hasPicture(const std::string& id) const { return pictures_.contains(id); }
  /// Sprites of one picture share their texture for as long as any of them lives.
  Sprite picture(const Data& id);
  Sprite picture(const std::string& id) { return picture(Data(id, {})); }
  std::filesystem::path pictureFile(const std::string& id) const { return bakedDir_ / "art" / (id + ".png"); }
  /// All of a picture but its texture.
  const Sprite& pictureShape(const Data& id) const;
  const Sound& sound(const Data& id) const;

 private:
  struct Picture {
    Sprite shape;
    int width = 0;
    int height = 0;
    std::weak_ptr<Texture> texture;
  };

  std::filesystem::path contentDir_;
  std::filesystem::path bakedDir_;
  std::map<std::string, Picture> pictures_;
  std::map<std::string, Sound> sounds_;
  std::map<std::string, std::shared_ptr<const Data>> files_;
  std::set<std::string> added_;
  std::mutex lock_;
};

Library& library();

}  // namespace engine
