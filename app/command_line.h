#pragma once
// The command line: options for a game over the network in front, then the saved game.
//
// The desktop entry passes the saved game's path as one argument; a path typed in a
// shell may have been split at its spaces, so the arguments are joined again with
// single spaces into the raw command line. A raw command line in double quotes (as a
// launcher that quotes the path leaves it) loses the two quotes; any other is the path
// as it stands.
//
// For shortcuts and scripts an internet game, or a game against a program over DXP, can
// be started without its dialog, with these options anywhere before a "--":
//   --serve [PORT]            be the server, playing white, on PORT (8080 if none)
//   --connect ADDRESS[:PORT]  be the client, playing black, of the server at ADDRESS
//   --dxp-connect ADDRESS[:PORT]  connect to the program at ADDRESS as the DXP initiator,
//                             playing white (port 27531 if none)
//   --dxp-listen [PORT]       wait for a program as the DXP follower (port 27531 if none)
//   --name NAME               the name shown in the chat ("WHITES" or "BLACKS" if none;
//                             "Corvane" over DXP, which tells it the other program)
//   --help, -h                the usage on standard output, and no window
//   --version                 the version on standard output, and no window
// "--" ends them, for a saved game whose name is one of them. They are read before the
// toolkit sees the command line, which under X11 would take --name for itself.
//
// The exit status says how a start from the command line went: 0 for a run that ended
// normally (or the usage or the version), 1 for a saved game that could not be loaded,
// 2 for options that do not go together (said in one line on standard error).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "net/ui/dxp_settings.h"
#include "net/ui/internet_settings.h"

inline constexpr const char* kProgramVersion = "1.0.0.5";
inline constexpr int kExitBadFile = 1;
inline constexpr int kExitBadOptions = 2;

// What --help prints.
extern const char* const kCommandLineUsage;

// The arguments after the program's name, joined by single spaces.
QString RawCommandLine(const QStringList& arguments);

// The path named by a raw command line; empty when it names nothing.
QString CommandLinePath(const QString& rawCommandLine);

struct CommandLine {
  QStringList arguments;  // the program's name and the other arguments, in order
  std::optional<InternetSettings> internet;
  std::optional<DxpSettings> dxp;
  bool nameGiven = false;  // otherwise the side's default name, in the current language
  bool help = false;       // --help or -h
  bool version = false;    // --version
  QString error;           // a malformed option, said plainly; then there is no game over the network
};

// The error for an internet game asked for together with a saved game: the arguments
// left once the toolkit has taken its own (`rawCommandLine`) name a file. Empty when
// the two do not meet.
QString OptionsWithFileError(const CommandLine& line, const QString& rawCommandLine);

// Takes the options out of the arguments (the program's name first).
CommandLine ParseCommandLine(const QStringList& arguments);

// The arguments that main() receives, as text.
QStringList ArgumentsOf(int argc, char** argv);

// Arguments as main() receives them, for the toolkit's application object, which keeps
// them for its lifetime.
class ArgumentVector {
 public:
  explicit ArgumentVector(const QStringList& arguments);
  int& count() { return m_count; }
  char** values() { return m_pointers.data(); }

 private:
  std::vector<QByteArray> m_bytes;
  std::vector<char*> m_pointers;
  int m_count = 0;
};
