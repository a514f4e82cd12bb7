/*
 * Runs delayed calls on real time, shows prefab dialogs that report a yes or no, and opens the
 * store in which services keep their records. later() files its calls in one shared ServiceClock,
 * whose update() runs those that have come due. A dialog's two buttons lead to one callback.
 */
#include "platform/local_services.h"

#include <map>

#include "engine/engine.h"

namespace platform {
namespace {

using namespace engine;

class ServiceClock final : public Component {
 public:
  static inline Ref<ServiceClock> instance;

  void add(float seconds, Callback call) { calls_.emplace(gameClock().realTime + seconds, std::move(call)); }

  void update() override {
    while (!calls_.empty() && calls_.begin()->first <= gameClock().realTime + Clock::kSlack) {
      // The entry leaves the map before it runs, so a call may itself use later() without
      // disturbing the loop; one added with no delay runs in this same update.
      const Callback call = std::move(calls_.extract(calls_.begin()).mapped());
      if (call) call();
    }
  }

 private:
  std::multimap<double, Callback> calls_;
};

class SystemDialog final : public Component {
 public:
  std::function<void(bool)> onAnswer;

  void Accept() { answer(true); }
  void Decline() { answer(false); }

  void describe(Fields& fields) override { OPERATIONS(Accept, Decline); }
  void wake() override { node().keepAcrossScenes(); }

 private:
  void answer(bool accepted) {
    hide();
    node().destroy();
    // Emptying onAnswer first means that a second press finds nothing to call.
    if (const auto tell = std::exchange(onAnswer, {})) tell(accepted);
  }
};

struct Records {
  Store values = store().folder().empty() ? Store() : Store(store().folder() / "services");
};

}  // namespace

REGISTER_COMPONENT(ServiceClock);
REGISTER_COMPONENT(SystemDialog);

void later(float seconds, Callback call) {
  Ref<ServiceClock>& clock = ServiceClock::instance;
  if (!clock) {
    clock = world().root().addChild("ServiceClock").add<ServiceClock>();
    clock->node().keepAcrossScenes();
  }
  clock->add(seconds, std::move(call));
}

Store& serviceRecords() { return service<Records>().values; }

Node& showSystemDialog(const std::string& prefab, std::function<void(bool)> onAnswer) {
  Node& dialog = addPrefab("services/" + prefab);
  dialog.get<SystemDialog>()->onAnswer = std::move(onAnswer);
  return dialog;
}

}  // namespace platform
