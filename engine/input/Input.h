#pragma once
// The per-frame input snapshot, plus the input side of the touch-controls kit
// (virtual buttons, axes, controller zones) and of the touch-gesture kit
// (joysticks, touch events with the touched object).
//
// Nothing here reads a device: the window layer and the scripted player inject
// events. Every injection, virtual controls included, is queued and applied at the
// start of the next frame (frame hook priority 0), so the whole frame reads one
// snapshot. Each key, pointer, virtual button and joystick changes state at most once
// per frame; a later change waits for the next frame. So a tap that went down and up
// between two frames is seen as Began (or down) in one frame and Ended (or up) in the
// next: a quick tap is never lost.
//
// Touches are touches and the mouse is the mouse, as on a phone engine: a mouse press
// (left button) shows only as mouse button 0, never as a touch; a touch never moves
// the mouse. Pointer ids matter for touches only.
//
// Keyboard and mouse fallbacks of the virtual controls are listed in InputBindings.h.
// Virtual buttons, axes and joystick names are case-sensitive; key names are not.
//
// Listeners (joystick move / move-end, touch start / down / up) fire during the
// frame's input phase, after the snapshot is taken. A listener given an owner runs
// only while that component is active and enabled and is dropped when it is
// destroyed.
//
// The service lives as long as the engine (its frame hook is never removed).

#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/InputBindings.h"
#include "engine/input/ListenerList.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchTracker.h"

namespace eng {

class Component;
class GameObject;

class Input : public FrameHook {
 public:
  static constexpr int kHookPriority = 0;
  // `seconds` of setJoystick: keep the value until it is set again.
  static constexpr double kUntilChanged = std::numeric_limits<double>::infinity();

  using JoystickMoveFn = std::function<void(Vec2)>;
  using JoystickEndFn = std::function<void()>;
  using TouchObjectFn = std::function<void(GameObject*, Vec2)>;
  using TouchResolver = std::function<GameObject*(Vec2)>;

  explicit Input(Engine& engine);
  Input(const Input&) = delete;
  // Leaves the engine's frame hooks.
  ~Input() override;
  Input& operator=(const Input&) = delete;

  // --- Injection (applied at the start of the next frame) ---
  // An unknown key name is logged and ignored.
  void keyEvent(std::string key, bool down);
  void pointerDown(int pointerId, Vec2 screenPos, PointerKind kind = PointerKind::Touch);
  void pointerMove(int pointerId, Vec2 screenPos, PointerKind kind = PointerKind::Touch);
  void pointerUp(int pointerId, Vec2 screenPos, PointerKind kind = PointerKind::Touch);
  // Focus lost or the app paused: every touch is Canceled, the mouse button and all
  // keys are released. Virtual buttons and joysticks keep their values (their
  // on-screen controls release them when their own touches cancel).
  void cancelAll();

  // --- Keys ---
  bool getKey(std::string_view key) const;
  bool getKeyDown(std::string_view key) const;
  bool getKeyUp(std::string_view key) const;

  // --- Mouse (button 0 is the left button; others are never down) ---
  Vec2 mousePosition() const { return mousePos_; }
  // Movement since the previous frame.
  Vec2 mouseDelta() const { return mousePos_ - mousePrevPos_; }
  bool getMouseButton(int button) const;
  bool getMouseButtonDown(int button) const;
  bool getMouseButtonUp(int button) const;

  // --- Touches, in the order they began ---
  int touchCount() const { return int(touches_.touches().size()); }
  // Throws std::out_of_range for an index outside [0, touchCount()).
  const Touch& getTouch(int index) const;
  const std::vector<Touch>& touches() const { return touches_.touches(); }

  // --- Virtual buttons and axes of the touch controls ---
  bool getButton(std::string_view name) const;
  bool getButtonDown(std::string_view name) const;
  bool getButtonUp(std::string_view name) const;
  float getAxis(std::string_view name) const;
  void setVirtualButton(std::string name, bool held);
  // Held from the next frame until `seconds` of real time after this call, then
  // released (a press of zero seconds still shows for one frame).
  void holdVirtualButton(std::string name, double seconds);
  void setVirtualAxis(std::string name, float value);

