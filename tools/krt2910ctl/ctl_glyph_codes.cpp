/*
 * Turns a typed list of glyph codes into a selection. Each item marks its codes in a set of 256
 * bits, which is then read from 0 upwards; that sorts the codes and drops repeats. The first bad
 * item ends the parsing.
 */
#include "tools/krt2910ctl/ctl_glyph_codes.h"

#include "kit/link/number_text.h"

#include <QStringList>

#include <bitset>
#include <QCoreApplication>

namespace ctl {

namespace {

std::optional<int> codeOf(const QString& text)
{
    const auto number = kit::parseInteger(text.trimmed());
    if (!number || *number < 0 || *number > 0xFF)
        return std::nullopt;
    return *number;
}

}  // namespace

std::optional<kit::GlyphSelection> parseGlyphCodes(const QString& text, QString& problem)
{
    std::bitset<256> chosen;
    for (const QString& item : text.split(',')) {
        const QStringList ends = item.split('-');
        const auto low = codeOf(ends.front());
        // A single code is a range of one: "65" gives 65 for both low and high.
        const auto high = ends.size() == 2 ? codeOf(ends.back()) : low;
        if (ends.size() > 2 || !low || !high) {
            problem = QCoreApplication::translate("ctl::Report",
                                                  "'%1' is not a code from 0 to 255 or a range LOW-HIGH of them")
                          .arg(item);
            return std::nullopt;
        }
        if (*low > *high) {
            problem = QCoreApplication::translate("ctl::Report", "'%1' runs downwards; write it LOW-HIGH").arg(item);
            return std::nullopt;
        }
        // "0x41-0x43,0x42" marks 65, 66 and 67; the second 66 changes nothing. The high end is
        // included.
        for (int code = *low; code <= *high; ++code)
            chosen.set(static_cast<std::size_t>(code));
    }
    kit::GlyphSelection codes;
    for (int code = 0; code < 256; ++code) {
        if (chosen.test(static_cast<std::size_t>(code)))
            codes.push_back(code);
    }
    return codes;
}

}  // namespace ctl
