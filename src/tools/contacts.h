// Tools that work by touch. What a contact does is told by two node names: the piece's and the tool's.
#pragma once

#include <string_view>

#include "core/game.h"

namespace Orlvane::Quillmote {

namespace pieceName {
inline constexpr std::string_view kDirt = "Dirts";
inline constexpr std::string_view kSoap = "Soap";
inline constexpr std::string_view kFoam = "SoapFoam";
inline constexpr std::string_view kNewFoam = "SoapFoamNew";
inline constexpr std::string_view kLeaf = "Leaf";
inline constexpr std::string_view kAnimatedLeaf = "LeafWithAnim";
inline constexpr std::string_view kFuelInlet = "Petrol";
inline constexpr std::string_view kValve = "TubeNozel";
inline constexpr std::string_view kGarbage = "Garbage";
inline constexpr std::string_view kDrop = "Drops";
}  // namespace pieceName

namespace toolName {
inline constexpr std::string_view kSoap = "Soap";
inline constexpr std::string_view kFoamCannon = "AutoSoap";
inline constexpr std::string_view kHose = "WaterPipeTool";
inline constexpr std::string_view kAirGun = "AirGun";
inline constexpr std::string_view kDockingNozzle = "WaterPipeToolNew";
inline constexpr std::string_view kFuelNozzle = "FuelFiller";
inline constexpr std::string_view kPump = "AirFill";
inline constexpr std::string_view kVacuum = "Vaccum";
inline constexpr std::string_view kDropper = "WaterDrops";
}  // namespace toolName

struct Contact {
  const Component& tool;
  Collider& piece;

  bool is(std::string_view nameOfPiece) const { return piece.node().name == nameOfPiece; }
  bool is(std::string_view nameOfPiece, std::string_view nameOfTool) const {
    return is(nameOfPiece) && tool.node().name == nameOfTool;
  }
};

/// The scale of a blob of soap.
inline constexpr float kSoapScale = 0.15f;

/// So many of so many. Of none, all are done.
inline float partOf(int count, int total) {
  return total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 1;
}

/// Fades a dirt spot to `cleanFactor` and takes it out of play. False for one that is no dirtier than that.
bool cleanSpot(Collider& spot, float cleanFactor);
/// Swells `blob`, with the sound of the tool's brush, and takes `piece` out of play.
Tween lather(const Component& tool, Collider& piece, Node& blob, float scale);
/// The fuel nozzle leaves the finger and jumps to its pump's docking point.
void dockAtPump(const Component& nozzle);
/// For a tool's check: a docking nozzle needs a pump with a docking point.
void requirePumpIfDocking(const Component& tool);

}  // namespace Orlvane::Quillmote
