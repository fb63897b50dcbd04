#include "app/command_line.h"

#include "net/ipv4.h"

const char* const kCommandLineUsage =
    "usage: corvane [SAVED-GAME.cvn]\n"
    "       corvane --serve [PORT] [--name NAME]\n"
    "       corvane --connect ADDRESS[:PORT] [--name NAME]\n"
    "       corvane --dxp-connect ADDRESS[:PORT] [--name NAME]\n"
    "       corvane --dxp-listen [PORT] [--name NAME]\n"
    "       corvane --help | --version\n"
    "PORT is 1 to 9999 (8080 if none) for an internet game, 1 to 65535 (27531 if none) for a\n"
    "program over DXP; \"--\" ends the options, before a saved game whose name begins with \"--\".\n"
    "A saved game goes without the options of a game over the network.\n";

QString RawCommandLine(const QStringList& arguments) { return arguments.mid(1).join(QLatin1Char(' ')); }

QString CommandLinePath(const QString& rawCommandLine) {
  const QChar quote(QLatin1Char('"'));
  if (rawCommandLine.size() >= 2 && rawCommandLine.front() == quote && rawCommandLine.back() == quote)
    return rawCommandLine.mid(1, rawCommandLine.size() - 2);
  return rawCommandLine;
}

namespace {

bool AllDigits(const QString& text) {
  if (text.isEmpty()) return false;
  for (const QChar c : text)
    if (!c.isDigit()) return false;
  return true;
}

// A port from 1 to `most`, or an error naming the option.
bool ReadPort(const QString& option, const QString& text, int most, int& port, QString& error) {
  bool isNumber = false;
  const int value = text.toInt(&isNumber);
  if (!AllDigits(text) || !isNumber || value < 1 || value > most) {
    error = QStringLiteral("%1: the port must be a whole number from 1 to %2, not \"%3\".")
                .arg(option)
                .arg(most)
                .arg(text);
    return false;
  }
  port = value;
  return true;
}

// ADDRESS[:PORT]: a dotted IPv4 address and the port, if any; or an error naming the option.
bool ReadTarget(const QString& option, const QString& target, int most, QString& address, int& port,
                QString& error) {
  const qsizetype colon = target.indexOf(QLatin1Char(':'));
  const QString host = colon < 0 ? target : target.left(colon);
  if (colon >= 0 && !ReadPort(option, target.mid(colon + 1), most, port, error)) return false;
  if (host.size() > InternetSettings::kMaxAddressLength || !IsIpv4Address(host.toStdString())) {
    error = QStringLiteral("%1: \"%2\" is not an address (a dotted IPv4 address such as 192.168.1.10).")
                .arg(option, host);
    return false;
  }
  address = host;
  return true;
}

class OptionReader {
 public:
  explicit OptionReader(const QStringList& arguments) : m_args(arguments) {}

  // Our options may stand anywhere before a "--"; everything else is kept, in order,
  // for the toolkit's options and the saved game.
  CommandLine Read() {
    CommandLine line;
    line.arguments << m_args.value(0);
    int at = 1;
    while (at < m_args.size() && line.error.isEmpty()) {
      const QString argument = m_args[at++];
      if (argument == QStringLiteral("--")) break;
      if (argument == QStringLiteral("--serve"))
        Serve(line, at);
      else if (argument == QStringLiteral("--connect"))
        Connect(line, at);
      else if (argument == QStringLiteral("--dxp-listen"))
        DxpListen(line, at);
      else if (argument == QStringLiteral("--dxp-connect"))
        DxpConnect(line, at);
      else if (argument == QStringLiteral("--name"))
        Name(line, at);
      else if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h"))
        line.help = true;
      else if (argument == QStringLiteral("--version"))
        line.version = true;
      else
        line.arguments << argument;
    }
    line.arguments << m_args.mid(at);
    if (line.error.isEmpty()) Finish(line);
    return line;
  }

 private:
  enum class Side { kNone, kInternet, kDxp };

