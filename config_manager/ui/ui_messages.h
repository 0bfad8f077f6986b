// Message boxes of the program. They all go through one sink so that the
// window's tests can read them instead of waiting on a modal box.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

namespace trimset::ui {

// The program's title, the caption of the drawing-failure messages.
inline const QString kProgramTitle = QStringLiteral("Trimset");

using MessageSink =
    std::function<void(const QString& caption, const QString& text, QMessageBox::Icon icon)>;

// Shows a message with an OK button (or hands it to the sink that is set).
void ShowMessage(const QString& caption, const QString& text, QMessageBox::Icon icon);

// Replaces where messages go; an empty sink restores the message boxes.
void SetMessageSink(MessageSink sink);

}  // namespace trimset::ui
