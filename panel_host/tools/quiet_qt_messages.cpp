/*
 * Puts a filter in front of Qt's message handler that drops one warning and passes the rest on.
 */
#include "quiet_qt_messages.h"

#include <QString>
#include <QtGlobal>

namespace orrin::render {
namespace {

QtMessageHandler previous_handler = nullptr;

void filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set")) return;
    if (previous_handler != nullptr) previous_handler(type, context, message);
}

}  // namespace

void quiet_runtime_folder_warning() {
    const QtMessageHandler before = qInstallMessageHandler(filter);
    // On a second call Qt returns filter itself; storing that would make filter call itself
    // without end.
    if (before != filter) previous_handler = before;
}

}  // namespace orrin::render
