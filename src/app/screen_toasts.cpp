#include "app/screen_toasts.h"

namespace app {
namespace {

class ScreenToasts final : public platform::Toasts {
 public:
  explicit ScreenToasts(platform::Journal& journal) : journal_(journal) {}

  void show(const std::string& text) override { journal_.record(platform::Sink::Toast, text); }

 private:
  platform::Journal& journal_;
};

}  // namespace

std::unique_ptr<platform::Toasts> makeScreenToasts(platform::Journal& journal) {
  return std::make_unique<ScreenToasts>(journal);
}

}  // namespace app
