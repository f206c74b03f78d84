// EditBuffer: the 8-bit text, selection, modified flag and single undo step
// behind every memo of the program, with the line map of its display lines
// and the encoding its bytes are read in.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "editor/Clipboard.h"
#include "editor/Encoding.h"
#include "editor/GapText.h"
#include "editor/LineMap.h"
#include "editor/Subscription.h"

namespace tw {

// What the editor holds, in bytes, and so also what Open accepts once every
// line end is CR LF: every file the program saves opens again.
inline constexpr Pos kEditCapacity = Pos{16} * 1024 * 1024;
// What the editor says when an edit would pass the capacity.
inline constexpr const char* kCapacityRefusal = "Text greater than 16 MB: the change was not made";

enum class ScrollRequest {
  None,         // the view stays where it is
  ShowCaret,    // scroll so the caret is visible
  Top,          // show the top of the text
};

// How whoever moves the caret wants it shown. The buffer keeps none of it;
// it hands it to its listeners with the selection change it asked for.
struct CaretIntent {
  bool atWrapEnd = false;       // a caret at a wrap point shows at the end of the upper display line
  bool keepGoalColumn = false;  // a vertical move: the x where the moves began stays the goal
};

// Sent to listeners after every change; removed/inserted describe a text edit
// at `at` (both 0 when only the selection or the layout changed).
struct BufferEvent {
  bool textChanged = false;
  bool layoutChanged = false;  // display lines recomputed (wrap or metrics)
  Pos at = 0;                  // byte index of the edit
  Pos removed = 0;             // bytes removed at `at`
  Pos inserted = 0;            // bytes inserted at `at`
  // The bytes removed, while the notification lasts (empty for a whole new
  // text, whose bytes are gone).
  std::string_view removedText;
  // Display lines starting before changedFrom, and at or after
  // unchangedFrom, hold what they held before the edit (those after it
  // shifted by it); unchangedFrom is past the text's end when none do.
  Pos changedFrom = 0;
  Pos unchangedFrom = 0;
  // Display lines the edit added (less those it removed) before
  // unchangedFrom, when that is within the text: how far the unchanged
  // lines after it moved down, laid out or not.
  LineNo linesAdded = 0;
  ScrollRequest scroll = ScrollRequest::None;
  CaretIntent intent;          // as SetSelection was given it; default for every other change
};

class EditBuffer {
 public:
  using Listener = std::function<void(const BufferEvent&)>;

  EditBuffer() = default;
  // Throws CommandError when `initial` does not fit the capacity.
  explicit EditBuffer(std::string_view initial, Pos capacity = kEditCapacity);
  EditBuffer(const EditBuffer&) = delete;
  EditBuffer& operator=(const EditBuffer&) = delete;

  // Queries.
  // The whole text in one piece: for work over all of it (saving,
  // searching), since it gathers the bytes on both sides of the last edit.
  // Valid until the next edit, the next call of Text() or Content().Window()
  // or of MoveGapTowardEdit(), which a view runs in idle time: never keep it
  // over a return to the event loop.
  std::string_view Text() const { return text_.View(); }
  // The bytes for reading around a position, which gathers nothing: what
  // painting, caret moves and typing read.
  const GapText& Content() const { return text_; }
  Pos TextLength() const { return text_.Size(); }
  Pos SelectionStart() const { return std::min(anchor_, caret_); }
  Pos SelectionEnd() const { return std::max(anchor_, caret_); }
  Pos SelectionLength() const { return SelectionEnd() - SelectionStart(); }
  Pos Anchor() const { return anchor_; }
  Pos Caret() const { return caret_; }
  std::string SelectedText() const;
  bool ModifiedFlag() const { return modified_; }
  bool CanUndo() const { return undo_.has_value(); }
  Pos Capacity() const { return capacity_; }

