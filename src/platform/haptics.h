#pragma once

#include <memory>

namespace platform {

class Journal;

enum class Pulse {
  ShortPeek,  ///< the tick of a dragged tool
  Pop,        ///< a button
  LongPeek,
  Refusal,
};

/// The vibration motor. Whether the player wants it is for the game to check.
class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void pulse(Pulse kind) = 0;
};

/// For a machine without a motor: pulses go to the journal, as short_peek, pop, long_peek and refusal.
std::unique_ptr<Haptics> makeRecordingHaptics(Journal& journal);

}  // namespace platform
