#pragma once
// The texts of a game against another program over DXP, in the current language: the
// 2 Players entry, the set-up dialog and the lines of the chat log.

#include <QString>

#include "uibase/localised_texts.h"

extern const LocalisedTable<1> g_txtDxpMenu;  // the 2 Players entry, after the internet game's
extern const LocalisedTable<9> g_txtDxpDlg;   // the set-up dialog (see CDxpSetupDlg)

// A port box that does not hold a whole number from 1 to 65535.
QString DxpPortRangeMessage();
// The follower cannot wait on the port, for the reason of the system's error number.
QString DxpCannotListenMessage(int port, int error);

// Lines of the chat log, each ending with a line feed.
QString DxpWaitingLine(int port);
QString DxpConnectingLine(const QString& address, int port);
QString DxpConnectedLine();
// `colour` is the local player's, kWhite or kBlack.
QString DxpGameStartedLine(const QString& peerName, char colour);
// `why` is the session's own reason, in the protocol's terms.
QString DxpDeclinedLine(const QString& why);
QString DxpRefusedLine(const QString& why);
QString DxpGaveUpLine();
QString DxpDrawLine();
QString DxpUnfinishedLine();
QString DxpBoardReplacedLine();
