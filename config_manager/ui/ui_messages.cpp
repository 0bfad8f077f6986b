/*
 * Keeps one process-wide sink in a function-local static, built on first use; while it is empty,
 * ShowMessage blocks in a modal box.
 */
#include "ui_messages.h"

namespace trimset::ui {
namespace {

MessageSink& CurrentSink() {
    static MessageSink sink;
    return sink;
}

}  // namespace

void ShowMessage(const QString& caption, const QString& text, QMessageBox::Icon icon) {
    if (CurrentSink()) {
        CurrentSink()(caption, text, icon);
        return;
    }
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    box.exec();
}

void SetMessageSink(MessageSink sink) { CurrentSink() = std::move(sink); }

}  // namespace trimset::ui
