#include <QApplication>

#include "app/command_line.h"
#include "app/corvane_app.h"
#include "res/resources.h"

int main(int argc, char** argv) {
  QApplication qtApp(argc, argv);
  InitCorvaneResources();
  QApplication::setApplicationName(QStringLiteral("corvane"));
  QApplication::setApplicationVersion(QStringLiteral("1.0.0.5"));
  QGuiApplication::setDesktopFileName(QStringLiteral("corvane"));
  CCorvane1App app;
  if (!app.InitInstance(RawCommandLine(QApplication::arguments()))) return 0;
  return QApplication::exec();
}
