// window-screenshot WINDOW_ID FILE.png: saves a picture of one window of the X display.
// The run command uses it to show what KRT2910 looks like on a machine without a screen.
#include "kit/files/whole_file.h"
#include "ui/text/qt_messages.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv)
{
    kit::failWritesPastTheFileSizeLimit();
    // Its own errors are one line each; Qt's notes about the session are not for the run command.
    ui::installQtMessageHandler(ui::QtNotes::Hidden);
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    bool isNumber = false;
    const WId window = arguments.size() == 3 ? arguments.at(1).toULongLong(&isNumber, 0) : 0;
    if (!isNumber) {
        std::fprintf(stderr, "Usage: window-screenshot WINDOW_ID FILE.png\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap picture = screen ? screen->grabWindow(window) : QPixmap();
    QByteArray png;
    QBuffer buffer(&png);
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
        std::fprintf(stderr, "window-screenshot: cannot take a picture of window %s\n", argv[1]);
        return 1;
    }
    const kit::SaveResult saved = kit::saveWholeFile(arguments.at(2), png, kit::Durability::Unsynced);
    if (!saved) {
        std::fprintf(stderr, "window-screenshot: cannot save window %s to %s: %s\n", argv[1], argv[2],
                     qPrintable(saved.reason));
        return 1;
    }
    return 0;
}
