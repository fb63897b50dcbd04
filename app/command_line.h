#pragma once
// The saved game named on the command line. The desktop entry passes the file's
// path as one argument; a path typed in a shell may have been split at its spaces,
// so the arguments are joined again with single spaces into the raw command line.
// A raw command line in double quotes (as a launcher that quotes the path leaves
// it) loses the two quotes; any other is the path as it stands.

#include <QString>
#include <QStringList>

// The arguments after the program's name, joined by single spaces.
QString RawCommandLine(const QStringList& arguments);

// The path named by a raw command line; empty when it names nothing.
QString CommandLinePath(const QString& rawCommandLine);
