// ElementRules: one sorted table of the elements the tree-building rules name.
#include "markup/ElementRules.h"

#include <algorithm>
#include <array>
#include <vector>

#include "markup/HtmlTokenizer.h"

namespace tw {

namespace {

using namespace element;

// An entry's index in kElements is the element's id, which both lookups return. Adding a name
// therefore shifts the id of every entry sorted after it.
struct Entry {
  std::string_view name;
  // Zero is a valid value: optgroup and option carry no flag, yet they still have an id and so
  // count as known elements.
  std::uint32_t flags;
};

constexpr std::uint32_t kSp = kSpecial;
// The two flags usually go together, but not for every element: dialog has kClosesP alone, and
// body has kSpecial alone.
constexpr std::uint32_t kBlock = kSpecial | kClosesP;

// Sorted by name.
constexpr std::array kElements = {
    Entry{"a", kFormatting},
    Entry{"address", kBlock},
    Entry{"applet", kSp | kScopeEdge},
    Entry{"area", kSp | kVoid},
    Entry{"article", kBlock},
    Entry{"aside", kBlock},
    Entry{"b", kFormatting},
    Entry{"base", kSp | kVoid},
    Entry{"basefont", kSp | kVoid},
    Entry{"bgsound", kSp | kVoid},
    Entry{"big", kFormatting},
    Entry{"blockquote", kBlock},
    Entry{"body", kSp},
    Entry{"br", kSp | kVoid},
    Entry{"button", kSp},
    Entry{"caption", kSp | kScopeEdge | kTablePart},
    Entry{"center", kBlock},
    Entry{"code", kFormatting},
    Entry{"col", kSp | kVoid | kTablePart},
    Entry{"colgroup", kSp | kTablePart},
    Entry{"dd", kBlock},
    Entry{"details", kBlock},
    Entry{"dialog", kClosesP},
    Entry{"dir", kBlock},
    Entry{"div", kBlock},
    Entry{"dl", kBlock},
    Entry{"dt", kBlock},
    Entry{"em", kFormatting},
    Entry{"embed", kSp | kVoid},
    Entry{"fieldset", kBlock},
    Entry{"figcaption", kBlock},
    Entry{"figure", kBlock},
    Entry{"font", kFormatting},
    Entry{"footer", kBlock},
    Entry{"form", kBlock},
    Entry{"frame", kSp | kVoid},
    Entry{"frameset", kSp},
    Entry{"h1", kBlock | kHeading},
    Entry{"h2", kBlock | kHeading},
    Entry{"h3", kBlock | kHeading},
    Entry{"h4", kBlock | kHeading},
    Entry{"h5", kBlock | kHeading},
    Entry{"h6", kBlock | kHeading},
    Entry{"head", kSp},
    Entry{"header", kBlock},
    Entry{"hgroup", kBlock},
    Entry{"hr", kBlock | kVoid},
    Entry{"html", kSp | kScopeEdge},
    Entry{"i", kFormatting},
    Entry{"iframe", kSp},
    Entry{"img", kSp | kVoid},
    Entry{"input", kSp | kVoid},
    Entry{"keygen", kSp | kVoid},
    Entry{"li", kBlock},
    Entry{"link", kSp | kVoid},
    Entry{"listing", kBlock},
    Entry{"main", kBlock},
    Entry{"marquee", kSp | kScopeEdge},
    Entry{"menu", kBlock},
    Entry{"meta", kSp | kVoid},
    Entry{"nav", kBlock},
    Entry{"nobr", kFormatting},
    Entry{"noembed", kSp},
    Entry{"noframes", kSp},
    Entry{"noscript", kSp},
    Entry{"object", kSp | kScopeEdge},
    Entry{"ol", kBlock},
    Entry{"optgroup", 0},
    Entry{"option", 0},
    Entry{"p", kBlock},
    Entry{"param", kSp | kVoid},
    Entry{"plaintext", kBlock},
    Entry{"pre", kBlock},
    Entry{"s", kFormatting},
    Entry{"script", kSp},
    Entry{"search", kBlock},
    Entry{"section", kBlock},
    Entry{"select", kSp},
    Entry{"small", kFormatting},
    Entry{"source", kSp | kVoid},
    Entry{"spacer", kVoid},
    Entry{"strike", kFormatting},
    Entry{"strong", kFormatting},
    Entry{"style", kSp},
    Entry{"summary", kBlock},
    Entry{"table", kSp | kScopeEdge},
    Entry{"tbody", kSp | kTablePart},
    Entry{"td", kSp | kScopeEdge | kTablePart},
    Entry{"template", kSp | kScopeEdge},
    Entry{"textarea", kSp},
    Entry{"tfoot", kSp | kTablePart},
    Entry{"th", kSp | kScopeEdge | kTablePart},
    Entry{"thead", kSp | kTablePart},
    Entry{"title", kSp},
    Entry{"tr", kSp | kTablePart},
    Entry{"track", kSp | kVoid},
    Entry{"tt", kFormatting},
    Entry{"u", kFormatting},
    Entry{"ul", kBlock},
    Entry{"wbr", kSp | kVoid},
    Entry{"xmp", kBlock},
};

// The length of blockquote and figcaption. It sizes the stack buffer in ElementNamed and rejects
// longer names there, so it must grow if a longer name joins the table.
constexpr std::size_t kLongestName = 10;

// Binary search over kElements, comparing bytes exactly: the name must already be in lower case,
// and the table must stay sorted or present names will be missed.
const Entry* Find(std::string_view lower) {
  const auto it = std::lower_bound(kElements.begin(), kElements.end(), lower,
                                   [](const Entry& e, std::string_view n) { return e.name < n; });
  // lower_bound gives the first name not less than the one sought, so an unknown name lands on a
  // neighbour or on the end; only equality makes it a hit.
  return it != kElements.end() && it->name == lower ? &*it : nullptr;
}

// Names of up to eight bytes as one number (the text holds no NUL), so a
// tag's name is looked up with integer compares: the tag pairs look up
// every tag of a page.
constexpr std::size_t kPackable = 8;
// Takes at most kPackable bytes, since a ninth would shift by 64, which is undefined for this
// type. The first byte goes lowest: "hr" and "HR" both give 0x7268. Unused high bytes stay zero,
// so a short name cannot equal a longer one.
std::uint64_t PackedLowerName(std::string_view name) {
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < name.size(); ++i)
    key |= std::uint64_t{static_cast<unsigned char>(AsciiLower(name[i]))} << (8 * i);
  return key;
}

struct PackedEntry {
  std::uint64_t key;
  int id;
};

// Built on the first call and shared afterwards. It leaves out blockquote, figcaption and
// plaintext, which are too long to pack.
const std::vector<PackedEntry>& PackedElements() {
  static const std::vector<PackedEntry> table = [] {
    std::vector<PackedEntry> t;
    for (std::size_t i = 0; i < kElements.size(); ++i)
      if (kElements[i].name.size() <= kPackable) t.push_back({PackedLowerName(kElements[i].name), static_cast<int>(i)});
    // Key order is not name order, because the last byte weighs most: "dd" (0x6464) comes before
    // "br" (0x7262). Hence the separate sort, and the id kept in each entry to lead back to
    // kElements.
    std::sort(t.begin(), t.end(), [](const PackedEntry& a, const PackedEntry& b) { return a.key < b.key; });
    return t;
  }();
  return table;
}

}  // namespace

