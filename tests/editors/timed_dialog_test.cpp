// The timed "Saving..." dialog: it locks itself while shown and closes on its timer.
#include "tests/editors/editor_fixture.h"
#include "tests/support/form_child.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

using ui::test::child;

namespace kit::test {
namespace {

TEST(EditorsTimedDialog, LocksItselfWhileShownAndClosesOnItsTimer)
{
    TfrmTimedDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "KRT2910 EVKit");
    EXPECT_EQ(child<QLabel>(dialog, "lbSaving")->text(), "Saving...");
    EXPECT_EQ(child<QTimer>(dialog, "tiClose")->interval(), 500);
    EXPECT_FALSE(child<QTimer>(dialog, "tiClose")->isActive()) << "disabled until shown";

    dialog.show();
    EXPECT_TRUE(child<QTimer>(dialog, "tiClose")->isActive());
    EXPECT_FALSE(dialog.isEnabled());
    // close() returns false when the dialog refuses the close event.
    EXPECT_FALSE(dialog.close()) << "the user cannot close it";
    EXPECT_TRUE(dialog.isVisible());

    // Calling the timer's handler directly spares the test the 500 ms wait.
    dialog.Timer1Timer();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_FALSE(child<QTimer>(dialog, "tiClose")->isActive());
}

TEST(EditorsTimedDialog, ShownModallyReturnsOnItsTimer)
{
    TfrmTimedDialog dialog;
    // This has to come before exec(), which blocks until the dialog closes. If the handler failed
    // to close the dialog, whenShown() would reject it, so the test would fail on the result
    // instead of hanging.
    whenShown(dialog, [&] { dialog.Timer1Timer(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

}  // namespace
}  // namespace kit::test
