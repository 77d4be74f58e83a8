#pragma once

#include "ui/dialogs.h"

namespace ui {

// Messages to standard error; questions read from standard input when it is a terminal,
// otherwise they take the first button (the operation goes on).
class ConsoleDialogs : public Dialogs {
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
