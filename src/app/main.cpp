// Program entry: one instance per user login. A second start hands its file
// argument to the running instance, waits until it has been handled and ends.
#include "core/settings/DataFolder.h"
#include "ui/app/Application.h"
#include "ui/app/MainForm.h"
#include "ui/app/SingleInstance.h"
#include "ui/debugger/DBGpServer.h"

#include <QStringList>

using namespace quillet;

int main(int argc, char** argv) {
    // The argument exactly as received: taken before the application object
    // strips the options it knows.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillet"));
    // The desktop entry gives the window its name and icon in the task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("quillet"));
    QApplication::setStyle(QStringLiteral("Fusion"));

    const QString serverName = TSingleInstance::ServerName();
    if (TSingleInstance::HandOver(serverName, arguments.value(0)))
        return 0;

    TSingleInstance instance;
    TMainFormQLT mainForm(DefaultAppPaths(), arguments);
    // The debugger's ports: 9000 and 9003 unless the environment names others.
    const QString ports = qEnvironmentVariable("QUILLET_DBGP_PORTS");
    if (!ports.isEmpty()) {
        QString error;
        if (!TDBGpServer::ParsePorts(ports, mainForm.DBGpServer->FPorts, &error))
            qWarning("QUILLET_DBGP_PORTS ignored: %s", qPrintable(error));
    }
    instance.OnPath = [&mainForm](const QString& path) { mainForm.ReceivePath(path); };
    instance.Listen(serverName);
    mainForm.show();
    return app.exec();
}
