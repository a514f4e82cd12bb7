/*
 * Two passes over the holders run as chains, and `awaited_` says which input may start the next
 * one. A chain sets it to None before its first wait and asks for input again only when it is
 * through, so whatever comes in between is dropped. Both passes share `plugIndex`, which climbs
 * from 0 to 2 as the old plugs leave and falls back to 0 as the new ones go in.
 */
#include "stages/car11/spark_plugs.h"

#include <stdexcept>

#include "core/game_play_manager.h"
#include "core/level_handler.h"
#include "core/utils.h"
#include "core/zoom.h"
#include "stages/sound_banks.h"

namespace Orlvane::Quillmote {
namespace {

constexpr int kPlugs = 3;
/// A little over a sixth, so that six steps surely fill the bar.
constexpr float kStepShare = 0.1667f;
constexpr float kJumpPower = 2;

// A plug's local positions.
constexpr Vec3 kScrewedIn{2, 3, 0};
// The stop between the other two poses, on the way out as well as on the way in.
constexpr Vec3 kLoose{27.5f, 4.1f, 0};
constexpr Vec3 kThrownOut{154, -40, 200};

void clickHolder() {
  haptics::peek();
  playAny(car11Bank().plugSound);
}

}  // namespace

REGISTER_COMPONENT(Car11PlugHandler);

void Car11PlugHandler::describe(Fields& fields) {
  REQUIRED_FIELDS(plugHolderObject, plugs, wrench);
  FIELDS(plugCloseParticles, nextActivity);
  OPERATIONS(OpenPlugHolder);
}

// The chains index both lists with the same number and take `kPlugs - 1` as the last, so neither
// list may differ in length.
void Car11PlugHandler::check() const {
  if (plugHolderObject.count() != kPlugs || plugs.count() != kPlugs) {
    throw std::invalid_argument("there must be three holders and three plugs");
  }
}

void Car11PlugHandler::start() {
  zoom({.scale = 4.5f, .pos = Vec2(-740.6f, 200)});
  awaited_ = Input::HolderTap;
  SetFirstPlugHolder();
  stopAny(plugCloseParticles);
  hideAny(plugCloseParticles);
}

// Any press clears the hints, even while a chain runs. A finger that is already down when a
// release becomes awaited counts as soon as it lifts.
void Car11PlugHandler::update() {
  if (pointer().pressed()) {
    hideAny(gamePlay().indicationKey);
    hideAny(gamePlay().reverseIndicationKey);
  }
  if (pointer().released() && awaitsRelease()) screwIn();
}

void Car11PlugHandler::OpenPlugHolder() {
  log::debug("Causing Issue on Press");
  if (awaited_ == Input::HolderTap) removeOldPlug();
}

Chain Car11PlugHandler::removeOldPlug() {
  awaited_ = Input::None;
  level().LevelBarFillerAddFill(kStepShare);
  setArmed(plugIndex, false);
  co_await plugHolderObject[plugIndex]->turnTo(35.0f, 1);
  clickHolder();
  const bool last = plugIndex == kPlugs - 1;
  if (!last) playAny(marker(plugIndex + 1));

  const Ref<Node> plug = plugs[plugIndex];
  // The move and the turn run side by side for the same second, so waiting for the turn covers
  // both.
  plug->moveLocalTo(kLoose, 1);
  co_await plug->turnTo(Vec3(-270, 0, 0), 1);
  co_await plug->jumpLocalTo(kThrownOut, kJumpPower, 1);
  if (!last) {
    setArmed(++plugIndex, true);
    awaited_ = Input::HolderTap;
    co_return;
  }

  // The new plug is the node that was just thrown out, with its marker stopped. `plugIndex` stays
  // at 2, where the second pass begins.
  co_await dropInNewPlug(plugIndex);
  wrench->show();
  co_await bringWrench(plugIndex);
  hideAny(gamePlay().indicationKey);
  askForRelease();
}

Chain Car11PlugHandler::screwIn() {
  awaited_ = Input::None;
  const Ref<Node> plug = plugs[plugIndex];
  playAny(car11Bank().wrechSound);
  wrench->turnTo(-90.0f, 1);
  plug->moveLocalTo(kScrewedIn, 1);
  co_await plug->turnTo(Vec3(0), 1);
  stopAny(car11Bank().wrechSound);
  // The plug has moved from loose to screwed in, so the wrench follows it while turning back.
  wrench->moveTo(plug->position(), 1);
  co_await wrench->turnTo(0.0f, 1);
  level().LevelBarFillerAddFill(kStepShare);

  if (plugIndex > 0) {
    playAny(car11Bank().plugPlaceSound);
    // With `plugIndex` at 2, plug 1 drops in and gets the wrench, and then holder 2 closes.
    // `closeHolder` reads `plugIndex`, so counting down any earlier would close the wrong holder.
    co_await dropInNewPlug(plugIndex - 1);
    co_await bringWrench(plugIndex - 1);
    co_await closeHolder();
    clickHolder();
    --plugIndex;
    askForRelease();
    co_return;
  }

  hideAny(gamePlay().reverseIndicationKey);
  co_await wrench->moveLocalTo(Vec3(-500, -240, 0), 1);
  wrench->hide();
  co_await closeHolder();
  clickHolder();
  clickHolder();
  end_.report(nextActivity);
  hide();
}

void Car11PlugHandler::setArmed(int holder, bool armed) const {
  plugHolderObject[holder]->child(1)->get<Button>()->setEnabled(armed);
  plugHolderObject[holder]->child(2)->setActive(armed);
}

Tween Car11PlugHandler::dropInNewPlug(int plug) const {
  stopAny(marker(plug));
  return plugs[plug]->jumpLocalTo(kLoose, kJumpPower, 1);
}

// The plug's position is read at the call, so its jump must have ended first.
Tween Car11PlugHandler::bringWrench(int plug) const {
  wrench->setAngles(Vec3(0));
  return wrench->moveTo(plugs[plug]->position(), 1);
}

Tween Car11PlugHandler::closeHolder() const { return plugHolderObject[plugIndex]->turnTo(0.0f, 1); }

void Car11PlugHandler::askForRelease() {
  showAny(gamePlay().reverseIndicationKey);
  awaited_ = Input::Release;
}

}  // namespace Orlvane::Quillmote
