#pragma once
// What a player chooses to start an internet game: be the server (white) or the
// client (black), the port, the server's address and the name shown in the chat.
// The set-up dialog and the command line fill it; both take the same road from there.

#include <QString>

struct InternetSettings {
  static constexpr char kServer = 's';
  static constexpr char kClient = 'c';
  static constexpr int kMinPort = 1;
  static constexpr int kMaxPort = 9999;
  static constexpr int kDefaultPort = 8080;
  static constexpr int kMaxAddressLength = 15;  // a dotted IPv4 address
  static constexpr int kMaxNameLength = 20;
  // Preset in the dialog: a typical address of a computer on a home network.
  static constexpr const char* kDefaultServerAddress = "192.168.1.10";

  char mode = kServer;
  int port = kDefaultPort;
  QString address = QString::fromLatin1(kDefaultServerAddress);  // used by the client only
  QString name;

  bool isServer() const { return mode == kServer; }
};
