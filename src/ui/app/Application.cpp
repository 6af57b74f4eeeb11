#include "ui/app/Application.h"

#include "ui/app/Prompts.h"

namespace quillet {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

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
