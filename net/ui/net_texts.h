#pragma once
// The internet game's own messages, beyond the program's text tables, in the current
// language.

#include <QString>

// A port box that does not hold a whole number from 1 to 9999.
QString PortRangeMessage();
// A box holding more characters than its field takes.
QString TooManyCharactersMessage(int limit);
// The server cannot wait for a client on the port; `reason` is the system's own words.
QString CannotListenMessage(int port, const QString& reason);
// The other program sent a move that is not one of its legal moves here: it is not played.
QString InvalidMoveReceivedLine();
