#pragma once

#include "access_code.h"

#include <QString>

namespace kit {

class TTestRegsForm;

// Asks for the access code in a masked input box with the given caption; whether the entry is
// the kept code. Cancel counts as a wrong code.
bool AccessCodeGranted(const QString& caption, const AccessCode& kept);

// "AutoTesting" of the Options menu: behind the access code, only the answer that automated
// testing is not available.
void AutoTestingMenuChosen(const AccessCode& kept);

// "Test Registers" of the Options menu: behind the access code, the test registers dialog.
void TestRegistersMenuChosen(const AccessCode& kept, TTestRegsForm& form);

}  // namespace kit
