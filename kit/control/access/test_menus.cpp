#include "kit/control/access/test_menus.h"

#include "ui/dialogs.h"
#include "kit/messages/error_box.h"
#include "kit/control/access/test_regs_form.h"

#include <QCoreApplication>

namespace kit {

namespace {

void showWrongCode(const KeptAccessCode& kept)
{
    const QString wrongCode = QCoreApplication::translate("kit::TestMenus", "Incorrect Password");
    ShowErrorBox(kept.problem.isEmpty() ? wrongCode : wrongCode + '\n' + kept.problem);
}

}  // namespace

bool accessCodeGranted(const QString& caption, const AccessCode& kept)
{
    const auto entry =
        ui::dialogs().input(caption, QCoreApplication::translate("kit::TestMenus", "Password:"), QString(), true);
    return entry && accessCodeMatches(kept, *entry);
}

void autoTestingMenuChosen(const KeptAccessCode& kept)
{
    if (accessCodeGranted(QCoreApplication::translate("kit::TestMenus", "KRT2910 Automated Testing"), kept.code))
        ShowErrorBox(QCoreApplication::translate(
            "kit::TestMenus",
            "Password Correct but Automated Testing is not implemented in this version of the software."));
    else
        showWrongCode(kept);
}

void testRegistersMenuChosen(const KeptAccessCode& kept, TTestRegsForm& form)
{
    if (accessCodeGranted(QCoreApplication::translate("kit::TestMenus", "View KRT2910 Test Registers"), kept.code))
        form.showInFront();
    else
        showWrongCode(kept);
}

}  // namespace kit
