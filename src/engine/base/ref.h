// Weak references. Nodes and components point at each other only through a Ref: it tests false once its target is
// gone, and using it then throws instead of crashing.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using Callback = std::function<void()>;

/// Anything that a Ref can point at.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *cell_ = nullptr; }

  /// Where it is in the scene, for messages.
  virtual std::string path() const = 0;

 protected:
  Object() = default;

 private:
  template <class T>
  friend class Ref;
  std::shared_ptr<Object*> cell_ = std::make_shared<Object*>(this);
};

[[noreturn]] void throwDeadReference(bool wasSet);
[[noreturn]] void throwBadIndex(int index, int count);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : cell_(target ? static_cast<const Object*>(target)->cell_ : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : cell_(other.cell_) {}

  explicit operator bool() const { return cell_ && *cell_; }
  /// The target, or null.
  T* get() const { return cell_ ? static_cast<T*>(*cell_) : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) throwDeadReference(cell_ != nullptr);
    return *get();
  }
  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  template <class U>
  friend class Ref;
  std::shared_ptr<Object*> cell_;
};

/// A vector whose indexes are ints, and checked.
template <class T>
class List : public std::vector<T> {
  using Base = std::vector<T>;

 public:
  using Base::Base;

  int count() const { return static_cast<int>(Base::size()); }
  bool has(int index) const { return index >= 0 && index < count(); }
  typename Base::reference operator[](int index) { return Base::operator[](checked(index)); }
  typename Base::const_reference operator[](int index) const { return Base::operator[](checked(index)); }
  /// For indexes that come from stored values: one outside the list reads as the first entry.
  typename Base::const_reference atOrFirst(int index) const { return (*this)[has(index) ? index : 0]; }

 private:
  std::size_t checked(int index) const {
    if (!has(index)) throwBadIndex(index, count());
    return static_cast<std::size_t>(index);
  }
};

template <class T>
using Refs = List<Ref<T>>;

}  // namespace engine
