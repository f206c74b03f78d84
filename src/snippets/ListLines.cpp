// ListLines: list lines, capped at what a memo can hold.
#include "snippets/ListLines.h"

#include "snippets/CappedLines.h"

namespace tw {

// Turns the pending list kind, its type and an item count into lines. BuildList settles the type
// from the panel's buttons, has ListLines build the tags, and returns the lines with the type and
// the kind left pending. When Add reports false the lines gathered so far are returned at once,
// without a closing tag.
std::vector<std::string> ListLines(ListKind kind, const std::string& type, std::int32_t items,
                                   Pos limit) {
  std::string open, close;
  switch (kind) {
    case ListKind::None: return {};
    case ListKind::Unordered: open = "<ul type=\"" + type + "\">"; close = "</ul>"; break;
    case ListKind::Ordered: open = "<ol type=\"" + type + "\">"; close = "</ol>"; break;
    case ListKind::Directory: open = "<dir>"; close = "</dir>"; break;
    case ListKind::Menu: open = "<menu>"; close = "</menu>"; break;
  }
  CappedLines lines(limit);
  if (!lines.Add(open)) return lines.Take();
  for (std::int32_t i = 0; i < items; ++i)
    if (!lines.Add("<li>")) return lines.Take();
  lines.Add(close);
  return lines.Take();
}

BuiltList BuildList(const ListPanelState& s, const PanelValues& values, Pos limit) {
  const ListKind kind = values.PendingListKind;
  std::string type = values.ListTypeValue;
  // Starting from an empty text drops the type held from an earlier list. With disc and square
  // both checked the result is "square".
  if (kind == ListKind::Unordered)
    type = LastChecked({}, {{s.disc, "disc"}, {s.circle, "circle"}, {s.square, "square"}});
  else if (kind == ListKind::Ordered)
    type = LastChecked({}, {{s.upperLetter, "A"},
                            {s.lowerLetter, "a"},
                            {s.upperRoman, "I"},
                            {s.lowerRoman, "i"},
                            {s.number, "1"}});
  // The type is read here before the return below moves it away.
  std::vector<std::string> lines = ListLines(kind, type, s.items, limit);
  return {std::move(lines), std::move(type),
          kind == ListKind::Directory ? ListKind::Directory : ListKind::None};
}

}  // namespace tw
