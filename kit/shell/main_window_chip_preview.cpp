// "Chip Preview" of the Options menu: the display builder's screen and font with the Controls
// tab's settings, drawn anew on every change of either.
#include "shell/main_window.h"

#include "control/controls_tab.h"
#include "display/tab/display_builder_tab.h"
#include "preview/chip_preview_window.h"
#include "preview/preview_screen.h"

#include <QAction>

namespace kit {

void TForm1::connectChipPreview()
{
    ChipPreview = new ChipPreviewWindow(this);
    connect(menuOptionsChipPreview, &QAction::triggered, this, &TForm1::menuOptionsChipPreviewClick);
    connect(tbControls, &ControlsTab::SettingsChanged, this, &TForm1::updateChipPreview);
    connect(tbCharMem, &DisplayBuilderTab::ScreenChanged, this, &TForm1::updateChipPreview);
}

void TForm1::menuOptionsChipPreviewClick()
{
    ChipPreview->show();
    updateChipPreview();
    ChipPreview->raise();
    ChipPreview->activateWindow();
}

void TForm1::updateChipPreview()
{
    if (!ChipPreview->isVisible())
        return;
    const ControlSettings settings = tbControls->Settings();
    const DisplayBuilderState& builder = tbCharMem->state();
    const bool fromKit = settings.video0.videoStandard != -1;
    ChipPreview->ShowChip(PreviewScreen(PreviewRegisters(settings, builder.screen.standard), builder.screen, builder.font),
                          fromKit ? "The settings of the Controls tab."
                                  : "No kit has been read: the chip's settings at power-on.");
}

}  // namespace kit
