// MemoViewAccessible: what assistive technology reads of a MemoView: its
// text as characters, the caret and selection, editing, and an event for
// every change, as Qt's own plain text editor gives them.
#pragma once

#include <QString>

class QAccessibleEvent;
#include <functional>
#include <string>
#include <string_view>

#include "editor/CharacterIndex.h"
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

// Bytes of a document as a screen reader reads them, in `encoding`: a CR LF
// line break as one "\n", and at the text's start (`atStart`) a UTF-8
// byte-order mark not at all.
QString ReadableBytes(std::string_view bytes, TextEncoding encoding, bool atStart);

// The view's text as assistive technology counts it (UTF-16 units, a CR LF
// line break as one), always the buffer's as it is now, and the events that
// tell each insertion, removal, caret move and selection change. Both cost
// what the edit or the question costs, whatever the text's size.
//
// A CR LF that ends the text ends its last line rather than starting one
// more, so it is not read (a new page, "\r\n", reads as ""): offsets past
// it are the reading's end, and a change that reaches it is told as the
// change of the texts without it.
class MemoAccessibleEvents {
 public:
  MemoAccessibleEvents(MemoView& view, EditBuffer& buffer);
  void SetSink(AccessibleEventSink sink) { sink_ = std::move(sink); }

  // Characters of the text.
  int Count() const;
  // The offset of byte position p (see CharacterIndex::OffsetOf), at most
  // Count().
  int OffsetOf(Pos p) const;
  // The byte position where the character at `offset` starts; Count()
  // gives the end of the reading, before a final CR LF.
  Pos PositionOf(int offset) const;
  // Characters [from, to), clipped to the text.
  QString Text(int from, int to) const;

 private:
  // Whether the bytes end with the CR LF that is not read.
  bool EndsWithBreak() const;
  // The byte position where the reading ends.
  Pos ReadingEnd() const;

  void OnBufferEvent(const BufferEvent& e);
  // Each returns whether it told a change of the text.
  bool OnEdit(const BufferEvent& e, bool listening);
  bool OnWholeText(bool listening);
  void Send(QAccessibleEvent& e) { sink_.send(&e); }

  MemoView& view_;
  EditBuffer& buffer_;
  CharacterIndex index_;
  int count_ = 0;          // characters, as last told
  bool endedWithBreak_ = false;  // as last told
  int shownCaret_ = 0;     // characters
  int shownSelStart_ = 0;  // characters
  int shownSelEnd_ = 0;    // characters
  AccessibleEventSink sink_;
  Subscription subscription_;
};

// Registers the program's own accessible interfaces with Qt, once.
void InstallAccessibleInterfaces();

}  // namespace tw
