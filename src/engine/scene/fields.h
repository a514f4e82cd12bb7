// A class lists its scene fields and its bindable operations once; loading, checking, copying and animating all use
// that list.
//
//   void PaintPanel::describe(Fields& fields) {
//     REQUIRED_FIELDS(refImage, doneBtn);
//     FIELDS(handIndication, nextActivity);
//     OPERATIONS(ChangeCarColor, CompleteActivity);
//     choice.describe(fields);  // a member object adds its own
//   }
//
// A field is a number, bool, string, vector, colour, Ref, Event, an enum with a namesOf(), a struct with a describe(),
// a List or std::optional of any of these, or any other type with a readValue() overload.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/content/data.h"
#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace engine {

/// Which object of a copied tree stands for which original.
class CopyMap {
 public:
  void add(const Object& original, Object& copy) { copies_[&original] = &copy; }
  /// The copy of `original`, or itself if it lies outside the copied tree.
  template <class T>
  T* of(T* original) const {
    const auto found = copies_.find(original);
    return found == copies_.end() ? original : static_cast<T*>(found->second);
  }

 private:
  std::unordered_map<const Object*, Object*> copies_;
};

template <class T>
concept Described = requires(T& value, Fields& fields) {
  value.describe(fields);
};

template <class T>
concept NamedEnum = requires(T value) {
  namesOf(value);
};

// Reading a value from a scene. References in it are sought from `owner`.

void readValue(bool& value, const Data& data, Node& owner);
void readValue(int& value, const Data& data, Node& owner);
void readValue(float& value, const Data& data, Node& owner);
void readValue(std::string& value, const Data& data, Node& owner);
/// One number stands for all axes; a Vec3 given two keeps its z.
void readValue(Vec2& value, const Data& data, Node& owner);
void readValue(Vec3& value, const Data& data, Node& owner);
/// "#rrggbb", "#rrggbbaa", or a list of three or four numbers.
void readValue(Color& value, const Data& data, Node& owner);
/// The place of a name in a list of names with spaces between them.
int readName(std::string_view names, const Data& data);
[[noreturn]] void failMissingComponent(const Node& node, const std::type_info& type, const Data& where);

template <class T>
Ref<T> referTo(Node& node, const Data& where) {
  if constexpr (std::same_as<T, Node>) {
    return node;
  } else {
    if (!node.first<T>()) failMissingComponent(node, typeid(T), where);
    return node.get<T>();
  }
}

template <NamedEnum T>
void readValue(T& value, const Data& data, Node&) {
  value = static_cast<T>(readName(namesOf(value), data));
}

template <class T>
void readValue(Ref<T>& value, const Data& data, Node& owner) {
  value = data.isNull() ? nullptr : referTo<T>(findReference(owner, data), data);
}

template <class T>
void readValue(Refs<T>& value, const Data& data, Node& owner) {
  value.clear();
  for (const Data& item : data.oneOrMany()) {
    if (item.isNull()) {
      value.emplace_back();
    } else {
      const bool wherePresent = item.text().ends_with("**");
      for (Node* node : findReferences(owner, item)) {
        if (std::same_as<T, Node> || !wherePresent || node->first<T>()) value.push_back(referTo<T>(*node, item));
      }
    }
  }
}

template <class T>
void readValue(List<T>& value, const Data& data, Node& owner) {
  value.clear();
  for (const Data& item : data.items()) {
    T element{};
    readValue(element, item, owner);
    value.push_back(std::move(element));
  }
}

template <class T>
void readValue(std::optional<T>& value, const Data& data, Node& owner) {
  readValue(value.emplace(), data, owner);
}

// Pointing a copied value's references into the copied tree.

template <class T>
void redirect(T&, const CopyMap&) {}

template <class T>
void redirect(Ref<T>& value, const CopyMap& copies) {
  value = copies.of(value.get());
}

template <class T>
void redirect(List<T>& value, const CopyMap& copies) {
  if constexpr (std::is_class_v<T>) {
    for (T& element : value) redirect(element, copies);
  }
}

template <class T>
void redirect(std::optional<T>& value, const CopyMap& copies) {
  if (value) redirect(*value, copies);
}

class Fields {
 public:
  /// What can be done with a field without knowing its type.
  struct Type {
    void (*read)(void* value, const Data& data, Node& owner);
    void (*assign)(void* to, const void* from);
    void (*redirect)(void* value, const CopyMap& copies);
  };

