#include "engine/content/scenes.h"

#include <algorithm>
#include <future>
#include <set>

#include "engine/base/services.h"
#include "engine/content/blueprint.h"
#include "engine/render/uploaded_texture.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr auto kResourcesFile = "resources";

std::string sceneFile(const std::string& name) { return "scenes/" + name; }

/// A blueprint, and its pictures, which must be held until the tree that shows them is built.
struct Prepared {
  Blueprint blueprint;
  std::vector<Sprite> pictures;
  /// The pictures' decoding, where it goes on after the blueprint is ready.
  std::future<void> decoding;
};

void decode(const std::vector<Sprite>& pictures, const Texture::Digester& digester) {
  std::vector<const Texture*> textures;
  for (const Sprite& picture : pictures) textures.push_back(picture.texture.get());
  Texture::decodeAll(textures, true, digester);
}

void findPictures(const Data& data, Library& library, std::vector<Sprite>& found) {
  if (data.isText() && library.hasPicture(data.text())) found.push_back(library.picture(data));
  if (data.isList()) {
    for (const Data& item : data.items()) findPictures(item, library, found);
  } else if (data.isMap()) {
    for (const auto& entry : data.entries()) findPictures(entry.value, library, found);
  }
}

/// Those that the first frame may show: a node that starts off is left to be decoded when it is first drawn.
void findPictures(const Blueprint& node, Library& library, std::vector<Sprite>& found) {
  const Data* active = node.keys.find("active");
  if (active && active->isText() && active->text() == "false") return;
  findPictures(node.keys, library, found);
  for (const Blueprint& child : node.children) findPictures(child, library, found);
}

/// When a load's pictures are decoded.
enum class Decoding {
  /// Before the tree is built.
  First,
  /// While it is built and the next frame gets under way; that frame's drawing waits for what is left.
  Alongside,
  /// By the first frame that draws them, once the scene that they replace has let go of its own.
  WhenDrawn,
};

/// A load on a worker thread.
class Job {
 public:
  Job(std::function<Data(Library&)> source, bool urgent, Decoding decoding = Decoding::First)
      : urgent_(urgent || service<LoadingPolicy>().waitForWorkers) {
    // Pictures decoded ahead keep only what their drawing on this screen will need of them.
    const Texture::Digester digester = UploadedTexture::digesterFor(PixelSize(screen().width, screen().height));
    result_ = std::async(std::launch::async,
                         [source, decoding, digester, &library = library(), policy = service<LoadingPolicy>()] {
                           Prepared prepared{expand(source(library), library), {}, {}};
                           if (policy.prefetchPictures && decoding != Decoding::WhenDrawn)
                             findPictures(prepared.blueprint, library, prepared.pictures);
                           if (decoding == Decoding::Alongside) {
                             prepared.decoding = std::async(std::launch::async, decode, prepared.pictures, digester);
                           } else {
                             decode(prepared.pictures, digester);
                           }
                           return prepared;
                         });
  }

  bool due() const { return urgent_ || result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  /// Builds the tree; a decoding still under way is handed to `decodings`.
  std::unique_ptr<Node> finish(std::vector<std::future<void>>& decodings) {
    Prepared prepared = result_.get();
    if (prepared.decoding.valid()) decodings.push_back(std::move(prepared.decoding));
    return build(prepared.blueprint);
  }

 private:
  bool urgent_;
  std::future<Prepared> result_;
};

struct Loads {
  std::string sceneName;
  std::optional<Job> scene;
  std::vector<std::pair<std::shared_ptr<Resource>, Job>> resources;
  std::vector<std::future<void>> decodings;
};

void requestScene(const std::string& name, bool urgent, Decoding decoding = Decoding::WhenDrawn) {
  Loads& loads = service<Loads>();
  loads.sceneName = name;
  loads.scene.emplace([name](Library& library) { return *library.file(sceneFile(name)); }, urgent, decoding);
}

const Data* findResource(const std::string& path) {
  return library().hasFile(kResourcesFile) ? library().file(kResourcesFile)->find(path) : nullptr;
}

}  // namespace

bool sceneExists(const std::string& name) {
  return name.find('/') == std::string::npos && library().hasFile(sceneFile(name));
}

void loadScene(const std::string& name) { requestScene(name, true); }

void loadSceneAsync(const std::string& name) { requestScene(name, false); }

void openFirstScene(const std::string& name) {
  requestScene(name, true, Decoding::Alongside);
  finishLoads();
}

Node& addPrefab(const std::string& name) {
  return world().root().adopt(build(expand(parseYaml("use: " + name, name), library())));
}

std::shared_ptr<const Resource> loadResource(const std::string& path) {
  const auto resource = std::make_shared<Resource>();
  if (const Data* node = findResource(path)) {
    service<Loads>().resources.emplace_back(resource, Job([node = *node](Library&) { return node; }, false));
  } else {
    resource->done = true;
  }
  return resource;
}

void unloadUnusedAssets() { library().forgetFiles(); }

void finishLoads() {
  Loads& loads = service<Loads>();
  std::erase_if(loads.decodings, [](const std::future<void>& decoding) {
    return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  std::erase_if(loads.resources, [](const auto& load) { return load.first->done; });
  for (auto& [resource, job] : loads.resources) {
    if (!job.due()) continue;
    resource->done = true;
    resource->node = job.finish(loads.decodings);
  }
  if (loads.scene && loads.scene->due()) {
    std::unique_ptr<Node> scene = std::exchange(loads.scene, std::nullopt)->finish(loads.decodings);
    world().replaceScene(loads.sceneName, std::move(scene));
  }
}

int checkContent() {
  Library& content = library();
  std::set<std::string> names;
  const std::filesystem::path folder = content.contentDir() / "scenes";
  if (!is_directory(folder)) throw ContentError("there is no folder " + folder.string());
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".yaml") names.insert(entry.path().stem().string());
  }
  std::vector<Data> trees;
  for (const std::string& name : names) trees.push_back(*content.file(sceneFile(name)));
  if (content.hasFile(kResourcesFile)) {
    for (const auto& resource : content.file(kResourcesFile)->entries()) trees.push_back(resource.value);
  }
  for (const Data& tree : trees) build(expand(tree, content));
  return static_cast<int>(trees.size());
}

}  // namespace engine
