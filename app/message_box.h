#pragma once
// Every message of the program: a modal box with an OK button, captioned with the
// application title.

#include <QString>

class QWidget;

// The application title, caption of every message box.
inline constexpr const char* kAppTitle = "Jeu de Dames";

enum class MessageKind { Information, Warning };

void ShowMessage(QWidget* parent, const QString& text, MessageKind kind = MessageKind::Information);
