// Clipboard: the seam through which memos copy and paste; holds bytes exactly
// as built (CR LF included) or nothing.
#pragma once

#include <optional>
#include <string>

namespace tw {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // The clipboard's text, or nothing when it holds no text.
  virtual std::optional<std::string> Text() const = 0;
  virtual void SetText(const std::string& bytes) = 0;
  virtual void Clear() = 0;
};

// A clipboard that lives in memory: hidden transfers in tests, and the
// stand-in when no system clipboard can be had.
class MemoryClipboard : public Clipboard {
 public:
  std::optional<std::string> Text() const override { return text_; }
  void SetText(const std::string& bytes) override { text_ = bytes; }
  void Clear() override { text_.reset(); }

 private:
  std::optional<std::string> text_;
};

}  // namespace tw
