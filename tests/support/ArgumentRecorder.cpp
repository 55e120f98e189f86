// Stands in for a browser: leaves its arguments, one to a line, in a file beside itself.

#include <QCoreApplication>
#include <QDateTime>
#include <QSaveFile>

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QSaveFile file(QString("%1/%2-%3.started")
                       .arg(QCoreApplication::applicationDirPath())
                       .arg(QDateTime::currentMSecsSinceEpoch())
                       .arg(QCoreApplication::applicationPid()));
    file.open(QIODevice::WriteOnly);
    file.write(QCoreApplication::arguments().mid(1).join('\n').toUtf8());
    return file.commit() ? 0 : 1;
}
