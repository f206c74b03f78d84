// EditorSearch: the editor's Find Next, Replace and Replace All, and the
// boxes that report them.
#include "commands/EditorSearch.h"

#include <algorithm>

#include "editor/CommandError.h"
#include "editor/Search.h"
#include "ui/DocumentText.h"

namespace tw {

namespace {

MessageSpec NoteBox(const QString& text) {
  return MessageSpec{text, QStringLiteral("Tagwright"), MsgIcon::Information, {MsgButton::Ok}, MsgButton::Ok,
                     MsgButton::Ok};
}

QString ReplacedText(Pos count) {
  if (count == 1) return QStringLiteral("Replaced 1 occurrence");
  return QStringLiteral("Replaced %1 occurrences").arg(count);
}

TextRange Selection(const EditBuffer& editor) { return {editor.SelectionStart(), editor.SelectionEnd()}; }

// The field's text as the document's bytes; nothing when the document
// cannot hold it as it stands (such a text is in no document): a character
// the encoding lacks comes back as something else (Windows-1252 writes a
// character reference, which is no match for it), and a NUL not at all.
std::optional<std::string> SearchBytes(const QString& text, TextEncoding encoding) {
  std::string bytes = EncodeDocumentText(text, encoding);
  if (DecodeDocumentText(bytes, encoding) != text) return std::nullopt;
  return bytes;
}

}  // namespace

bool EditorSearch::FindNext(const SearchRequest& request, bool backwards) {
  last_ = request;
  const TextEncoding encoding = editor_.Encoding();
  const std::optional<std::string> needle = SearchBytes(request.needle, encoding);
  std::optional<TextRange> match;
  if (needle) {
    const SearchOptions options{{request.matchCase, encoding}, request.wrapAround, backwards};
    match = FindMatch(editor_.Text(), *needle, Selection(editor_), options);
  }
  if (!match) {
    SayCannotFind(request.needle);
    return false;
  }
  editor_.SetSelection(match->start, match->end, ScrollRequest::ShowCaret);
  return true;
}

bool EditorSearch::RepeatLast(bool backwards) {
  if (!last_) return false;
  FindNext(*last_, backwards);
  return true;
}

void EditorSearch::Replace(const SearchRequest& request, const QString& replacement) {
  last_ = request;
  const TextEncoding encoding = editor_.Encoding();
  const std::optional<std::string> needle = SearchBytes(request.needle, encoding);
  if (needle && IsMatch(editor_.Text(), *needle, Selection(editor_), {request.matchCase, encoding})) {
    // Refused at the capacity: the buffer has said so, and nothing moves on.
    if (!editor_.ReplaceSelection(EncodeDocumentText(replacement, encoding))) return;
  }
  FindNext(request);
}

void EditorSearch::ReplaceAll(const SearchRequest& request, const QString& replacement) {
  last_ = request;
  const TextEncoding encoding = editor_.Encoding();
  const std::optional<std::string> needle = SearchBytes(request.needle, encoding);
  if (!needle) {
    SayCannotFind(request.needle);
    return;
  }
  const std::string_view text = editor_.Text();
  const ReplaceAllResult result = tw::ReplaceAll(text, *needle, EncodeDocumentText(replacement, encoding),
                                                 {request.matchCase, encoding}, editor_.Capacity());
  if (result.count == 0) {
    SayCannotFind(request.needle);
    return;
  }
  if (!result.fits)
    throw CommandError("Replacing every match would make the text longer than the editor can hold; nothing was "
                       "replaced");
  // Only the span from the first change to the last is replaced, as one
  // edit: one undo step, and the lines before and after it stay laid out.
  const std::size_t shorter = std::min(text.size(), result.text.size());
  const std::size_t same = static_cast<std::size_t>(
      std::mismatch(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(shorter), result.text.begin()).first -
      text.begin());
  const std::size_t sameAtEnd = static_cast<std::size_t>(
      std::mismatch(text.rbegin(), text.rbegin() + static_cast<std::ptrdiff_t>(shorter - same),
                    result.text.rbegin())
          .first -
      text.rbegin());
  const std::string middle = result.text.substr(same, result.text.size() - same - sameAtEnd);
  editor_.SetSelection(static_cast<Pos>(same), static_cast<Pos>(text.size() - sameAtEnd), ScrollRequest::None);
  editor_.ReplaceSelection(middle);
  platform_.ShowMessage(NoteBox(ReplacedText(result.count)));
}

QString EditorSearch::StartingText() const {
  const std::string selected = editor_.SelectedText();
  if (!selected.empty() && selected.find_first_of("\r\n") == std::string::npos)
    return DecodeDocumentText(selected, editor_.Encoding());
  return last_ ? last_->needle : QString();
}

void EditorSearch::SayCannotFind(const QString& needle) {
  platform_.ShowMessage(NoteBox(QStringLiteral("Cannot find \"%1\"").arg(needle)));
}

}  // namespace tw
