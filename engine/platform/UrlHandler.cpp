/*
 * Passes link requests through an optional gate, then a step that logs and records them, then the
 * checks that decide whether the desktop gets them. openUrl() notes the request and either
 * releases it at once or gives the gate a callback that releases it later. release() adds the link
 * to opened() before the checks, so a link can be opened without being launched.
 */
#include "engine/platform/UrlHandler.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/ProcessLauncher.h"

namespace eng {

UrlHandler::UrlHandler(Engine& engine) : engine_(engine) {}

bool UrlHandler::isOpenable(std::string_view url) {
  auto startsWith = [&](std::string_view prefix) {
    return url.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
  };
  return startsWith("http://") || startsWith("https://") || startsWith("mailto:");
}

bool UrlHandler::openUrl(const std::string& url) {
  requested_.push_back(url);
  if (!gate_) return release(url);
  engine_.log().write("Link held at the gate: " + url);
  auto done = std::make_shared<bool>(false);
  // The callback holds its own copy of the URL, and its copies share one flag. It keeps a bare
  // this, so it must not run after the handler is gone.
  gate_(url, [this, url, done] {
    if (*done) return;  // one answer opens a link once
    *done = true;
    release(url);
  });
  return false;
}

bool UrlHandler::release(const std::string& url) {
  engine_.log().write("Open URL: " + url);
  opened_.push_back(url);
  if (!allowOpen_ || engine_.headless()) return false;
  if (!isOpenable(url)) {
    engine_.log().write("Not opened: only http, https and mailto links go to the desktop");
    return false;
  }
  bool started = opener_ ? opener_(url) : openOnDesktop(url);
  if (started) launched_.push_back(url);
  return started;
}

bool UrlHandler::openOnDesktop(const std::string& url) {
  std::string why;
  if (launchDetached("xdg-open", {url}, &why)) return true;
  engine_.log().write("Cannot open the link: " + why);
  return false;
}

}  // namespace eng
