#include "net/ui/command_line_start.h"

#include <QTimer>
#include <cstdio>

#include "app/localised_texts.h"
#include "app/message_box.h"
#include "view/corvane_view.h"

void StartFromCommandLine(CCorvane1View& view, const CommandLine& line) {
  if (!line.error.isEmpty()) {
    // Said on the terminal too, for the script that started the program.
    std::fprintf(stderr, "corvane: %s\n", qPrintable(line.error));
    QTimer::singleShot(
        0, &view, [&view, error = line.error] { ShowMessage(view.window(), error, MessageKind::Warning); });
    return;
  }
  if (!line.internet) return;
  InternetSettings settings = *line.internet;
  if (!line.nameGiven) settings.name = Tr(settings.isServer() ? g_txtWhites : g_txtBlacks, 0);
  QTimer::singleShot(0, &view, [&view, settings] { view.StartInternetGame(settings); });
}