  // The name fits the field of the game's protocol.
  void Finish(CommandLine& line) {
    if (line.nameGiven && m_side == Side::kNone) {
      line.error = QStringLiteral("--name goes with --serve, --connect, --dxp-connect or --dxp-listen.");
      return;
    }
    const int longest = m_side == Side::kDxp ? DxpSettings::kMaxNameLength : InternetSettings::kMaxNameLength;
    if (line.nameGiven && m_name.size() > longest) {
      line.error = QStringLiteral("--name: a name has at most %1 characters; \"%2\" has %3.")
                       .arg(longest)
                       .arg(m_name)
                       .arg(m_name.size());
      return;
    }
    if (m_side == Side::kInternet) {
      if (line.nameGiven) m_settings.name = m_name;
      line.internet = m_settings;
    } else if (m_side == Side::kDxp) {
      if (line.nameGiven) m_dxp.name = m_name;
      line.dxp = m_dxp;
    }
  }

  bool ChooseSide(CommandLine& line, Side side) {
    if (m_side != Side::kNone) {
      line.error = QStringLiteral("Give one of --serve, --connect, --dxp-connect and --dxp-listen, once.");
      return false;
    }
    m_side = side;
    return true;
  }

  // The port is optional: the next argument is one when it is all digits.
  void Serve(CommandLine& line, int& at) {
    if (!ChooseSide(line, Side::kInternet)) return;
    m_settings.mode = InternetSettings::kServer;
    if (at < m_args.size() && AllDigits(m_args[at]))
      ReadPort(QStringLiteral("--serve"), m_args[at++], InternetSettings::kMaxPort, m_settings.port,
               line.error);
  }

  void Connect(CommandLine& line, int& at) {
    if (!ChooseSide(line, Side::kInternet)) return;
    m_settings.mode = InternetSettings::kClient;
    if (at >= m_args.size()) {
      line.error = QStringLiteral("--connect needs the server's address, as in --connect 192.168.1.10:8080.");
      return;
    }
    ReadTarget(QStringLiteral("--connect"), m_args[at++], InternetSettings::kMaxPort, m_settings.address,
               m_settings.port, line.error);
  }

  void DxpListen(CommandLine& line, int& at) {
    if (!ChooseSide(line, Side::kDxp)) return;
    m_dxp.initiator = false;
    if (at < m_args.size() && AllDigits(m_args[at]))
      ReadPort(QStringLiteral("--dxp-listen"), m_args[at++], DxpSettings::kMaxPort, m_dxp.port, line.error);
  }

  void DxpConnect(CommandLine& line, int& at) {
    if (!ChooseSide(line, Side::kDxp)) return;
    m_dxp.initiator = true;
    if (at >= m_args.size()) {
      line.error = QStringLiteral(
          "--dxp-connect needs the other program's address, as in --dxp-connect 127.0.0.1:27531.");
      return;
    }
    ReadTarget(QStringLiteral("--dxp-connect"), m_args[at++], DxpSettings::kMaxPort, m_dxp.address,
               m_dxp.port, line.error);
  }

  void Name(CommandLine& line, int& at) {
    if (at >= m_args.size()) {
      line.error = QStringLiteral("--name needs a name.");
      return;
    }
    m_name = m_args[at++];
    line.nameGiven = true;
  }

  const QStringList& m_args;
  InternetSettings m_settings;
  DxpSettings m_dxp;
  QString m_name;
  Side m_side = Side::kNone;
};

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) { return OptionReader(arguments).Read(); }

// The game over the network would replace the loaded game as soon as it began.
QString OptionsWithFileError(const CommandLine& line, const QString& rawCommandLine) {
  if ((!line.internet && !line.dxp) || rawCommandLine.isEmpty()) return {};
  return QStringLiteral(
             "\"%1\": a saved game cannot be opened together with --serve, --connect, --dxp-connect or "
             "--dxp-listen.")
      .arg(rawCommandLine);
}

QStringList ArgumentsOf(int argc, char** argv) {
  QStringList list;
  for (int i = 0; i < argc; ++i) list << QString::fromLocal8Bit(argv[i]);
  return list;
}

ArgumentVector::ArgumentVector(const QStringList& arguments) {
  for (const QString& argument : arguments) m_bytes.push_back(argument.toLocal8Bit());
  for (QByteArray& bytes : m_bytes) m_pointers.push_back(bytes.data());
  m_pointers.push_back(nullptr);
  m_count = static_cast<int>(m_bytes.size());
}
