/*
 * Shared effects for a tool touching a piece. cleanSpot() and lather() switch the piece's collider
 * off while their tween is still running, rather than at its end. dockAtPump() reads the station
 * and its docking point without a test, and so depends on what requirePumpIfDocking() demands.
 */
#include "tools/contacts.h"

#include <stdexcept>

#include "tools/canvas_brush.h"
#include "tools/fuel_station.h"

namespace Orlvane::Quillmote {

bool cleanSpot(Collider& spot, float cleanFactor) {
  const Ref<Image> image = spot.get<Image>();
  // With a factor of 0.5, a spot at alpha 1 fades and gives true, while one at 0.5 is left alone.
  if (image->color.a <= cleanFactor) return false;
  const Tween fade = image->fadeTo(cleanFactor, 0.5f);
  if (cleanFactor == 0) fade.then(image, [image] { image->hide(); });
  spot.setEnabled(false);
  return true;
}

Tween lather(const Component& tool, Collider& piece, Node& blob, float scale) {
  if (const Ref<DragInCanvas> brush = tool.get<DragInCanvas>()) brush->sound.keepPlaying();
  piece.setEnabled(false);
  return blob.scaleTo(scale, 0.5f);
}

void dockAtPump(const Component& nozzle) {
  const Ref<PanelAnimation> station = nozzle.get<PanelAnimation>();
  station->dock(station->PumpPos->position(), 0.2f);
}

void requirePumpIfDocking(const Component& tool) {
  if (tool.node().name != toolName::kDockingNozzle) return;
  const Ref<PanelAnimation> station = tool.get<PanelAnimation>();
  if (!station || !station->PumpPos)
    throw std::invalid_argument("a docking nozzle needs a PanelAnimation with PumpPos");
}

}  // namespace Orlvane::Quillmote
