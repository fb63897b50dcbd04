#include <QApplication>

#include "app/command_line.h"
#include "app/corvane_app.h"
#include "app/main_frame.h"
#include "net/ui/command_line_start.h"
#include "res/resources.h"
#include "view/corvane_view.h"

int main(int argc, char** argv) {
  const CommandLine line = ParseCommandLine(ArgumentsOf(argc, argv));
  ArgumentVector rest(line.arguments);
  QApplication qtApp(rest.count(), rest.values());
  InitCorvaneResources();
  QApplication::setApplicationName(QStringLiteral("corvane"));
  QApplication::setApplicationVersion(QStringLiteral("1.0.0.5"));
  QGuiApplication::setDesktopFileName(QStringLiteral("corvane"));
  CCorvane1App app;
  if (!app.InitInstance(RawCommandLine(QApplication::arguments()))) return 0;
  StartFromCommandLine(*app.mainWindow()->view(), line);
  return QApplication::exec();
}
