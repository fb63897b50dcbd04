#include "view/windows_over.h"

#include <QWidget>

bool StandsOverView(const QObject* object) {
  const auto* window = qobject_cast<const QWidget*>(object);
  return window != nullptr && window->isWindow() && window->windowType() == Qt::Dialog &&
         window->windowModality() == Qt::NonModal;
}

std::vector<const QWidget*> WindowsOver(const QWidget& view) {
  std::vector<const QWidget*> windows;
  for (const QObject* child : view.children())
    if (StandsOverView(child) && static_cast<const QWidget*>(child)->isVisible())
      windows.push_back(static_cast<const QWidget*>(child));
  return windows;
}
