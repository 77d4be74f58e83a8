// "Chip Preview" of the Options menu: the display builder's screen and font with the Controls
// tab's settings, drawn anew on every change of either.
#include "kit/shell/main_window.h"

#include "kit/control/controls_tab.h"
#include "kit/display/tab/display_builder_tab.h"
#include "kit/preview/chip_preview_window.h"
#include "kit/preview/preview_note.h"
#include "kit/preview/preview_screen.h"

#include <QAction>

namespace kit {

void TForm1::connectChipPreview()
{
    // A window of its own, so that it is not disabled with the main window during chip commands;
    // made when first shown.
    ChipPreview.makeWith([this] {
        chipPreviewWindow = std::make_unique<ChipPreviewWindow>();
        chipPreviewWindow->setObjectName("ChipPreview");
        return chipPreviewWindow.get();
    });
    connect(menuOptionsChipPreview, &QAction::triggered, this, &TForm1::menuOptionsChipPreviewClick);
    connect(tbControls, &ControlsTab::settingsChanged, this, &TForm1::updateChipPreview);
    connect(tbCharMem, &DisplayBuilderTab::screenChanged, this, &TForm1::updateChipPreview);
}

// Here, where the preview window's type is complete.
TForm1::~TForm1() = default;

void TForm1::menuOptionsChipPreviewClick()
{
    ChipPreview->show();
    updateChipPreview();
    ChipPreview->raise();
    ChipPreview->activateWindow();
}

void TForm1::updateChipPreview()
{
    if (!ChipPreview.made() || !ChipPreview->isVisible())
        return;
    const ControlSettings settings = tbControls->settings();
    const DisplayBuilderState& builder = tbCharMem->state();
    const kit::ChipRegisters registers = previewRegisters(settings, builder.screen.standard);
    ChipPreview->showChip(previewScreen(registers, builder.screen, builder.font),
                          previewNote(settings, registers, builder.screen.standard));
}

}  // namespace kit
