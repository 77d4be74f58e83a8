#include "test_menus.h"

#include "dialogs.h"
#include "messages/error_box.h"
#include "test_regs_form.h"

namespace kit {

namespace {
const char* const wrongCode = "Incorrect Password";
}

bool AccessCodeGranted(const QString& caption, const AccessCode& kept)
{
    const auto entry = ui::dialogs().input(caption, "Password:", QString(), true);
    return entry && AccessCodeMatches(kept, *entry);
}

void AutoTestingMenuChosen(const AccessCode& kept)
{
    if (AccessCodeGranted("KRT2910 Automated Testing", kept))
        ShowErrorBox("Password Correct but Automated Testing is not implemented in this version of the software.");
    else
        ShowErrorBox(wrongCode);
}

void TestRegistersMenuChosen(const AccessCode& kept, TTestRegsForm& form)
{
    if (AccessCodeGranted("View KRT2910 Test Registers", kept))
        form.ShowInFront();
    else
        ShowErrorBox(wrongCode);
}

}  // namespace kit
