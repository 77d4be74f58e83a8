#pragma once

#include "kit/control/access/access_code.h"
#include "kit/control/access/access_code_settings.h"

#include <QString>

namespace kit {

class TTestRegsForm;

// Asks for the access code in a masked input box with the given caption; whether the entry is
// the kept code. Cancel counts as a wrong code.
bool accessCodeGranted(const QString& caption, const AccessCode& kept);

// "AutoTesting" of the Options menu: behind the access code, only the answer that automated
// testing is not available. A wrong code is answered "Incorrect Password", with the kept code's
// problem on the next line when it has one.
void autoTestingMenuChosen(const KeptAccessCode& kept);

// "Test Registers" of the Options menu: behind the access code, the test registers dialog; a
// wrong code is answered as above.
void testRegistersMenuChosen(const KeptAccessCode& kept, TTestRegsForm& form);

}  // namespace kit
