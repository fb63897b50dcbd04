#pragma once
// What the tests of the set-up dialogs share: the fields that OK refuses.

#include <initializer_list>

#include "uibase/dialog.h"

// A value that OK refuses in a box of a set-up dialog, and the message that says why.
struct RefusedField {
  int box;
  const char* text;
  const char* message;
};
// Each value typed in its box makes OK keep the dialog open with its message, the box
// with the focus; the box then gets back what it held.
void ExpectRefused(CDialog& dlg, std::initializer_list<RefusedField> cases);