// Ignores ASCII case. Short names go through the packed keys and longer ones through Find, but
// both paths give the index in kElements as the id. An unknown name gives a default ElementInfo.
ElementInfo ElementNamed(std::string_view name) {
  if (name.empty() || name.size() > kLongestName) return {};
  if (name.size() <= kPackable) {
    const std::vector<PackedEntry>& table = PackedElements();
    const std::uint64_t key = PackedLowerName(name);
    const auto it = std::lower_bound(table.begin(), table.end(), key,
                                     [](const PackedEntry& e, std::uint64_t k) { return e.key < k; });
    if (it == table.end() || it->key != key) return {};
    return {it->id, kElements[static_cast<std::size_t>(it->id)].flags};
  }
  // Only names of nine or ten bytes get here, so the buffer is large enough. It has no terminating
  // NUL, so the view below is given its length.
  char lower[kLongestName];
  for (std::size_t i = 0; i < name.size(); ++i) lower[i] = AsciiLower(name[i]);
  const Entry* e = Find(std::string_view(lower, name.size()));
  if (!e) return {};
  return {static_cast<int>(e - kElements.data()), e->flags};
}

// Unlike ElementNamed it does not fold case: "b" gives 6, "B" gives -1, as does any unknown name.
int ElementId(std::string_view lowerCaseName) {
  const Entry* e = Find(lowerCaseName);
  return e ? static_cast<int>(e - kElements.data()) : -1;
}

}  // namespace tw
