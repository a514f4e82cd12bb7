/*
 * Makes hidden splashes in advance, hands them out and pops them into view.
 */
#include "tools/splashes.h"

namespace Orlvane::Quillmote {

void popSplash(Node& splash, Vec2 at, float fullScale) {
  splash.setPosition({at, 0});
  splash.setAngle(static_cast<float>(chance().integer(0, 359)));
  splash.show();
  splash.scaleTo(fullScale, 0.3f).ease(Ease::Linear);
}

REGISTER_COMPONENT(ObjectPool);

void ObjectPool::start() {
  while (pool_.count() < poolSize) grow();
}

Node& ObjectPool::GetPooledObject() {
  while (pool_.has(firstFree_) && pool_[firstFree_]->active()) ++firstFree_;
  // The object stays free until it is shown, so a second call before that returns the same one.
  // The index never moves back, so splashes hidden later aren't reused.
  return pool_.has(firstFree_) ? *pool_[firstFree_] : grow();
}

Node& ObjectPool::grow() {
  Node& object = prefabToPool->copy(cloneParentObject);
  object.hide();
  object.setScale(myScale);
  object.setLocalPosition(Vec3(0));
  pool_.push_back(object);
  return object;
}

void ObjectPool::describe(Fields& fields) {
  REQUIRED_FIELDS(prefabToPool);
  FIELDS(poolSize, myScale, cloneParentObject);
}

}  // namespace Orlvane::Quillmote