  // The encoding the bytes are read in. In UTF-8 a sequence is one
  // character for the caret, the selection, deletion and wrap; the text is
  // always valid UTF-8, and bytes arriving that are not are read as
  // Windows-1252. A leading byte-order mark stays in the text, but the
  // caret never stands before it.
  TextEncoding Encoding() const { return encoding_; }
  // The first position the caret may take: 0, or past a UTF-8 document's BOM.
  Pos TextStart() const { return encoding_ == TextEncoding::Utf8 ? Utf8BomLength(text_.Window(0, 3)) : 0; }
  // Reads the same bytes in another encoding: text and modified flag stay,
  // the caret goes to the start, the view to the top, the undo step is
  // dropped. False, changing nothing, for UTF-8 when the bytes are not
  // valid UTF-8.
  bool SetEncoding(TextEncoding encoding);

  // Line view: display lines (hard lines when word wrap is off).
  // LineCount counts them as the line operations do, without the empty line
  // after a final line break; DisplayLineCount counts every line the view
  // shows, that one included.
  LineNo LineCount() const;
  LineNo DisplayLineCount() const { return lines_.Count(); }
  std::optional<Pos> LineOffset(LineNo i) const { return lines_.Start(i); }
  Pos LineLength(Pos p) const;
  LineNo LineFromPosition(Pos p) const { return lines_.LineOf(p); }
  std::string LineText(LineNo i) const;
  // End of display line i's characters, line break excluded.
  Pos LineEnd(LineNo i) const { return lines_.End(i); }
  // Whether display line i is cut by the wrap rather than ended by a break:
  // a caret at its end may show there or at the start of the next line.
  bool LineEndsAtWrap(LineNo i) const { return lines_.EndsAtWrap(i); }
  const LineMap& Lines() const { return lines_; }
  // A long wrapped text is laid out as far as it is asked about; these let
  // a view show it and lay out the rest while idle, without forcing it.
  bool LayoutComplete() const { return lines_.Complete(); }
  // The display lines for a scroll bar: exact once the layout is complete.
  LineNo DisplayLineEstimate() const { return lines_.EstimatedCount(); }
  // Lays out about `bytes` more; false once complete. Changes no answer.
  bool LayOutMore(Pos bytes) const { return lines_.LayOutMore(bytes); }
  // Display line i, or the last one when there are fewer.
  LineNo ClampLine(LineNo i) const { return lines_.ClampLine(i); }
  // How much is laid out at once past what is asked (see LineMap): tests
  // and benchmarks make it small to reach the lazy layout with short texts.
  void SetLayoutStretch(Pos bytes) { lines_.SetEagerBytes(bytes); }

  // The text's gap, where an edit moves no bytes, follows the edits; after
  // a load (the gap at the end) or a jump of the caret it can stand far
  // from where the next key goes, and that key would move every byte in
  // between. A view moves it there in idle time, a slice at a time: true
  // while the next edit would move more than a slice's worth, and one step
  // of at most `bytes` toward it. Neither changes the text or any answer,
  // and no listener is told.
  bool GapFarFromEdit(Pos bytes) const {
    const Pos gap = text_.GapPosition(), at = SelectionStart();
    return gap > at + bytes || at > gap + bytes;
  }
  bool MoveGapTowardEdit(Pos bytes) { return text_.MoveGapToward(SelectionStart(), bytes); }

  // Selection and caret.
  void SetCaret(Pos p);
  void SetSelectionLength(Pos n);
  void SelectAllText();
  // Anchor stays, caret moves: the keyboard and mouse extend selections so.
  // Ends a typed run, even when the caret comes back to where it was.
  void SetSelection(Pos anchor, Pos caret, ScrollRequest scroll = ScrollRequest::ShowCaret,
                    CaretIntent intent = {});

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

