#include "net/ui/wire_text.h"

#include "net/records.h"

std::string ToWire(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

QString FromWire(const std::string& cp1252) {
  QString text = QString::fromStdString(Cp1252ToUtf8(cp1252));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}
