/*
 * Gives the program its window icon in six sizes and turns a std::exception that escapes event
 * delivery into an error box, after which notify() reports the event as not handled; other
 * exception types pass through.
 */
#include "ui/app/Application.h"

#include "ui/app/Prompts.h"

#include <QIcon>

namespace quillet {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/quillet-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowException(e);
    }
    return false;
}

void ShowException(const std::exception& e) {
    Prompts().ShowError(QApplication::activeWindow(), QString::fromUtf8(e.what()));
}

} // namespace quillet
