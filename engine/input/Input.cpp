/*
 * Turns input events into per-frame state that game code polls or listens to. Injection methods
 * only queue events; beginFrame saves the last state as the previous one, adds expired timers,
 * applies the queue, then rebuilds the buttons and fires the listeners. Down and Up queries
 * compare the current state with the previous one. A second change to the same key, button or
 * pointer waits for the next frame, so a quick press and release is not lost.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/input/KeyNames.h"

namespace eng {

namespace {

// Float sums of frame times land a hair short of a whole number of seconds.
constexpr double kTimeTolerance = 1e-9;

bool isZero(Vec2 v) { return v.x == 0 && v.y == 0; }

// NaN becomes 0, since std::clamp would let it through. Each axis is limited on its own, so (1, 1)
// stays as it is, longer than 1.
Vec2 clampUnit(Vec2 v) {
  auto c = [](float f) { return std::isnan(f) ? 0.0f : std::clamp(f, -1.0f, 1.0f); };
  return {c(v.x), c(v.y)};
}

// NaN and negative times count as 0, which makes the timer due at the next frame.
double holdSeconds(double seconds) { return std::isnan(seconds) ? 0.0 : std::max(0.0, seconds); }

}  // namespace

Input::Input(Engine& engine) : engine_(engine) { engine_.addHook(this, kHookPriority); }

Input::~Input() { engine_.removeHook(this); }

// --- Injection ---

void Input::keyEvent(std::string key, bool down) {
  std::string name = KeyNames::normalize(key);
  if (!KeyNames::isKnown(name)) {
    engine_.log().write("Input: unknown key name \"" + key + "\" ignored");
    return;
  }
  queue({.kind = EventKind::Key, .name = std::move(name), .down = down});
}

void Input::pointerDown(int pointerId, Vec2 screenPos, PointerKind kind) {
  queue({.kind = EventKind::PointerDown, .pointerId = pointerId, .pointer = kind, .pos = screenPos});
}

void Input::pointerMove(int pointerId, Vec2 screenPos, PointerKind kind) {
  queue({.kind = EventKind::PointerMove, .pointerId = pointerId, .pointer = kind, .pos = screenPos});
}

void Input::pointerUp(int pointerId, Vec2 screenPos, PointerKind kind) {
  queue({.kind = EventKind::PointerUp, .pointerId = pointerId, .pointer = kind, .pos = screenPos});
}

void Input::cancelAll() { queue({.kind = EventKind::CancelAll}); }

void Input::setVirtualButton(std::string name, bool held) {
  // A plain set overrides a timed hold: without this, the old timer would still release the button
  // later.
  buttonReleaseAt_.erase(name);
  queue({.kind = EventKind::Button, .name = std::move(name), .down = held});
}

// A new hold replaces the earlier timer, even with a shorter one. With 0 seconds on a button not
// yet held, press and release meet in one batch; the release is deferred, so the button still
// reads as held for one frame.
void Input::holdVirtualButton(std::string name, double seconds) {
  buttonReleaseAt_[name] = engine_.time().unscaledTime() + holdSeconds(seconds);
  queue({.kind = EventKind::Button, .name = std::move(name), .down = true});
}

void Input::setVirtualAxis(std::string name, float value) {
  queue({.kind = EventKind::Axis, .name = std::move(name), .value = std::isnan(value) ? 0 : value});
}

void Input::setJoystick(std::string name, Vec2 value, double seconds) {
  // Positive infinity means no reset at all, so a timer left by an earlier call must go too. Other
  // values, negative infinity included, set a timer.
  if (std::isinf(seconds) && seconds > 0)
    stickResetAt_.erase(name);
  else
    stickResetAt_[name] = engine_.time().unscaledTime() + holdSeconds(seconds);
  queue({.kind = EventKind::Stick, .name = std::move(name), .pos = clampUnit(value)});
}

// --- Reading ---

bool Input::getKey(std::string_view key) const { return keys_.count(KeyNames::normalize(key)) > 0; }

bool Input::getKeyDown(std::string_view key) const {
  std::string k = KeyNames::normalize(key);
  return keys_.count(k) > 0 && prevKeys_.count(k) == 0;
}

bool Input::getKeyUp(std::string_view key) const {
  std::string k = KeyNames::normalize(key);
  return keys_.count(k) == 0 && prevKeys_.count(k) > 0;
}

bool Input::getMouseButton(int button) const { return button == 0 && mouseHeld_; }

bool Input::getMouseButtonDown(int button) const { return button == 0 && mouseHeld_ && !prevMouseHeld_; }

bool Input::getMouseButtonUp(int button) const { return button == 0 && !mouseHeld_ && prevMouseHeld_; }

const Touch& Input::getTouch(int index) const {
  if (index < 0 || index >= touchCount())
    throw std::out_of_range("Input::getTouch: index " + std::to_string(index) + " out of range (" +
                            std::to_string(touchCount()) + " touches)");
  return touches_.touches()[size_t(index)];
}

bool Input::getButton(std::string_view name) const { return buttons_.count(name) > 0; }

bool Input::getButtonDown(std::string_view name) const {
  return buttons_.count(name) > 0 && prevButtons_.count(name) == 0;
}

bool Input::getButtonUp(std::string_view name) const {
  return buttons_.count(name) == 0 && prevButtons_.count(name) > 0;
}

// An injected value wins over keys and mouse. Setting an axis to 0 erases its entry, which hands
// the axis back to them rather than pinning it at 0.
float Input::getAxis(std::string_view name) const {
  if (auto it = axes_.find(name); it != axes_.end()) return it->second;
  return fallbackAxis(name);
}

Vec2 Input::joystick(std::string_view name) const {
  if (auto it = sticks_.find(name); it != sticks_.end()) return it->second;
  return name == kMovementJoystick ? keyboardMovement() : Vec2{};
}

Vec2 Input::keyboardMovement() const {
  Vec2 v;
  for (const auto& b : kMovementKeys)
    if (keys_.count(b.key)) v = v + b.direction;
  return clampUnit(v);
}

float Input::fallbackAxis(std::string_view name) const {
  // The mouse drives the look axes only while dragged, so a click's jump to a new
  // position does not spin the view.
  bool dragging = mouseHeld_ && prevMouseHeld_;
  if (name == kMouseXAxis) return dragging ? mouseDelta().x * kMouseAxisPerPixel : 0;
  if (name == kMouseYAxis) return dragging ? -mouseDelta().y * kMouseAxisPerPixel : 0;
  float v = 0;
  for (const auto& b : kKeyAxisBindings)
    if (b.axis == name && keys_.count(b.key)) v += b.value;
  return std::clamp(v, -1.0f, 1.0f);
}

// --- Listeners ---

ListenerId Input::onJoystickMove(std::string name, JoystickMoveFn fn, Component* owner) {
  ListenerId id = nextListener_++;
  stickMove_[std::move(name)].add(id, std::move(fn), owner);
  return id;
}

ListenerId Input::onJoystickMoveEnd(std::string name, JoystickEndFn fn, Component* owner) {
  ListenerId id = nextListener_++;
  stickEnd_[std::move(name)].add(id, std::move(fn), owner);
  return id;
}

ListenerId Input::onTouchStart(TouchObjectFn fn, Component* owner) {
  ListenerId id = nextListener_++;
  touchStart_.add(id, std::move(fn), owner);
  return id;
}

ListenerId Input::onTouchDown(TouchObjectFn fn, Component* owner) {
  ListenerId id = nextListener_++;
  touchDown_.add(id, std::move(fn), owner);
  return id;
}

ListenerId Input::onTouchUp(TouchObjectFn fn, Component* owner) {
  ListenerId id = nextListener_++;
  touchUp_.add(id, std::move(fn), owner);
  return id;
}

// Ids come from one counter shared by all listener kinds, so an id is in at most one list and the
// search can stop at the first hit.
bool Input::removeListener(ListenerId id) {
  for (auto& [name, list] : stickMove_)
    if (list.remove(id)) return true;
  for (auto& [name, list] : stickEnd_)
    if (list.remove(id)) return true;
  return touchStart_.remove(id) || touchDown_.remove(id) || touchUp_.remove(id);
}

// --- Zones ---

void Input::setZoneVisible(int index, bool visible) {
  if (index < 0) {
    engine_.log().write("Input: controller zone index " + std::to_string(index) + " is out of range");
    return;
  }
  if (visible)
    hiddenZones_.erase(index);
  else
    hiddenZones_.insert(index);
}

// Only hidden zones are stored, so a non-negative index that was never set counts as visible.
bool Input::zoneVisible(int index) const { return index >= 0 && hiddenZones_.count(index) == 0; }

// --- The frame ---

void Input::beginFrame() {
  // The previous state must be saved before new events are applied, or the Down and Up queries
  // would never see a difference.
  prevKeys_ = keys_;
  prevMouseHeld_ = mouseHeld_;
  mousePrevPos_ = mousePos_;
  prevButtons_ = buttons_;
  touches_.beginFrame();

  std::vector<Event> batch = std::move(pending_);
  pending_.clear();
  queueDueTimers(batch);
  applyBatch(std::move(batch));

  refreshButtons();
  touches_.finishFrame();
  fireJoystickListeners();
  fireTouchListeners();
}

// Turns each expired timer into an ordinary release or zero-stick event behind the queued ones and
// drops the timer, so it follows the same one-change-per-frame rule as injected events.
void Input::queueDueTimers(std::vector<Event>& batch) {
  double now = engine_.time().unscaledTime() + kTimeTolerance;
  for (auto it = buttonReleaseAt_.begin(); it != buttonReleaseAt_.end();) {
    if (it->second > now) {
      ++it;
      continue;
    }
    batch.push_back({.kind = EventKind::Button, .name = it->first, .down = false});
    it = buttonReleaseAt_.erase(it);
  }
  for (auto it = stickResetAt_.begin(); it != stickResetAt_.end();) {
    if (it->second > now) {
      ++it;
      continue;
    }
    batch.push_back({.kind = EventKind::Stick, .name = it->first, .pos = {}});
    it = stickResetAt_.erase(it);
  }
}

// Names the piece of state an event touches. The prefix keeps a key and a button of the same name
// apart. The mouse is one channel whatever its pointer id, while each touch has its own, such as
// touch:3.
std::string Input::Event::channel() const {
  switch (kind) {
    case EventKind::Key: return "key:" + name;
    case EventKind::PointerDown:
    case EventKind::PointerMove:
    case EventKind::PointerUp:
      return pointer == PointerKind::Mouse ? "mouse" : "touch:" + std::to_string(pointerId);
    case EventKind::CancelAll: return "*";
    case EventKind::Button: return "button:" + name;
    case EventKind::Axis: return "axis:" + name;
    case EventKind::Stick: return "stick:" + name;
  }
  return {};
}

void Input::applyBatch(std::vector<Event> batch) {
  // One state change per channel per frame: once a channel has changed, its later
  // events (moves included, so positions stay in order) wait for the next frame.
  std::set<std::string> changed;
  std::vector<Event> deferred;
  bool deferRest = false;
  // With a press and a release of one key in a batch, the press is applied and the release
  // deferred: getKeyDown is true this frame, getKeyUp the next. Other keys are not held up.
  for (Event& e : batch) {
    if (deferRest) {
      deferred.push_back(std::move(e));
      continue;
    }
    if (e.kind == EventKind::CancelAll) {
      // Cancelling touches everything, so it waits for a clean frame and then
      // closes this one.
      if (changed.empty())
        applyCancelAll();
      else
        deferred.push_back(std::move(e));
      // Applied or not, a cancel holds back what follows it. Starting with A up, the batch A down,
      // cancel, B down takes three frames: A goes down, then everything is cancelled, then B goes
      // down.
      deferRest = true;
      continue;
    }
    std::string ch = e.channel();
    if (changed.count(ch)) {
      deferred.push_back(std::move(e));
      continue;
    }
    if (isTransition(e)) changed.insert(ch);
    apply(e);
  }
  // Deferred events go ahead of newly queued ones, so arrival order holds.
  for (Event& e : pending_) deferred.push_back(std::move(e));
  pending_ = std::move(deferred);
}

// Tells whether the event would flip something on or off, so it must run before apply changes the
// state. Repeats, such as a second down for a held key, do not count, so several can pass in one
// frame.
bool Input::isTransition(const Event& e) const {
  bool mouse = e.pointer == PointerKind::Mouse;
  switch (e.kind) {
    case EventKind::Key: return e.down != (keys_.count(e.name) > 0);
    case EventKind::PointerDown: return mouse ? !mouseHeld_ : !touches_.isDown(e.pointerId);
    case EventKind::PointerUp: return mouse ? mouseHeld_ : touches_.isDown(e.pointerId);
    case EventKind::Button: return e.down != (rawButtons_.count(e.name) > 0);
    case EventKind::Stick: {
      auto it = sticks_.find(e.name);
      bool wasOff = it == sticks_.end();
      // Only leaving or returning to zero counts: from off to (0.5, 0) is true != false, a change;
      // from (0.5, 0) to (1, 0) is false != false, none.
      return wasOff != isZero(e.pos);
    }
    case EventKind::PointerMove:
    case EventKind::Axis:
    case EventKind::CancelAll: return false;
  }
  return false;
}

void Input::apply(const Event& e) {
  switch (e.kind) {
    case EventKind::Key:
      if (e.down)
        keys_.insert(e.name);
      else
        keys_.erase(e.name);
      break;
    case EventKind::PointerDown:
    case EventKind::PointerMove:
    case EventKind::PointerUp: applyPointer(e); break;
    case EventKind::Button:
      if (e.down)
        rawButtons_.insert(e.name);
      else
        rawButtons_.erase(e.name);
      break;
    case EventKind::Axis:
      if (e.value == 0)
        axes_.erase(e.name);
      else
        axes_[e.name] = e.value;
      break;
    case EventKind::Stick:
      if (isZero(e.pos))
        sticks_.erase(e.name);
      else
        sticks_[e.name] = e.pos;
      break;
    case EventKind::CancelAll: applyCancelAll(); break;
  }
}

void Input::applyPointer(const Event& e) {
  if (e.pointer == PointerKind::Mouse) {
    mousePos_ = e.pos;
    if (e.kind == EventKind::PointerDown) mouseHeld_ = true;
    if (e.kind == EventKind::PointerUp) mouseHeld_ = false;
    return;
  }
  switch (e.kind) {
    case EventKind::PointerDown: touches_.down(e.pointerId, e.pos); break;
    case EventKind::PointerMove: touches_.move(e.pointerId, e.pos); break;
    case EventKind::PointerUp: touches_.up(e.pointerId, e.pos); break;
    default: break;
  }
}

// Clears keys, mouse and touches, but leaves virtual buttons, axes, sticks and their timers as
// they are.
void Input::applyCancelAll() {
  keys_.clear();
  mouseHeld_ = false;
  touches_.cancelAll();
}

// Rebuilt from scratch each frame. Virtual buttons stay in rawButtons_, so letting go of a bound
// key does not release a button also held virtually.
void Input::refreshButtons() {
  buttons_ = rawButtons_;
  for (const auto& b : kKeyButtonBindings)
    if (keys_.count(b.key)) buttons_.insert(std::string(b.button));
}

void Input::fireJoystickListeners() {
  // Collected first: a listener may subscribe to a new name while we fire.
  std::set<std::string> names;
  for (const auto& [name, list] : stickMove_) names.insert(name);
  for (const auto& [name, list] : stickEnd_) names.insert(name);
  // movingSticks_ remembers which sticks were off centre, so end listeners fire once on the return
  // to zero and not on each idle frame.
  for (const std::string& name : names) {
    Vec2 v = joystick(name);
    if (!isZero(v)) {
      movingSticks_.insert(name);
      if (auto it = stickMove_.find(name); it != stickMove_.end()) it->second.fire(v);
    } else if (movingSticks_.erase(name)) {
      if (auto it = stickEnd_.find(name); it != stickEnd_.end()) it->second.fire();
    }
  }
}

void Input::fireTouchListeners() {
  // A copy, so the loop does not depend on the tracker's list while listeners run.
  const std::vector<Touch> touches = touches_.touches();
  for (const Touch& t : touches) {
    // A touch goes to exactly one list per frame: start when it begins, up when it ends or is
    // canceled, down otherwise.
    ListenerList<GameObject*, Vec2>* list = &touchDown_;
    if (t.phase == TouchPhase::Began) list = &touchStart_;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) list = &touchUp_;
    if (list->empty()) continue;
    GameObject* touched = resolver_ ? resolver_(t.position) : nullptr;
    list->fire(touched, t.position);
  }
}

}  // namespace eng
