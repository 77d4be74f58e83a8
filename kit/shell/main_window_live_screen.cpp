// "Send to Kit as You Edit": the display builder's screen goes to the kit through the Controls
// tab's sender, which keeps it apart from every other command.
#include "kit/shell/main_window.h"

#include "kit/control/access/test_regs_form.h"
#include "kit/control/controls_tab.h"
#include "kit/display/tab/display_builder_tab.h"
#include "ui/page_control.h"

#include <QAction>

namespace kit {

void TForm1::connectLiveScreen()
{
    LiveScreenSender& sender = *tbControls->liveScreen;
    connect(menuKDMSendAsYouEdit, &QAction::triggered, this, [this, &sender](bool checked) {
        if (checked)
            sender.turnOn(tbCharMem->state().screen);
        else
            sender.turnOff();
    });
    connect(tbCharMem, &DisplayBuilderTab::screenChanged, this,
            [this, &sender] { sender.screenEdited(tbCharMem->state().screen); });
    connect(&sender, &LiveScreenSender::sendingFinished, this, [this](bool sent) {
        if (!sent)
            menuKDMSendAsYouEdit->setChecked(false);
    });
    connect(pgTabs, &QTabWidget::currentChanged, this, &TForm1::holdLiveScreen);
}

// The Register Access page and the test registers dialog talk to the kit on their own.
void TForm1::holdLiveScreen()
{
    const bool testing = TestRegsForm.made() && TestRegsForm->isVisible();
    tbControls->liveScreen->setHeld(pgTabs->currentIndex() == REGISTER_ACCESS_PAGE || testing);
}

}  // namespace kit
