// Cp1252: the Windows-1252 mapping at every edge between the program's bytes
// and Unicode (painting, typing, the system clipboard, font names).
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace tw {

// Unicode for one byte; the five unassigned bytes map to the C1 code points
// of the same value, so every byte round-trips.
char16_t Cp1252ToUnicode(unsigned char b);

QString Cp1252Decode(std::string_view bytes);

// A character that Windows-1252 cannot hold becomes its numeric character
// reference ("&#8594;"), so nothing typed or pasted is lost.
std::string Cp1252Encode(const QString& text);

// The system clipboard's LF convention: CR LF out as LF, and LF or lone CR
// back in as CR LF.
QString ToSystemLineEnds(const QString& text);
std::string FromSystemLineEnds(std::string_view bytes);

}  // namespace tw
