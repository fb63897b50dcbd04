#pragma once
// The chat log: the conversation and the connection and end-of-game messages, as
// plain text (a line that looks like markup shows as typed). The window always shows
// the whole of m_log: every change of it replaces the box's text, which then shows the
// beginning of the log unless the writer scrolls to the newest lines.
//
// Every writer runs on the user-interface thread; the receive thread hands its texts
// over to that thread, so appends never interleave.

#include "net/ui/chat_window.h"

class QPlainTextEdit;

class CChatLogDlg : public CChatWindow {
  Q_OBJECT

 public:
  explicit CChatLogDlg(QWidget* owner);

  static constexpr int IDC_LOG = 1018;

  QString m_log;

  // Replaces the log, or appends to it, and refreshes the window.
  void SetLog(const QString& log);
  void Append(const QString& text);
  // After a line of the conversation: the box ends with the newest line, so the last
  // lines of the conversation fill it, whatever the font makes of its height.
  void ScrollToNewest();

  QPlainTextEdit* box() const { return m_box; }

 private:
  void Refresh();

  QPlainTextEdit* m_box = nullptr;
};
