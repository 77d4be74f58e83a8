/*
 * Turns what has been typed into a character code: a complete hexadecimal code wins, otherwise the
 * last character decides.
 */
#include "kit/display/tab/picker_typing.h"

#include "kit/display/screen_text.h"

#include <QRegularExpression>

namespace kit {

std::optional<int> pickerTypedCode(QString& typed)
{
    static const QRegularExpression whole("^0[xX]([0-9A-Fa-f]{2})$");
    static const QRegularExpression beginning("^0([xX][0-9A-Fa-f]?)?$");
    if (const QRegularExpressionMatch code = whole.match(typed); code.hasMatch()) {
        typed.clear();
        return code.captured(1).toInt(nullptr, 16);
    }
    // After "0x4" a "G" leaves only "G", while "0x4" itself stays whole so that its second digit
    // can follow.
    if (!beginning.match(typed).hasMatch())
        typed = typed.right(1);
    if (typed.isEmpty())
        return std::nullopt;
    const std::optional<std::uint8_t> code = cellCodeOf(typed.back().unicode());
    if (!code)
        return std::nullopt;
    return *code;
}

}  // namespace kit
