#pragma once
// The read-only help box of a set-up dialog, whose lines are laid out by hand: the box
// grows to show each on one line and all of them at once.

#include <QSize>
#include <QString>

class QPlainTextEdit;

void ShowHelpLines(QPlainTextEdit& box, const QString& help, QSize least);
