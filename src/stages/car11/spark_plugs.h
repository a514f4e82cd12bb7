#pragma once

#include "tools/activity_end.h"

namespace Orlvane::Quillmote {

/// The three spark plugs. The player taps their holders open one by one, and the old plugs jump out. Then each release
/// of the finger, anywhere, has the wrench screw a new one in, from the last holder back to the first.
class Car11PlugHandler : public Component {
 public:
  /// Child 1 of each holder has its button, and child 2 is its hint.
  Refs<Node> plugHolderObject;
  /// Child 0 of each plug has the particles that mark it as bad.
  Refs<Node> plugs;
  Ref<Node> wrench;
  Ref<ParticleSystem> plugCloseParticles;
  int nextActivity = 0;

  void OpenPlugHolder();
  void SetFirstPlugHolder() { setArmed(0, true); }
  bool awaitsRelease() const { return awaited_ == Input::Release; }

  void describe(Fields& fields) override;
  void check() const override;
  void start() override;
  void update() override;

 private:
  enum class Input { None, HolderTap, Release };

  void setArmed(int holder, bool armed) const;
  Ref<ParticleSystem> marker(int plug) const { return plugs[plug]->child(0)->get<ParticleSystem>(); }
  Chain removeOldPlug();
  Tween dropInNewPlug(int plug) const;
  Tween bringWrench(int plug) const;
  Chain screwIn();
  Tween closeHolder() const;
  void askForRelease();

  /// The holder being worked on.
  int plugIndex = 0;
  Input awaited_ = Input::None;
  ActivityEnd end_{*this};
};

}  // namespace Orlvane::Quillmote
