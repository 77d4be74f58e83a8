/*
 * Composes the diagnostic lines about the build from compiler macros and fixed numbers; the date
 * and time are those of compiling this source, not of linking the program.
 */
#include "install/core/system/build_info.h"

namespace install {

namespace {

QString compilerName()
{
#if defined(__clang__)
    // Clang also defines __GNUC__, so it must be tested first. The second number packs major and
    // minor into four hex digits: 14.2 gives "0e02".
    return QStringLiteral("Clang %1 %2")
        .arg(__clang_major__)
        .arg((__clang_major__ << 8) | __clang_minor__, 4, 16, QLatin1Char('0'));
#elif defined(__GNUC__)
    return QStringLiteral("GCC %1 %2").arg(__GNUC__).arg((__GNUC__ << 8) | __GNUC_MINOR__, 4, 16, QLatin1Char('0'));
#else
    return QStringLiteral("an unknown compiler");
#endif
}

}  // namespace

QString buildBanner()
{
    return QStringLiteral("Compiled %1 %2 with %3")
        .arg(QLatin1String(__DATE__), QLatin1String(__TIME__), compilerName());
}

QString softwareVersionLine()
{
    // Each part is printed as two hex digits, so the line ends in "01.19.00".
    return QStringLiteral("Installer's SOFTWARE_VERSION=%1.%2.%3")
        .arg(1, 2, 16, QLatin1Char('0'))
        .arg(0x19, 2, 16, QLatin1Char('0'))
        .arg(0, 2, 16, QLatin1Char('0'));
}

QString conditionalsLine()
{
    return QStringLiteral("Conditionals: USE_OSVERSIONINFOEX=%1 USE_GetNativeSystemInfo=%2").arg(1).arg(1);
}

}  // namespace install
