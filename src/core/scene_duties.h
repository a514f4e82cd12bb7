// What the main selection and the car scenes both do.
#pragma once

#include <string>

#include "core/game.h"

namespace Orlvane::Quillmote {

std::string levelLabel(int number);
bool showsTestButtons();
/// Asks for the banner once the scene has settled, unless this run has already asked.
Routine requestBannerOnce(Component& owner);
/// Reports that an interstitial was due, but none was ready.
void logMissedInterstitial();
void openMediationDebugger();

/// Sends a name as a progression event with the status Complete, then as a Firebase event.
void logComplete(const std::string& name);
/// The events that end a level, which differ for a replay. Once the game is complete, only replays have any.
void logLevelComplete(int number);
/// Tells a replay's events from a first play's.
std::string replayPrefix();

}  // namespace Orlvane::Quillmote