  // --- Joysticks of the gesture kit: values in [-1,1]², +x right, +y up (forward) ---
  // Components are clamped into range; after `seconds` of real time it returns to zero.
  void setJoystick(std::string name, Vec2 value, double seconds = kUntilChanged);
  Vec2 joystick(std::string_view name) const;
  // Fired every frame the joystick is off centre.
  ListenerId onJoystickMove(std::string name, JoystickMoveFn fn, Component* owner = nullptr);
  // Fired once in the frame it returns to the centre.
  ListenerId onJoystickMoveEnd(std::string name, JoystickEndFn fn, Component* owner = nullptr);

  // --- Touch events with the touched object (null when none or no resolver) ---
  // The resolver maps a screen point to the object under it (a physics ray cast);
  // it is asked only when a touch event has listeners.
  void setTouchObjectResolver(TouchResolver resolver) { resolver_ = std::move(resolver); }
  // Start: the frame a finger begins. Down: every later frame it stays down.
  // Up: the frame it ends or is cancelled.
  ListenerId onTouchStart(TouchObjectFn fn, Component* owner = nullptr);
  ListenerId onTouchDown(TouchObjectFn fn, Component* owner = nullptr);
  ListenerId onTouchUp(TouchObjectFn fn, Component* owner = nullptr);

  // Removes a listener of any kind; false when the id is unknown.
  bool removeListener(ListenerId id);

  // --- Controller zones of the touch controls (drawn by the renderer) ---
  // Zones are visible until hidden. A negative index is logged and ignored.
  void setZoneVisible(int index, bool visible);
  bool zoneVisible(int index) const;

  // Frame hook.
  void beginFrame() override;

 private:
  enum class EventKind { Key, PointerDown, PointerMove, PointerUp, CancelAll, Button, Axis, Stick };
  struct Event {
    EventKind kind;
    std::string name;  // key, button, axis or joystick
    int pointerId = 0;
    PointerKind pointer = PointerKind::Touch;
    Vec2 pos;  // pointer position or joystick value
    bool down = false;
    float value = 0;
    std::string channel() const;
  };

  void queue(Event e) { pending_.push_back(std::move(e)); }
  void queueDueTimers(std::vector<Event>& batch);
  void applyBatch(std::vector<Event> batch);
  bool isTransition(const Event& e) const;
  void apply(const Event& e);
  void applyPointer(const Event& e);
  void applyCancelAll();
  void refreshButtons();
  void fireJoystickListeners();
  void fireTouchListeners();
  Vec2 keyboardMovement() const;
  float fallbackAxis(std::string_view name) const;

  Engine& engine_;
  std::vector<Event> pending_;

  std::set<std::string, std::less<>> keys_, prevKeys_;
  bool mouseHeld_ = false, prevMouseHeld_ = false;
  Vec2 mousePos_, mousePrevPos_;
  TouchTracker touches_;

  std::set<std::string, std::less<>> rawButtons_;             // held by setVirtualButton / hold
  std::set<std::string, std::less<>> buttons_, prevButtons_;  // with keyboard fallback
  std::map<std::string, double, std::less<>> buttonReleaseAt_;
  std::map<std::string, float, std::less<>> axes_;
  std::map<std::string, Vec2, std::less<>> sticks_;
  std::map<std::string, double, std::less<>> stickResetAt_;

  ListenerId nextListener_ = 1;
  std::map<std::string, ListenerList<Vec2>, std::less<>> stickMove_;
  std::map<std::string, ListenerList<>, std::less<>> stickEnd_;
  std::set<std::string, std::less<>> movingSticks_;
  TouchResolver resolver_;
  ListenerList<GameObject*, Vec2> touchStart_, touchDown_, touchUp_;

  std::set<int> hiddenZones_;
};

}  // namespace eng
