// TextSearch: what the Find and Replace windows ask of the search they
// drive; the search itself, with its boxes, is a command of its own.
#pragma once

#include <QString>

namespace tw {

// What the user asked for, as the window's controls hold it.
struct SearchRequest {
  QString needle;           // the field's text, one line
  bool matchCase = false;
  bool wrapAround = true;
};

class TextSearch {
 public:
  virtual ~TextSearch() = default;

  // Selects the next (or previous) match and shows it; says "Cannot find"
  // and leaves the selection when there is none. True when one was found.
  virtual bool FindNext(const SearchRequest& request, bool backwards) = 0;
  // Replaces the selection when it is a match, then finds the next.
  virtual void Replace(const SearchRequest& request, const QString& replacement) = 0;
  // Every match in the whole text, as one undo step, and says how many.
  virtual void ReplaceAll(const SearchRequest& request, const QString& replacement) = 0;
  // What a search window's field starts with: the editor's selection when
  // it is on one line, else the text searched last.
  virtual QString StartingText() const = 0;
};

}  // namespace tw
