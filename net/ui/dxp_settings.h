#pragma once
// What a player chooses to play another program over DXP: connect to it as the
// initiator (its address and port, and the colour to play) or wait for it as the follower
// (the port); the name the other program is told. The set-up dialog and the command line
// fill it; both take the same road from there.

#include <QString>

#include "engine/types.h"
#include "net/dxp_messages.h"

struct DxpSettings {
  static constexpr int kMinPort = 1;
  static constexpr int kMaxPort = 65535;
  static constexpr int kMaxAddressLength = 15;  // a dotted IPv4 address
  static constexpr int kMaxNameLength = static_cast<int>(kDxpNameLength);
  // Preset in the dialog: the other program mostly runs on this computer.
  static constexpr const char* kDefaultAddress = "127.0.0.1";
  static constexpr const char* kDefaultName = "Corvane";

  bool initiator = true;
  QString address = QString::fromLatin1(kDefaultAddress);  // the initiator's
  int port = kDxpPort;
  char colour = kWhite;  // the initiator's; the follower plays what it is asked to
  QString name = QString::fromLatin1(kDefaultName);
};
