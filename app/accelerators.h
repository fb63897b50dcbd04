#pragma once
// The keyboard accelerators of the main window. They send command identifiers, as
// the menu does; keys whose command has no handler do nothing.

#include <functional>

class QWidget;

void InstallAccelerators(QWidget& window, const std::function<void(int)>& onCommand);
