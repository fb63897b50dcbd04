#include "app/command_line.h"

QString RawCommandLine(const QStringList& arguments) { return arguments.mid(1).join(QLatin1Char(' ')); }

QString CommandLinePath(const QString& rawCommandLine) {
  const QChar quote(QLatin1Char('"'));
  if (rawCommandLine.size() >= 2 && rawCommandLine.front() == quote && rawCommandLine.back() == quote)
    return rawCommandLine.mid(1, rawCommandLine.size() - 2);
  return rawCommandLine;
}
