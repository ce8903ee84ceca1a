#include "engine/json/JsonText.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace eng {

namespace {

using json = nlohmann::json;

// Deeper documents go to nlohmann's parser, which keeps its own stack.
constexpr int kMaxDepth = 256;
// Integers of at most this many characters fit both 64-bit types.
constexpr long kShortInteger = 18;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// One pass over the text; false at anything it leaves to nlohmann.
class Reader {
 public:
  explicit Reader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool document(json& out) {
    skipSpace();
    if (!value(out, 0)) return false;
    skipSpace();
    return p_ == end_;
  }

 private:
  const char* p_;
  const char* end_;
  std::vector<json> pending_;

  bool at(char c) const { return p_ != end_ && *p_ == c; }

  // Steps over `c` when it comes next.
  bool take(char c) {
    if (!at(c)) return false;
    ++p_;
    return true;
  }

  void skipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool word(std::string_view w) {
    if (size_t(end_ - p_) < w.size() || std::string_view(p_, w.size()) != w) return false;
    p_ += w.size();
    return true;
  }

  bool value(json& out, int depth) {
    if (p_ == end_) return false;
    switch (*p_) {
      case '{': return object(out, depth + 1);
      case '[': return array(out, depth + 1);
      case '"': {
        std::string s;
        if (!string(s)) return false;
        out = std::move(s);
        return true;
      }
      case 't': out = true; return word("true");
      case 'f': out = false; return word("false");
      case 'n': out = nullptr; return word("null");
      default: return number(out);
    }
  }

  bool object(json& out, int depth) {
    if (depth > kMaxDepth) return false;
    ++p_;
    out = json::object();
    json::object_t& members = *out.get_ptr<json::object_t*>();
    skipSpace();
    if (take('}')) return true;
    std::string key;
    while (true) {
      skipSpace();
      if (!at('"') || !string(key)) return false;
      skipSpace();
      if (!take(':')) return false;
      skipSpace();
      // A repeated key keeps its last value, as nlohmann's parser does.
      if (!value(members.try_emplace(std::move(key)).first->second, depth)) return false;
      skipSpace();
      if (take(',')) continue;
      return take('}');
    }
  }

  // The items gather on one stack shared by every array, so each array is allocated
  // once at its final size (most are a position's or a colour's few numbers).
  bool array(json& out, int depth) {
    if (depth > kMaxDepth) return false;
    ++p_;
    skipSpace();
    if (take(']')) {
      out = json::array();
      return true;
    }
    const size_t first = pending_.size();
    while (true) {
      skipSpace();
      json item;  // not read in place: a nested array may move the stack
      if (!value(item, depth)) return false;
      pending_.push_back(std::move(item));
      skipSpace();
      if (take(',')) continue;
      if (!take(']')) return false;
      const auto begin = pending_.begin() + std::ptrdiff_t(first);
      out = json::array_t(std::make_move_iterator(begin), std::make_move_iterator(pending_.end()));
      pending_.erase(begin, pending_.end());
      return true;
    }
  }

  static bool plain(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
  }

  static char escaped(char c) {
    switch (c) {
      case '"': return '"';
      case '\\': return '\\';
      case '/': return '/';
      case 'b': return '\b';
      case 'f': return '\f';
      case 'n': return '\n';
      case 'r': return '\r';
      case 't': return '\t';
      default: return 0;  // \u, or no escape at all
    }
  }

  bool string(std::string& out) {
    ++p_;
    out.clear();
    while (true) {
      const char* run = p_;
      while (p_ != end_ && plain(*p_)) ++p_;
      out.append(run, p_);
      if (p_ == end_) return false;
      if (take('"')) return true;
      if (*p_ != '\\' || ++p_ == end_) return false;
      const char c = escaped(*p_);
      if (!c) return false;
      out += c;
      ++p_;
    }
  }

  bool digits() {
    if (p_ == end_ || !isDigit(*p_)) return false;
    while (p_ != end_ && isDigit(*p_)) ++p_;
    return true;
  }

  bool number(json& out) {
    const char* start = p_;
    const bool negative = take('-');
    if (!take('0') && !digits()) return false;
    bool integer = true;
    if (take('.')) {
      integer = false;
      if (!digits()) return false;
    }
    if (take('e') || take('E')) {
      integer = false;
      if (!take('+')) take('-');
      if (!digits()) return false;
    }
    if (integer) return p_ - start <= kShortInteger && whole(start, negative, out);
    double v = 0;
    const auto [end, err] = std::from_chars(start, p_, v);
    if (err != std::errc() || end != p_) return false;
    out = v;
    return true;
  }

  // nlohmann keeps a negative integer signed and any other unsigned.
  bool whole(const char* start, bool negative, json& out) const {
    if (negative) {
      std::int64_t v = 0;
      if (std::from_chars(start, p_, v).ec != std::errc()) return false;
      out = json::number_integer_t(v);
    } else {
      std::uint64_t v = 0;
      if (std::from_chars(start, p_, v).ec != std::errc()) return false;
      out = json::number_unsigned_t(v);
    }
    return true;
  }
};

}  // namespace

nlohmann::json JsonText::parse(std::string_view text) {
  json doc;
  if (Reader(text).document(doc)) return doc;
  return json::parse(text.begin(), text.end(), nullptr, false);
}

}  // namespace eng
