#pragma once

#include "dialogs.h"

namespace ui {

// Modal Qt message boxes, input boxes and file dialogs.
class QtDialogs : public Dialogs {
public:
    Answer message(MessageType type, const QString& caption, const QString& text, Buttons buttons) override;
    std::optional<QString> input(const QString& caption, const QString& prompt, const QString& initial,
                                 bool masked) override;
    std::optional<QString> openFileName(const QString& caption, const QString& filter,
                                        const QString& initialFile) override;
    std::optional<QString> saveFileName(const QString& caption, const QString& filter,
                                        const QString& initialFile) override;
};

}  // namespace ui
