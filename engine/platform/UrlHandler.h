#pragma once
// The system URL handler (engine.service<UrlHandler>()). Every request is written to
// the log as "Open URL: <url>" and kept in opened(). It is handed to the desktop
// (the desktop's opener, xdg-open, started with the URL as one argument, no shell
// between) only when opening was allowed (off by default), the run has a
// window, and the URL is an http://, https:// or mailto: one. Store links
// (market://...) and everything else are only logged.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Engine;

class UrlHandler {
 public:
  // Hands a URL to the desktop; true when it was accepted.
  using Opener = std::function<bool(const std::string& url)>;

  // Asked with the link and what opens it; calls `open` (at most once) to let it through.
  using Gate = std::function<void(const std::string& url, std::function<void()> open)>;

  explicit UrlHandler(Engine& engine);

  // True when the URL went to the desktop at once (never while a gate holds it).
  bool openUrl(const std::string& url);
  // Every link asked for, gated or not, in order.
  const std::vector<std::string>& requested() const { return requested_; }
  // The links that were opened (let through by the gate, if there is one).
  const std::vector<std::string>& opened() const { return opened_; }
  // The URLs that went to the desktop.
  const std::vector<std::string>& launched() const { return launched_; }

  void setAllowOpen(bool allow) { allowOpen_ = allow; }
  bool allowOpen() const { return allowOpen_; }
  // Replaces how a URL reaches the desktop (tests watch what would open).
  void setOpener(Opener opener) { opener_ = std::move(opener); }
  void setGate(Gate gate) { gate_ = std::move(gate); }
  bool gated() const { return static_cast<bool>(gate_); }

  // http://, https:// or mailto:, in any letter case.
  static bool isOpenable(std::string_view url);

 private:
  bool release(const std::string& url);
  bool openOnDesktop(const std::string& url);

  Engine& engine_;
  bool allowOpen_ = false;
  Opener opener_;
  Gate gate_;
  std::vector<std::string> requested_;
  std::vector<std::string> opened_;
  std::vector<std::string> launched_;
};

}  // namespace eng
