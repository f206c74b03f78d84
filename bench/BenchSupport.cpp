// BenchSupport: the shared documents and geometry.
#include "BenchSupport.h"

#include <cstdint>

namespace tw::bench {

Geometry& StartupGeometry() {
  static Geometry g;
  return g;
}

QFont EditorFont() {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(16);
  return f;
}

namespace {

// A fixed sequence, so every run and both editors see the same page.
class Words {
 public:
  std::string Next() {
    static const char* const kWords[] = {
        "the", "page", "editor", "table", "with", "a", "link", "to", "our", "new", "products",
        "and", "services", "for", "everyone", "who", "writes", "HTML", "by", "hand", "colour",
        "background", "frames", "of", "in", "image", "sound", "heading", "list", "item",
        "paragraph", "simple", "text", "between", "tags", "&amp;", "&nbsp;", "quickly",
    };
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return kWords[(state_ >> 33) % (sizeof kWords / sizeof kWords[0])];
  }
  unsigned Below(unsigned n) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<unsigned>((state_ >> 33) % n);
  }

 private:
  std::uint64_t state_ = 20261222;
};

std::string Sentence(Words& w, unsigned words) {
  std::string s;
  for (unsigned i = 0; i < words; ++i) {
    if (i) s += ' ';
    s += w.Next();
  }
  return s;
}

}  // namespace

std::string HtmlDocument(std::size_t bytes) {
  Words w;
  std::string t = "<html>\r\n<head>\r\n<title>Products and services</title>\r\n</head>\r\n"
                  "<body bgcolor=\"#FFFFFF\" text=\"#000000\">\r\n";
  while (t.size() < bytes) {
    switch (w.Below(6)) {
      case 0: t += "<h2>" + Sentence(w, 2 + w.Below(4)) + "</h2>\r\n"; break;
      case 1:
      case 2: t += "<p>" + Sentence(w, 12 + w.Below(40)) + "</p>\r\n"; break;  // wraps
      case 3:
        t += "<ul>\r\n";
        for (unsigned i = 0, n = 2 + w.Below(4); i < n; ++i)
          t += "<li><a href=\"" + w.Next() + ".htm\">" + Sentence(w, 2 + w.Below(5)) + "</a></li>\r\n";
        t += "</ul>\r\n";
        break;
      case 4:
        t += "<table border=1>\r\n<tr><td>" + Sentence(w, 3) + "</td><td>" + Sentence(w, 4) +
             "</td></tr>\r\n</table>\r\n";
        break;
      default: t += "\r\n"; break;
    }
  }
  t.resize(bytes);
  // A cut CR LF would leave a lone CR, which the loader would not keep.
  if (t.back() == '\r') t.back() = '>';
  return t;
}

std::string LongLine(std::size_t chars) {
  Words w;
  std::string t;
  while (t.size() < chars) t += "<p>" + Sentence(w, 4 + w.Below(30)) + "</p> ";
  t.resize(chars);
  return t;
}

std::size_t MiddleOfText(const std::string& text) {
  std::size_t p = text.size() / 2;
  // Somewhere inside a long line, clear of the line ends.
  while (p < text.size() && (text[p] == '\r' || text[p] == '\n' || text[p - 1] == '\r')) ++p;
  return p;
}

int PositionWithoutCr(const std::string& text, std::size_t pos) {
  int n = 0;
  for (std::size_t i = 0; i < pos; ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) ++n;
  return n;
}

QString WithoutCr(const std::string& text) {
  QString s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return s;
}

std::vector<std::string> TableSnippetLines() {
  // Fourteen rows of five cells: 1 + 14 * 7 + 1 = 100 lines.
  std::vector<std::string> lines{"<table border=1 cellpadding=2 cellspacing=2 width=100%>"};
  for (int r = 0; r < 14; ++r) {
    lines.emplace_back("<tr>");
    for (int c = 0; c < 5; ++c) lines.emplace_back("<td width=auto></td>");
    lines.emplace_back("</tr>");
  }
  lines.emplace_back("</table>");
  return lines;
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s.append(l).append("\r\n");
  return s;
}

}  // namespace tw::bench
