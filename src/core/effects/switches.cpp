#include "core/effects/switches.h"

namespace Orlvane::Quillmote {

REGISTER_COMPONENT(ObjectsSetter);

void ObjectsSetter::describe(Fields& fields) {
  NodeSwap::describe(fields);
  OPERATIONS(SetObjects);
}

void ObjectsSetter::SetObjects() {
  showAny(toEnable);
  hideAny(toDisable);
}

/// Swaps once, at its start.
class OnlySetEnableAndDisable : public NodeSwap {
 public:
  void start() override {
    hideAny(toDisable);
    showAny(toEnable);
  }
};
REGISTER_COMPONENT(OnlySetEnableAndDisable);

/// Swaps with a frame between the two, so that a node can be restarted.
class EnableDisableWithDelay : public NodeSwap {
 public:
  void onEnable() override { swap(); }

 private:
  Routine swap() {
    hideAny(toDisable);
    co_await nextFrame();
    showAny(toEnable);
  }
};
REGISTER_COMPONENT(EnableDisableWithDelay);

/// Swaps with a puff of particles in the colour that the player last chose.
class EnableDisableObject : public NodeSwap {
 public:
  Refs<ParticleSystem> particle;
  List<Color> colors;
  Ref<Image> fadedImage;
  bool canFade = false;
  bool onlyFadeOut = false;
  Ref<SkeletonGraphic> Graphic;

  void describe(Fields& fields) override {
    NodeSwap::describe(fields);
    FIELDS(particle, colors, fadedImage, canFade, onlyFadeOut, Graphic);
  }

  void check() const override {
    if (!particle.empty() && colors.empty()) throw std::invalid_argument("'particle' needs 'colors'");
    if (canFade && !fadedImage) throw std::invalid_argument("'canFade' needs 'fadedImage'");
  }

  void onEnable() override {
    for (const Ref<ParticleSystem>& system : particle) {
      system->startColor = colors.atOrFirst(store().getInt(keys::SelectedChoice));
    }
    if (!particle.empty()) particle[0]->play();

    if (canFade) {
      fadedImage->fadeTo(0, 0).then(this, [this] { hideAny(toDisable); });
    } else if (!onlyFadeOut) {
      hideAny(toDisable);
    } else if (Graphic) {
      Graphic->fadeTo(0, 0);
    }
    showAny(toEnable);
  }
};
REGISTER_COMPONENT(EnableDisableObject);

/// Switches a list of nodes each time it is enabled.
template <bool kShown>
class ListSwitch : public Component {
 public:
  Refs<Node> objects;

  void describe(Fields& fields) override { FIELDS(objects); }
  void onEnable() override { setShown(objects, kShown); }
};

class EnableObjectsOnStart : public ListSwitch<true> {};
class OnlyDisableObjects : public ListSwitch<false> {};
class OnlyDisableImages : public ListSwitch<false> {};
REGISTER_COMPONENT(EnableObjectsOnStart);
REGISTER_COMPONENT(OnlyDisableObjects);
REGISTER_COMPONENT(OnlyDisableImages);

class OnlyDisableSprites : public Component {
 public:
  Refs<SpriteRenderer> spriteRenderers;

  void describe(Fields& fields) override { FIELDS(spriteRenderers); }
  void onEnable() override { hideAny(spriteRenderers); }
};
REGISTER_COMPONENT(OnlyDisableSprites);

/// Despite its name, it switches its own node off once the rest of it has started.
class ActivatePanel : public Component {
 public:
  void start() override { hide(); }
};
REGISTER_COMPONENT(ActivatePanel);

/// Keeps a node and a collider on while the finger is down.
class EnableObjectOnMouseDown : public Component, public PointerHandler {
 public:
  Ref<Node> objectToEnable;
  Ref<Collider> myCol;

  void describe(Fields& fields) override {
    FIELDS(objectToEnable);
    REQUIRED_FIELDS(myCol);
  }
  void onPointerDown(const PointerEvent&) override { setHeld(true); }
  void onPointerUp(const PointerEvent&) override { setHeld(false); }

 private:
  void setHeld(bool held) const {
    setShown(objectToEnable, held);
    myCol->setEnabled(held);
  }
};
REGISTER_COMPONENT(EnableObjectOnMouseDown);

class DestroyObjectOnEnable : public Component {
 public:
  Ref<Node> objToDestroy;

  void describe(Fields& fields) override { FIELDS(objToDestroy); }
  void onEnable() override {
    if (objToDestroy) objToDestroy->destroy();
  }
};
REGISTER_COMPONENT(DestroyObjectOnEnable);

class DestroyObjectsOnEnable : public Component {
 public:
  Refs<Node> objectsToDestroy;

  void describe(Fields& fields) override { FIELDS(objectsToDestroy); }
  void start() override {
    for (const Ref<Node>& object : objectsToDestroy) {
      if (object) object->destroy();
    }
  }
};
REGISTER_COMPONENT(DestroyObjectsOnEnable);

/// Raises an event each time it is enabled.
class CustomEditorActionHelper : public Component {
 public:
  Event myAction;

  void describe(Fields& fields) override { FIELDS(myAction); }
  void onEnable() override { myAction(); }
};
REGISTER_COMPONENT(CustomEditorActionHelper);

/// Raises an event once, at its start.
class PerformFunctionOnInspector : public Component {
 public:
  Event OnInspector;

  void describe(Fields& fields) override { FIELDS(OnInspector); }
  void start() override { OnInspector(); }
};
REGISTER_COMPONENT(PerformFunctionOnInspector);

/// Brings a canvas forward.
class SetLayersRunTime : public Component {
 public:
  Ref<Canvas> canvas;

  void describe(Fields& fields) override { REQUIRED_FIELDS(canvas); }
  void onEnable() override {
    canvas->sortingLayer = SortingLayer::Default;
    canvas->sortingOrder = 10;
  }
};
REGISTER_COMPONENT(SetLayersRunTime);

}  // namespace Orlvane::Quillmote
