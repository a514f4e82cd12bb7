/*
 * Translates each pulse into a name and records it under the haptic sink.
 */
#include "platform/haptics.h"

#include <array>

#include "platform/journal.h"

namespace platform {
namespace {

class RecordingHaptics final : public Haptics {
 public:
  explicit RecordingHaptics(Journal& journal) : journal_(journal) {}

  void pulse(Pulse kind) override {
    // In the order of `Pulse`, whose number is the index. A new kind needs its name at the same
    // place, since `at` throws for a number beyond the list.
    static constexpr std::array kNames{"short_peek", "pop", "long_peek", "refusal"};
    journal_.record(Sink::Haptic, kNames.at(static_cast<std::size_t>(kind)));
  }

 private:
  Journal& journal_;
};

}  // namespace

std::unique_ptr<Haptics> makeRecordingHaptics(Journal& journal) { return std::make_unique<RecordingHaptics>(journal); }

}  // namespace platform
