// MemoViewAccessible: what assistive technology reads of a MemoView: its
// text as characters, the caret and selection, editing, and an event for
// every change, as Qt's own plain text editor gives them.
#pragma once

#include <QString>

class QAccessibleEvent;
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/EditBuffer.h"
#include "editor/Subscription.h"

namespace tw {

class MemoView;

// Whether assistive technology listens, and how an event reaches it: Qt's
// accessibility unless a test listens instead.
struct AccessibleEventSink {
  std::function<bool()> listening;
  std::function<void(QAccessibleEvent*)> send;
};

// Text a screen reader inserts, as bytes of a document in `encoding`: LF
// becomes CR LF.
std::string EncodeFromReading(const QString& text, TextEncoding encoding);

// The buffer's text as a screen reader counts it, read in its encoding: one
// character per character (two UTF-16 units past the BMP), a CR LF line
// break as one "\n", a UTF-8 byte-order mark not at all.
struct ReadableText {
  QString text;
  std::vector<Pos> byteOf;  // byte index where each character starts, and the text's end

  int Length() const { return static_cast<int>(text.size()); }
  // The character that holds byte p (a caret between CR and LF counts as
  // before the break).
  int CharacterAt(Pos p) const;
  Pos ByteAt(int character) const;
};
ReadableText ReadBuffer(std::string_view bytes, TextEncoding encoding = TextEncoding::Windows1252);

// Keeps what the reader last saw of a view's buffer and tells assistive
// technology each insertion, removal, caret move and selection change.
class MemoAccessibleEvents {
 public:
  MemoAccessibleEvents(MemoView& view, EditBuffer& buffer);
  // The text as it is now.
  const ReadableText& Current();
  void SetSink(AccessibleEventSink sink) { sink_ = std::move(sink); }

 private:
  void OnBufferEvent(const BufferEvent& e);
  void Send(QAccessibleEvent& e) { sink_.send(&e); }

  MemoView& view_;
  EditBuffer& buffer_;
  ReadableText shown_;
  bool fresh_ = false;     // shown_ is the buffer's text
  int shownCaret_ = 0;     // characters
  int shownSelStart_ = 0;  // characters
  int shownSelEnd_ = 0;    // characters
  AccessibleEventSink sink_;
  Subscription subscription_;
};

// Registers the program's own accessible interfaces with Qt, once.
void InstallAccessibleInterfaces();

}  // namespace tw
