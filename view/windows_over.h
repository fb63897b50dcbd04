#pragma once
// The windows that stand over the view: the modeless dialogs it owns (an internet or DXP
// game's chat windows, the move list), not a message box or a dialog that waits for an
// answer. What the view draws beside the board, and the move list, keep clear of them.

#include <vector>

class QObject;
class QWidget;

bool StandsOverView(const QObject* object);
// Those of the view's own windows that are shown.
std::vector<const QWidget*> WindowsOver(const QWidget& view);
