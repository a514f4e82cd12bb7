// A figure of pictures on bones. Its bones are the nodes below it, and its slots those of them that have an Image.
// It draws the slots itself, so its colour, its fades and its place in the drawing order are those of the whole figure,
// and only its own rectangle takes presses. Animations play on numbered tracks, the higher over the lower.
#pragma once

#include <map>
#include <string>

#include "engine/animation/animation.h"
#include "engine/render/drawable.h"

namespace engine {

class Image;

class SkeletonGraphic : public Drawable {
 public:
  /// A picture that a slot may be given.
  struct Attachment {
    std::string slot;
    std::string name;
    Sprite sprite;

    void describe(Fields& fields);
  };

  Animations animations;
  /// Plays on track 0 from waking, looping if the animation says so.
  std::string startingAnimation;
  List<Attachment> attachments;
  float timeScale = 1;
  /// Raised at the end of every pass, on any track.
  Event onComplete;

  /// Replaces what the track plays. Throws for an unknown animation.
  void play(const std::string& animation, bool loop = false, int track = 0);
  /// The animation that a track was last given; empty if none.
  std::string animationOn(int track) const;

  /// The slot on the node of that name, if any.
  Ref<Image> findSlot(std::string_view name) const;
  /// False, and nothing changes, if the slot has no such attachment.
  bool attach(const std::string& slot, const std::string& attachment);

  void describe(Fields& fields) override;
  void check() const override;
  void wake() override;
  void animate() override;
  void draw(Painter& painter) override;

 private:
  Refs<Image> slots_;
  std::map<int, Playhead> tracks_;
  bool awake_ = false;
};

}  // namespace engine
