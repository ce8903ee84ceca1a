#include "engine/platform/UrlHandler.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"

namespace eng {

UrlHandler::UrlHandler(Engine& engine) : engine_(engine) {}

bool UrlHandler::isOpenable(std::string_view url) {
  auto startsWith = [&](std::string_view prefix) {
    return url.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), url.begin(), [](char a, char b) {
             return a == std::tolower(static_cast<unsigned char>(b));
           });
  };
  return startsWith("http://") || startsWith("https://") || startsWith("mailto:");
}

bool UrlHandler::openUrl(const std::string& url) {
  engine_.log().write("Open URL: " + url);
  opened_.push_back(url);
  if (!allowOpen_ || engine_.headless()) return false;
  if (!isOpenable(url)) {
    engine_.log().write("Not opened: only http, https and mailto links go to the desktop");
    return false;
  }
  std::vector<std::string> argv{"xdg-open", url};
  bool started = opener_ ? opener_(argv) : startDesktopOpener(argv);
  if (started) launched_.push_back(url);
  return started;
}

bool UrlHandler::startDesktopOpener(const std::vector<std::string>& argv) {
  std::string why;
  if (launcher_.spawn(argv, &why)) return true;
  engine_.log().write("Cannot start " + argv[0] + ": " + why);
  return false;
}

}  // namespace eng