  // Whole-text operations: flag clear, no undo step, caret at the start. A
  // text that does not fit the capacity is refused like any other edit:
  // false, nothing changes, onRefused is told. Without an encoding the text
  // is Windows-1252, as every new page is; UTF-8 bytes that are not valid
  // are taken as Windows-1252 too, so no byte is lost.
  void ClearText();
  bool AssignText(std::string_view t);
  bool AssignText(std::string_view t, TextEncoding encoding);
  // AssignText without a copy: the string's storage becomes the buffer's
  // (see GapText::Adopt), so a page read from a file is held once.
  bool TakeText(std::string&& t, TextEncoding encoding);

  // Line operations. InsertLine throws CommandError(kCapacityRefusal) when
  // the line would pass the capacity, changing nothing, and
  // CommandError("Unable to insert a line") when the buffer did not take all
  // of it otherwise.
  void AppendLine(std::string_view s);
  void InsertLine(LineNo i, std::string_view s);

  void SetModifiedFlag(bool on) { modified_ = on; }

  // Word wrap.
  bool LineWrap() const { return lines_.Wrap(); }
  void SetLineWrap(bool on);
  const WrapMetrics& Metrics() const { return lines_.Metrics(); }
  // Recomputes the display lines; text, selection, flag and undo stay.
  void SetWrapMetrics(const WrapMetrics& m);

  // Called whenever an edit is refused because it would pass the capacity,
  // whoever asked for it (typing, a paste, a snippet, a whole text), except a
  // line insertion, whose error says so itself.
  std::function<void()> onRefused;

  // Listeners are called after every change, in the order added, as long
  // as the returned subscription is kept (see ListenerList for listeners
  // added or removed during a notification).
  [[nodiscard]] Subscription AddListener(Listener l) { return listeners_.Add(std::move(l)); }

 private:
  struct UndoStep {
    Pos at = 0;
    std::string removed;   // bytes that were at `at` before the edit
    std::string inserted;  // bytes that are at `at` after it
  };

  // What an edit does to the undo step.
  enum class UndoRecord {
    New,     // the edit becomes the step
    Extend,  // the edit, at the end of the step's inserted bytes, joins it
    Swap,    // the edit undoes the step, which becomes its own redo
  };
  // The one primitive edit: every change of the text passes here. It is
  // whole or none: when an allocation fails it throws, and text, line
  // starts, display lines, selection, flag and undo are as they were.
  bool Replace(Pos at, Pos len, std::string_view t, UndoRecord undo, ScrollRequest scroll);
  // Tells onRefused when `newLength` bytes would not fit.
  bool Refuses(Pos newLength) const;
  // The rest of AssignText and TakeText once the new text is built: it
  // takes `fresh`'s place, and its layout is made before the old one goes.
  void SwapInText(GapText& fresh, TextEncoding encoding);
  void Notify(const BufferEvent& e) { listeners_.Notify(e); }
  // A position clipped to the text and, in UTF-8, moved back to the start
  // of its character.
  Pos ClampToText(Pos p) const {
    if (encoding_ == TextEncoding::Windows1252) return std::clamp<Pos>(p, 0, TextLength());
    return text_.CharStartAtOrBefore(std::clamp<Pos>(p, TextStart(), TextLength()), encoding_);
  }
  // Bytes as a UTF-8 document takes them: `t` itself when it is valid
  // UTF-8 (always, in Windows-1252), else its bytes read as Windows-1252,
  // kept in `converted`.
  std::string_view Admitted(std::string_view t, std::string& converted) const;

  GapText text_;
  TextEncoding encoding_ = TextEncoding::Windows1252;
  Pos capacity_ = kEditCapacity;
  Pos anchor_ = 0;  // byte index where the selection was started
  Pos caret_ = 0;   // byte index of the caret, the selection's moving end
  bool modified_ = false;
  std::optional<UndoStep> undo_;
  bool typingRun_ = false;  // the undo step is a typed run that may grow
  LineMap lines_{text_};    // reads text_, so it comes after it
  ListenerList<BufferEvent> listeners_;
};

}  // namespace tw
