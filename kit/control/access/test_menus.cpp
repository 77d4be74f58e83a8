#include "test_menus.h"

#include "dialogs.h"
#include "messages/error_box.h"
#include "test_regs_form.h"

#include <QCoreApplication>

namespace kit {

namespace {

void ShowWrongCode(const KeptAccessCode& kept)
{
    const QString wrongCode = QCoreApplication::translate("kit::TestMenus", "Incorrect Password");
    ShowErrorBox(kept.problem.isEmpty() ? wrongCode : wrongCode + '\n' + kept.problem);
}

}  // namespace

bool AccessCodeGranted(const QString& caption, const AccessCode& kept)
{
    const auto entry =
        ui::dialogs().input(caption, QCoreApplication::translate("kit::TestMenus", "Password:"), QString(), true);
    return entry && AccessCodeMatches(kept, *entry);
}

void AutoTestingMenuChosen(const KeptAccessCode& kept)
{
    if (AccessCodeGranted(QCoreApplication::translate("kit::TestMenus", "KRT2910 Automated Testing"), kept.code))
        ShowErrorBox(QCoreApplication::translate(
            "kit::TestMenus",
            "Password Correct but Automated Testing is not implemented in this version of the software."));
    else
        ShowWrongCode(kept);
}

void TestRegistersMenuChosen(const KeptAccessCode& kept, TTestRegsForm& form)
{
    if (AccessCodeGranted(QCoreApplication::translate("kit::TestMenus", "View KRT2910 Test Registers"), kept.code))
        form.ShowInFront();
    else
        ShowWrongCode(kept);
}

}  // namespace kit
