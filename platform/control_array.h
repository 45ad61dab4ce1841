// Control arrays: elements addressed by index. The elements laid out in the window exist
// from the start; Load(n) makes element n as a hidden copy of element 0, Unload(n) destroys
// it. Asking for an element that does not exist is a run-time error.
#pragma once
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "platform/controls.h"
#include "platform/errors.h"

namespace plat {

template <class T>
class ControlArray {
 public:
  using IndexedMouseHandler = std::function<void(int index, int button, int shift, int x, int y)>;

  ControlArray(Container& parent, std::string name, std::initializer_list<int> laidOut)
      : parent_(&parent), name_(std::move(name)) {
    for (int i : laidOut) Create(i);
  }

  T& operator[](int i) {
    auto it = elements_.find(i);
    if (it == elements_.end()) throw RuntimeError("Control array element '" + std::to_string(i) + "' of " + name_ + " doesn't exist");
    return *it->second;
  }
  bool Exists(int i) const { return elements_.count(i) != 0; }
  size_t Count() const { return elements_.size(); }
  const std::string& Name() const { return name_; }

  // Element n becomes a hidden copy of element 0, stacked just above it.
  void Load(int n) {
    if (Exists(n)) throw RuntimeError("Object already loaded: " + name_ + "(" + std::to_string(n) + ")");
    T& templ = (*this)[0];
    auto e = std::make_unique<T>(*parent_, name_, n);
    e->CopyFrom(templ);
    e->SetVisible(false);
    parent_->Remove(*e);
    parent_->AddAbove(*e, templ);
    Wire(*e);
    elements_.emplace(n, std::move(e));
  }
  void Unload(int n) {
    auto it = elements_.find(n);
    if (it == elements_.end() || n == 0) throw RuntimeError("Can't unload " + name_ + "(" + std::to_string(n) + ")");
    elements_.erase(it);
  }

  // Handlers shared by every element, present and future; they receive the index.
  IndexedMouseHandler MouseDown, MouseMove, MouseUp;

 private:
  void Create(int i) {
    auto e = std::make_unique<T>(*parent_, name_, i);
    Wire(*e);
    elements_.emplace(i, std::move(e));
  }
  void Wire(T& e) {
    int i = e.Index();
    e.MouseDown = [this, i](int b, int s, int x, int y) { if (MouseDown) MouseDown(i, b, s, x, y); };
    e.MouseMove = [this, i](int b, int s, int x, int y) { if (MouseMove) MouseMove(i, b, s, x, y); };
    e.MouseUp = [this, i](int b, int s, int x, int y) { if (MouseUp) MouseUp(i, b, s, x, y); };
  }

  Container* parent_;
  std::string name_;
  std::map<int, std::unique_ptr<T>> elements_;
};

}  // namespace plat
