#pragma once

#include "ui/dialogs.h"

namespace fuzz {

// Answers every question with OK or Yes and shows nothing, so that a reader's error boxes cost
// nothing while fuzzing. Installs itself as the process's dialogs for its lifetime.
class SilentDialogs : public ui::Dialogs {
public:
    SilentDialogs();
    ~SilentDialogs() override;
    SilentDialogs(const SilentDialogs&) = delete;
    SilentDialogs& operator=(const SilentDialogs&) = delete;

    ui::Answer message(ui::MessageType type, const QString& caption, const QString& text, ui::Buttons buttons) override;
    std::optional<QString> input(const QString& caption, const QString& prompt, const QString& initial,
                                 bool masked) override;
    std::optional<QString> openFileName(const QString& caption, const QString& filter,
                                        const QString& initialFile) override;
    std::optional<QString> saveFileName(const QString& caption, const QString& filter,
                                        const QString& initialFile) override;
};

}  // namespace fuzz