  struct Field {
    std::string_view name;
    void* address;
    const Type* type;
    bool required;

    /// The value, if it is a T.
    template <class T>
    T* as() const {
      return type == &kType<T> ? static_cast<T*>(address) : nullptr;
    }
  };

  struct Operation {
    std::string_view name;
    std::size_t arity;
    /// Reads the arguments, and returns the call.
    std::function<Callback(std::span<const Data> arguments, Node& owner)> prepare;
  };

  template <Described T>
  explicit Fields(T& object) {
    object.describe(*this);
  }

  template <class T>
  void add(std::string_view name, T& value, bool required = false) {
    fields_.push_back({name, &value, &kType<T>, required});
  }

  /// `names` has commas between its names. What the FIELDS macros call.
  template <class... T>
  void addAll(std::string_view names, bool required, T&... values) {
    (add(takeName(names), values, required), ...);
  }

  template <class Self, class Class, class Result, class... Args>
  void operation(std::string_view name, Self* self, Result (Class::*method)(Args...)) {
    addOperation<std::decay_t<Args>...>(name, self, method);
  }
  template <class Self, class Class, class Result, class... Args>
  void operation(std::string_view name, Self* self, Result (Class::*method)(Args...) const) {
    addOperation<std::decay_t<Args>...>(name, self, method);
  }

  const Field* find(std::string_view name) const;
  const Operation* findOperation(std::string_view name, std::size_t arity) const;

  /// Sets the fields from a map. `what` names their class in messages.
  void read(const Data& values, Node& owner, std::string_view what) const;
  void copyFrom(const Fields& original, const CopyMap& copies) const;
  void redirectAll(const CopyMap& copies) const;

 private:
  template <class T>
  static constexpr Type kType{
      [](void* value, const Data& data, Node& owner) { readValue(*static_cast<T*>(value), data, owner); },
      [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
      [](void* value, const CopyMap& copies) { redirect(*static_cast<T*>(value), copies); }};

  template <class... Args>
  void addOperation(std::string_view name, auto* self, auto method) {
    const auto prepare = [self, method]([[maybe_unused]] std::span<const Data> arguments,
                                        [[maybe_unused]] Node& owner) -> Callback {
      std::tuple<Args...> values;
      [[maybe_unused]] std::size_t next = 0;
      std::apply([&](auto&... value) { (readValue(value, arguments[next++], owner), ...); }, values);
      return [self, method, values] { std::apply([&](const auto&... value) { (self->*method)(value...); }, values); };
    };
    operations_.push_back({name, sizeof...(Args), prepare});
  }

  static std::string_view takeName(std::string_view& names);

  std::vector<Field> fields_;
  std::vector<Operation> operations_;
};

template <Described T>
void readValue(T& value, const Data& data, Node& owner) {
  Fields(value).read(data, owner, "this entry");
}

template <Described T>
void redirect(T& value, const CopyMap& copies) {
  Fields(value).redirectAll(copies);
}

/// Calls a listed operation by name. Throws if there is none.
void callOperation(Component& target, std::string_view name, std::span<const Data> arguments = {});

}  // namespace engine

// These go inside a describe() whose parameter is named `fields`.
#define FIELDS(...) fields.addAll(#__VA_ARGS__, false, __VA_ARGS__)
#define REQUIRED_FIELDS(...) fields.addAll(#__VA_ARGS__, true, __VA_ARGS__)
#define OPERATIONS(...) ENGINE_RESCAN(ENGINE_OPERATIONS(__VA_ARGS__)) static_cast<void>(0)

// The preprocessor has no loops: each rescan expands one more name, sixteen in all.
#define ENGINE_OPERATIONS(first, ...)                                           \
  fields.operation(#first, this, &std::remove_cvref_t<decltype(*this)>::first); \
  __VA_OPT__(ENGINE_OPERATIONS_AGAIN ENGINE_PARENTHESES(__VA_ARGS__))
#define ENGINE_OPERATIONS_AGAIN() ENGINE_OPERATIONS
#define ENGINE_PARENTHESES ()
#define ENGINE_RESCAN(...) ENGINE_RESCAN4(ENGINE_RESCAN4(ENGINE_RESCAN4(ENGINE_RESCAN4(__VA_ARGS__))))
#define ENGINE_RESCAN4(...) ENGINE_RESCAN1(ENGINE_RESCAN1(ENGINE_RESCAN1(__VA_ARGS__)))
#define ENGINE_RESCAN1(...) __VA_ARGS__
