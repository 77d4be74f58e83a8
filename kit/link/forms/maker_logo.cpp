/*
 * Paints the logo at run time into a fixed-size image: a disc with a white letter in it, then the
 * maker's name in capitals to its right.
 */
#include "kit/link/forms/maker_logo.h"

#include <QFont>
#include <QPainter>

namespace kit {

QString makerName()
{
    return "Torva";
}

QImage makerLogo()
{
    QImage logo(MAKER_LOGO_WIDTH, MAKER_LOGO_HEIGHT, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be cleared before painting.
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor brand(0, 82, 155);
    painter.setBrush(brand);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(2, 3, 24, 24));
    painter.setBrush(Qt::white);
    // Bar and stem share the disc's centre, x = 14.
    painter.drawRect(QRectF(8, 9, 12, 3));
    painter.drawRect(QRectF(12.5, 9, 3, 13));
    QFont font("DejaVu Sans");
    font.setPixelSize(22);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    painter.setFont(font);
    painter.setPen(brand);
    painter.drawText(QRect(34, 0, MAKER_LOGO_WIDTH - 34, MAKER_LOGO_HEIGHT), Qt::AlignVCenter | Qt::AlignLeft,
                     makerName().toUpper());
    return logo;
}

}  // namespace kit
