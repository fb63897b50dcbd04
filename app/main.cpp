#include <QApplication>

#include "app/command_line.h"
#include "app/corvane_app.h"
#include "app/main_frame.h"
#include "net/ui/command_line_start.h"
#include "view/corvane_view.h"

int main(int argc, char** argv) {
  QApplication qtApp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("corvane"));
  QApplication::setApplicationVersion(QStringLiteral("1.0.0.5"));
  QGuiApplication::setDesktopFileName(QStringLiteral("corvane"));
  const CommandLine line = ParseCommandLine(QApplication::arguments());
  CCorvane1App app;
  if (!app.InitInstance(RawCommandLine(line.arguments))) return 0;
  StartFromCommandLine(*app.mainWindow()->view(), line);
  return QApplication::exec();
}
