#include "app/command_line_start.h"

#include <QTimer>
#include <QWindow>
#include <functional>

#include "app/main_frame.h"
#include "app/view_commands.h"
#include "net/ui/internet_game_command.h"
#include "uibase/localised_texts.h"
#include "view/corvane_view.h"

namespace {

constexpr int kShownPollMs = 20;

// The chat windows are placed beside the view, and a message box over the main window:
// both wait until the window manager has shown the main window at its size.
void WhenShown(QWidget& view, std::function<void()> then) {
  auto* timer = new QTimer(&view);
  QObject::connect(timer, &QTimer::timeout, &view, [timer, &view, then = std::move(then)] {
    const QWindow* handle = view.window()->windowHandle();
    if (handle == nullptr || !handle->isExposed()) return;
    timer->stop();
    timer->deleteLater();
    then();
  });
  timer->start(kShownPollMs);
}

}  // namespace

void StartFromCommandLine(CMainFrame& frame, const CommandLine& line) {
  if (line.dxp) {
    CDxpGameCommand& dxp = frame.commands().dxp();
    WhenShown(*frame.view(), [&dxp, settings = *line.dxp] { dxp.StartDxpGame(settings); });
  }
  if (!line.internet) return;
  InternetSettings settings = *line.internet;
  if (!line.nameGiven) settings.name = Tr(settings.isServer() ? g_txtWhites : g_txtBlacks, 0);
  CInternetGameCommand& internet = frame.commands().internet();
  WhenShown(*frame.view(), [&internet, settings] { internet.StartInternetGame(settings); });
}
