#pragma once
// The command line: options for an internet game in front, then the saved game.
//
// The desktop entry passes the saved game's path as one argument; a path typed in a
// shell may have been split at its spaces, so the arguments are joined again with
// single spaces into the raw command line. A raw command line in double quotes (as a
// launcher that quotes the path leaves it) loses the two quotes; any other is the path
// as it stands.
//
// For shortcuts and scripts an internet game can be started without its dialog:
//   --serve [PORT]            be the server, playing white, on PORT (8080 if none)
//   --connect ADDRESS[:PORT]  be the client, playing black, of the server at ADDRESS
//   --name NAME               the name shown in the chat ("WHITES" or "BLACKS" if none)
// "--" ends the options, for a saved game whose name begins with two dashes.

#include <QString>
#include <QStringList>
#include <optional>

#include "net/ui/internet_settings.h"

// The arguments after the program's name, joined by single spaces.
QString RawCommandLine(const QStringList& arguments);

// The path named by a raw command line; empty when it names nothing.
QString CommandLinePath(const QString& rawCommandLine);

struct CommandLine {
  QStringList arguments;  // the program's name and the arguments after the options
  std::optional<InternetSettings> internet;
  bool nameGiven = false;  // otherwise the side's default name, in the current language
  QString error;           // a malformed option, said plainly; then there is no internet game
};

// Takes the options off the front of the arguments (the program's name first).
CommandLine ParseCommandLine(const QStringList& arguments);
