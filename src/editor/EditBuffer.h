// EditBuffer: the 8-bit text, selection, modified flag, single undo step and
// display-line map behind every memo of the program.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/Clipboard.h"

namespace tw {

using Pos = std::ptrdiff_t;  // byte index into the text
using LineNo = std::ptrdiff_t;  // display-line number, from 0

// Every file the loader accepts (32758 bytes, all of them LFs) becomes at most
// 65516 bytes once each break is CR LF; the classic 64 KiB edit limit holds it.
inline constexpr Pos kEditCapacity = 65535;

// What the buffer needs to know about the font to break display lines; the
// text is 8-bit, so one advance per byte value describes the font completely.
struct WrapMetrics {
  double width = 0;                  // pixels available for text
  std::array<double, 256> advance{}; // pixels per byte value
  double tabStop = 0;                // pixels between tab stops
};

enum class ScrollRequest {
  None,         // the view stays where it is
  ShowCaret,    // scroll so the caret is visible
  Top,          // show the top of the text
};

// Sent to listeners after every change; removed/inserted describe a text edit
// at `at` (both 0 when only the selection or the layout changed).
struct BufferEvent {
  bool textChanged = false;
  bool layoutChanged = false;  // display lines recomputed (wrap or metrics)
  Pos at = 0;                  // byte index of the edit
  Pos removed = 0;             // bytes removed at `at`
  Pos inserted = 0;            // bytes inserted at `at`
  // Display lines starting before changedFrom, and at or after
  // unchangedFrom, hold what they held before the edit (those after it
  // shifted by it); unchangedFrom is past the text's end when none do.
  Pos changedFrom = 0;
  Pos unchangedFrom = 0;
  ScrollRequest scroll = ScrollRequest::None;
};

class EditBuffer {
 public:
  using Listener = std::function<void(const BufferEvent&)>;

  EditBuffer() = default;
  explicit EditBuffer(std::string_view initial, Pos capacity = kEditCapacity);
  EditBuffer(const EditBuffer&) = delete;
  EditBuffer& operator=(const EditBuffer&) = delete;

  // Queries.
  const std::string& Text() const { return text_; }
  Pos TextLength() const { return static_cast<Pos>(text_.size()); }
  Pos SelectionStart() const { return std::min(anchor_, caret_); }
  Pos SelectionEnd() const { return std::max(anchor_, caret_); }
  Pos SelectionLength() const { return SelectionEnd() - SelectionStart(); }
  Pos Anchor() const { return anchor_; }
  Pos Caret() const { return caret_; }
  std::string SelectedText() const;
  bool ModifiedFlag() const { return modified_; }
  bool CanUndo() const { return undo_.has_value(); }
  Pos Capacity() const { return capacity_; }

  // Line view: display lines (hard lines when word wrap is off).
  LineNo LineCount() const;
  LineNo RawLineCount() const { return static_cast<LineNo>(lineStarts_.size()); }
  std::optional<Pos> LineOffset(LineNo i) const;
  Pos LineLength(Pos p) const;
  LineNo LineFromPosition(Pos p) const;
  std::string LineText(LineNo i) const;
  // End of display line i's characters, line break excluded.
  Pos LineEnd(LineNo i) const;

  // Selection and caret.
  void SetCaret(Pos p);
  void SetSelectionLength(Pos n);
  void SelectAllText();
  // Anchor stays, caret moves: the keyboard and mouse extend selections so.
  void SetSelection(Pos anchor, Pos caret, ScrollRequest scroll = ScrollRequest::ShowCaret);

  // Edits. Each returns false, changing nothing, when the result would not
  // fit the capacity.
  bool ReplaceSelection(std::string_view t);
  // A typed run at one place forms one undo step.
  bool TypeText(std::string_view t);
  // Backspace and Delete: remove the selection, or one character (a whole
  // CR LF pair) before or after the caret.
  bool DeleteBackward();
  bool DeleteForward();
  void CutSelection(Clipboard& clipboard);
  void CopySelection(Clipboard& clipboard) const;
  bool PasteClipboard(const Clipboard& clipboard);
  void UndoLast();

  // Whole-text operations: flag clear, no undo step, caret at 0.
  void ClearText();
  void AssignText(std::string_view t);

  // Line operations. InsertLine throws CommandError("Unable to insert a line")
  // when the buffer cannot take all of the line.
  void AppendLine(std::string_view s);
  void InsertLine(LineNo i, std::string_view s);

  void SetModifiedFlag(bool on) { modified_ = on; }

  // Word wrap.
  bool LineWrap() const { return wrap_; }
  void SetLineWrap(bool on);
  const WrapMetrics& Metrics() const { return metrics_; }
  // Recomputes the display lines; text, selection, flag and undo stay.
  void SetWrapMetrics(const WrapMetrics& m);

  // Called whenever an edit is refused because it would pass the capacity,
  // whoever asked for it (typing, a paste, a snippet, a line insertion).
  std::function<void()> onRefused;

  // Listeners are called after every change, in the order added.
  void AddListener(Listener l) { listeners_.push_back(std::move(l)); }

 private:
  struct UndoStep {
    Pos at = 0;
    std::string removed;   // bytes that were at `at` before the edit
    std::string inserted;  // bytes that are at `at` after it
  };

  // The one primitive edit: every change of the text passes here.
  bool Replace(Pos at, Pos len, std::string_view t, bool recordUndo, ScrollRequest scroll);
  // Returns the byte index from which the display lines are as before, and
  // sets changedFrom to the start of the first display line that changed.
  Pos Relayout(Pos at, Pos removed, Pos inserted, Pos& changedFrom);
  void RebuildAllLines();
  // Appends the display-line starts of the hard line [from, to) (to excludes
  // the break); stops before the first start `settled` accepts and returns
  // it, or returns -1.
  Pos WrapHardLine(Pos from, Pos to, std::vector<Pos>& out,
                   const std::function<bool(Pos)>& settled = {}) const;
  void Notify(const BufferEvent& e);
  Pos Clip(Pos p) const;

  std::string text_;
  Pos capacity_ = kEditCapacity;
  Pos anchor_ = 0;  // byte index where the selection was started
  Pos caret_ = 0;   // byte index of the caret, the selection's moving end
  bool modified_ = false;
  std::optional<UndoStep> undo_;
  bool typingRun_ = false;  // the undo step is a typed run that may grow
  bool wrap_ = false;
  WrapMetrics metrics_;
  std::vector<Pos> hardStarts_{0};  // byte index of each hard line's first character
  std::vector<Pos> lineStarts_{0};  // byte index of each display line's first character
  std::vector<Listener> listeners_;
};

}  // namespace tw
