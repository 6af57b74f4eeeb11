// The application object. Its notify() is the program's default exception
// handler: an error raised while handling any event (a file that cannot be
// opened, read or written) is shown in a message box and the operation stops
// where it was; the program goes on.
#pragma once

#include <QApplication>

namespace quillet {

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows the message of an exception that escaped a command.
void ShowException(const std::exception& e);

} // namespace quillet
