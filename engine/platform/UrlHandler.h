#pragma once
// The system URL handler (engine.service<UrlHandler>()). Every request is written to
// the log as "Open URL: <url>" and kept in opened(). It is handed to the desktop's
// opener (xdg-open) only when opening was allowed (off by default), the run has a
// window, and the URL is an http://, https:// or mailto: one; the opener is started
// without a shell, with the URL as its single argument. Store links (market://...)
// and everything else are only logged.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/ProcessLauncher.h"

namespace eng {

class Engine;

class UrlHandler {
 public:
  // Starts the opener for an argument vector; true when it was started.
  using Opener = std::function<bool(const std::vector<std::string>& argv)>;

  explicit UrlHandler(Engine& engine);

  // True when the URL went to the desktop's opener.
  bool openUrl(const std::string& url);
  const std::vector<std::string>& opened() const { return opened_; }
  // The URLs that went to the opener.
  const std::vector<std::string>& launched() const { return launched_; }

  void setAllowOpen(bool allow) { allowOpen_ = allow; }
  bool allowOpen() const { return allowOpen_; }
  // Replaces how the opener is started (tests watch what would run).
  void setOpener(Opener opener) { opener_ = std::move(opener); }

  // http://, https:// or mailto:, in any letter case.
  static bool isOpenable(std::string_view url);

 private:
  bool startDesktopOpener(const std::vector<std::string>& argv);

  Engine& engine_;
  bool allowOpen_ = false;
  Opener opener_;
  ProcessLauncher launcher_;
  std::vector<std::string> opened_;
  std::vector<std::string> launched_;
};

}  // namespace eng
