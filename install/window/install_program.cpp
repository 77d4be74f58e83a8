#include "install/window/install_program.h"

#include "install/window/main_window.h"

#include <QEventLoop>

namespace install {

int runInstaller(const QString& programFile, const QString& commandLine, const OsFacts& osFacts)
{
    TMainForm form(programFile, commandLine, osFacts);
    if (form.startupFailed())
        return form.exitCode();
    QEventLoop loop;
    QObject::connect(&form, &TMainForm::closed, &loop, &QEventLoop::quit);
    form.show();
    // A window closed during show() has already sent closed(), and a quit() before exec() is lost,
    // so the loop would not end.
    if (form.isVisible())
        loop.exec();
    return form.exitCode();
}

}  // namespace install
