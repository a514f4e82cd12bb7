// What the local implementations of outside services share. For the main thread.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "engine/store/store.h"

namespace platform {

/// How long a service takes to answer anything.
inline constexpr float kAnswerSeconds = 0.25f;

/// A delayed call that the game can neither kill nor slow down.
void later(float seconds, engine::Callback call);

/// What the services remember between runs. It is kept apart from the saved game, and outlives the loss of that.
engine::Store& serviceRecords();

/// Shows a prefab of content/prefabs/services as a dialog of the system, which takes all input and outlasts scenes
/// until one of its buttons answers.
engine::Node& showSystemDialog(const std::string& prefab, std::function<void(bool accepted)> onAnswer);

}  // namespace platform
