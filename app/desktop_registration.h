#pragma once
// Registration of the saved-game type with the desktop, for the current user, at
// every start: a shared-mime-info package that names *.cvn files, a desktop entry
// that opens them with this very program, and the program's icon, all in the user's
// XDG data folder; then the desktop's caches are refreshed by its own tools, in the
// background. A failure here is silent and never stops the program.

#include <QString>

struct DesktopFiles {
  QString mimePackage;   // <data>/mime/packages/corvane.xml
  QString desktopEntry;  // <data>/applications/corvane.desktop
  QString icon;          // <data>/icons/hicolor/256x256/apps/corvane.png
};

// Where the files go under a data folder.
DesktopFiles DesktopFilesUnder(const QString& dataHome);

// The user's data folder: $XDG_DATA_HOME, else ~/.local/share.
QString UserDataHome();

// The desktop entry's Exec value that runs this program on one file.
QString DesktopExecLine(const QString& executable);

// Writes what is missing or different; returns true when anything was written.
bool WriteDesktopFiles(const QString& dataHome, const QString& executable);

// At start-up: the files for this program, then the caches refreshed in the
// background (update-mime-database, update-desktop-database, when installed).
void RegisterDesktopFileType();
