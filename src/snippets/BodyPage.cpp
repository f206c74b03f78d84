// BodyPage: the body tag and the standard page.
#include "snippets/BodyPage.h"

namespace tw {

std::string BodyLine(const BodyValues& v) {
  std::string b = "<body ";
  b += "bgcolor=\"" + v.bgcolor + "\"";
  b += " ";
  if (!v.background.empty()) b += "background=\"" + v.background + "\"";
  // Written with or without an image, so a tag without one has two spaces after bgcolor.
  b += " ";
  if (v.fixed) b += "BGPROPERTIES=FIXED ";
  b += "text=\"" + v.text + "\"";
  b += " link=\"" + v.link + "\"";
  b += " vlink=\"" + v.vlink + "\"";
  b += " alink=\"" + v.alink + "\"";
  b += ">";
  return b;
}

std::vector<std::string> StandardPageTransferLines(const std::string& body) {
  return {"<html>", "<head>", "<title></title>", "</head>", body, ""};
}

void WriteStandardPage(const TransferTarget& t, const std::string& body) {
  t.editor.ClearText();
  ScratchTransfer(t, StandardPageTransferLines(body));
  t.editor.AppendLine("");
  t.editor.AppendLine("");
  t.editor.AppendLine("</body>");
  t.editor.AppendLine("</html>");
  // Comes last because it counts lines from 0 in the finished text: unwrapped, the six transferred
  // lines are 0 to 5, so the new one lands right after them and before the lines appended above.
  t.editor.InsertLine(6, "");
}

}  // namespace tw
