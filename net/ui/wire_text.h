#pragma once
// Chat texts between the window's Unicode and the Windows-1252 bytes on the wire,
// which is what the other program reads and writes.

#include <QString>
#include <string>

// A character outside Windows-1252 becomes "?".
std::string ToWire(const QString& text);
// Line breaks of any convention become line feeds, the log's only line separator.
QString FromWire(const std::string& cp1252);
