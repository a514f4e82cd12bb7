#pragma once

namespace playtest {

/// Starts those of the splash's services that aren't running yet, for a scene that is loaded directly.
void startServices();

}  // namespace playtest
