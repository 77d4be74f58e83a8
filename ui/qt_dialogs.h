#pragma once

#include "ui/dialogs.h"

#include <memory>

class QFileDialog;
class QInputDialog;
class QMessageBox;
class QWidget;

namespace ui {

// The boxes QtDialogs shows, made but not yet shown. The input box is wide enough for its caption.
std::unique_ptr<QMessageBox> makeMessageBox(MessageType type, const QString& caption, const QString& text,
                                            Buttons buttons, QWidget* parent = nullptr);
std::unique_ptr<QInputDialog> makeInputBox(const QString& caption, const QString& prompt, const QString& initial,
                                           bool masked, QWidget* parent = nullptr);
// A number box: a spin box from minimum to maximum whose minimum reads minimumText, if given.
std::unique_ptr<QInputDialog> makeNumberBox(const QString& caption, const QString& prompt, int initial, int minimum,
                                            int maximum, const QString& minimumText, QWidget* parent = nullptr);

// A file dialog for opening an existing file or naming one to save (never asking about
// overwriting), starting at the given file. Qt sizes it for a 96 DPI screen; it grows as the
// forms scale, so that its columns keep their room at any DPI.
std::unique_ptr<QFileDialog> makeFileDialog(const QString& caption, const QString& filter, const QString& initialFile,
                                            bool forSaving, QWidget* parent = nullptr);

// The width a window needs for its caption in a title bar, under a window manager or Qt's own
// Wayland decorations: the text with a margin for the window's icon and the title bar's buttons.
int captionWidth(const QString& caption);

// Modal Qt message boxes, input boxes and file dialogs.
class QtDialogs : public Dialogs {
public:
    Answer message(MessageType type, const QString& caption, const QString& text, Buttons buttons) override;
    std::optional<QString> input(const QString& caption, const QString& prompt, const QString& initial,
                                 bool masked) override;
    std::optional<int> number(const QString& caption, const QString& prompt, int initial, int minimum, int maximum,
                              const QString& minimumText) override;
    std::optional<QString> openFileName(const QString& caption, const QString& filter,
                                        const QString& initialFile) override;
    std::optional<QString> saveFileName(const QString& caption, const QString& filter,
                                        const QString& initialFile) override;
};

}  // namespace ui
