#pragma once
// The read-only help box of a set-up dialog, whose lines are laid out by hand: the box
// grows to show each on one line and all of them at once; the focus goes to the fields
// beneath it.

#include <QSize>
#include <QString>
#include <initializer_list>

class QPlainTextEdit;
class QWidget;

void ShowHelpLines(QPlainTextEdit& box, const QString& help, QSize least);

// The keyboard goes to the first of a dialog's fields, in the order of its layout, that
// is open to typing: not to the help box above them.
void FocusFirstField(std::initializer_list<QWidget*> fields);
