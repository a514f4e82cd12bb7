/*
 * Finds content by name. The constructor reads the tables of pictures and sounds, whose ids, sizes
 * and lengths stay fixed from then on and are read without a lock. YAML files are parsed when
 * first asked for and then kept, and textures are shared for as long as a sprite uses them. lock_
 * guards what changes: the kept files, the names of added ones and the links to textures.
 */
#include "engine/content/library.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "engine/base/services.h"

namespace engine {
namespace {

/// Calls `readRow` with the id that opens each row of one of the bake's tables, and a stream of the rest.
void readTable(const std::filesystem::path& file, auto readRow) {
  std::ifstream table(file);
  if (!table) throw ContentError(fmt::format("{}: can't be read; scripts/build makes it", file.string()));
  int line = 1;
  for (std::string id; table >> id; ++line) {
    // Must read exactly the row's columns, since line ends don't count: a value left over would be
    // taken for the next id.
    readRow(id, table);
    // A missing or unreadable number leaves the stream failed. Without this test the loop would
    // end quietly and drop the remaining rows.
    if (!table) throw ContentError(fmt::format("{}:{}: a damaged row", file.string(), line));
  }
}

}  // namespace

Library& library() { return service<Library>(); }

Library::Library(std::filesystem::path contentDir, std::filesystem::path bakedDir)
    : contentDir_(std::move(contentDir)), bakedDir_(std::move(bakedDir)) {
  readTable(bakedDir_ / "pictures.tsv", [this](const std::string& id, std::istream& row) {
    Picture& picture = pictures_[id];
    Sprite& shape = picture.shape;
    shape.name = id;
    row >> shape.size.x >> shape.size.y >> picture.width >> picture.height >> shape.home.x >> shape.home.y;
    row >> shape.pivot.x >> shape.pivot.y >> shape.border.x >> shape.border.y >> shape.border.z >> shape.border.w;
  });
  readTable(bakedDir_ / "sounds.tsv", [this](const std::string& id, std::istream& row) {
    Sound& sound = sounds_[id] = {id, bakedDir_ / "sounds" / (id + ".ogg")};
    row >> sound.seconds;
  });
}

std::shared_ptr<const Data> Library::file(const std::string& name, const Data& where) {
  // Held while the file is read and parsed, so that two threads asking for the same one don't both
  // do the work.
  const std::scoped_lock held(lock_);
  if (const auto known = files_.find(name); known != files_.end()) return known->second;
  const std::string path = (contentDir_ / (name + ".yaml")).string();
  const std::ifstream stream(path);
  if (!stream) where.fail(fmt::format("there is no file {}", path));
  std::ostringstream source;
  source << stream.rdbuf();
  const auto data = std::make_shared<const Data>(parseYaml(source.str(), path));
  files_[name] = data;
  // Shared, so the caller's data outlives a forgetFiles.
  return data;
}

bool Library::hasFile(const std::string& name) {
  const std::scoped_lock held(lock_);
  // With an error code to fill, the test gives false where it would otherwise throw.
  std::error_code ignored;
  return files_.contains(name) || std::filesystem::is_regular_file(contentDir_ / (name + ".yaml"), ignored);
}

void Library::addFile(const std::string& name, const std::string& yaml) {
  // Parsed before anything changes, so a mistake in the text leaves the library as it was.
  const auto data = std::make_shared<const Data>(parseYaml(yaml, name + ".yaml"));
  const std::scoped_lock held(lock_);
  files_[name] = data;
  added_.insert(name);
}

void Library::forgetFiles() {
  const std::scoped_lock held(lock_);
  // Added files stay, since they needn't exist on disk to be read again.
  std::erase_if(files_, [this](const auto& file) { return !added_.contains(file.first); });
}

const Sprite& Library::pictureShape(const Data& id) const {
  if (!hasPicture(id.text())) id.fail(fmt::format("there is no picture '{}'", id.text()));
  // This shape has no texture, which makes it enough for measuring and cheap to get.
  return pictures_.at(id.text()).shape;
}

Sprite Library::picture(const Data& id) {
  // A copy, so that the texture is set on the caller's sprite alone. Kept in the library's own
  // shape, it would never be released.
  Sprite sprite = pictureShape(id);
  const std::scoped_lock held(lock_);
  Picture& picture = pictures_.at(sprite.name);
  // Null before the first use, and again once the last sprite with this texture is gone. The
  // texture is then made anew.
  sprite.texture = picture.texture.lock();
  if (!sprite.texture) {
    sprite.texture = std::make_shared<Texture>(pictureFile(sprite.name), picture.width, picture.height);
    picture.texture = sprite.texture;
  }
  return sprite;
}

const Library::Sound& Library::sound(const Data& id) const {
  const auto found = sounds_.find(id.text());
  if (found == sounds_.end()) id.fail(fmt::format("there is no sound '{}'", id.text()));
  return found->second;
}

}  // namespace engine
