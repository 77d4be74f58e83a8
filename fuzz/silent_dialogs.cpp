/*
 * Replaces the process's dialogs with fixed answers between construction and destruction; text and
 * file prompts return no value.
 */
#include "fuzz/silent_dialogs.h"

namespace fuzz {

SilentDialogs::SilentDialogs()
{
    ui::setDialogs(this);
}

SilentDialogs::~SilentDialogs()
{
    // Sets null rather than the dialogs installed before, so the lifetimes of two such objects
    // must not overlap.
    ui::setDialogs(nullptr);
}

ui::Answer SilentDialogs::message(ui::MessageType, const QString&, const QString&, ui::Buttons buttons)
{
    return buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
}

std::optional<QString> SilentDialogs::input(const QString&, const QString&, const QString&, bool)
{
    return std::nullopt;
}

std::optional<QString> SilentDialogs::openFileName(const QString&, const QString&, const QString&)
{
    return std::nullopt;
}

std::optional<QString> SilentDialogs::saveFileName(const QString&, const QString&, const QString&)
{
    return std::nullopt;
}

}  // namespace fuzz
