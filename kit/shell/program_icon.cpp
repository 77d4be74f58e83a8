/*
 * Makes a QIcon that decodes its PNG files only when they are drawn. iconOfFiles() gives the list
 * to an engine that maps each side length to a file name and, once loaded, its pixmap. Drawing
 * goes from paint() to pixmap(), which picks an entry with nearest(), loads it if needed and
 * scales it to actualSize().
 */
#include "kit/shell/program_icon.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <map>

namespace kit {

namespace {

// Mode and state are ignored throughout, so a disabled icon looks the same as a normal one.
class FilesIconEngine : public QIconEngine {
public:
    explicit FilesIconEngine(const QList<IconFile>& files)
    {
        // Stores names only; of two files with the same size, the later one wins.
        for (const IconFile& file : files)
            pictures[file.size].file = file.file;
    }

    QIconEngine* clone() const override { return new FilesIconEngine(*this); }

    // Qt 5 declares it const.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
#else
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) const override
#endif
    {
        QList<QSize> sizes;
        for (const auto& [size, picture] : pictures)
            sizes << QSize(size, size);
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = nearest(size);
        // With files of 16, 32 and 48, a request for 20x20 picks 32 and gives 20x20. A request for
        // 64x64 picks 48 and stays at 48x48, because a picture is never enlarged.
        return side == 0 ? QSize() : QSize(side, side).scaled(size, Qt::KeepAspectRatio).boundedTo(QSize(side, side));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const int side = nearest(size);
        if (side == 0)
            return QPixmap();
        Picture& picture = pictures[side];
        // A null pixmap means not loaded yet. A file that cannot be decoded stays null and is
        // tried again at the next request.
        if (picture.pixmap.isNull())
            picture.pixmap = QPixmap::fromImage(QImage(picture.file, "PNG"));
        const QSize shown = actualSize(size, mode, state);
        if (picture.pixmap.isNull() || picture.pixmap.size() == shown)
            return picture.pixmap;
        return picture.pixmap.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    // In the painter's device pixels, so that the icon stays sharp on a scaled screen.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // At a ratio of 2, a 16x16 place asks for 32 pixels, and dividing by the ratio below draws
        // them across 16 units again.
        const qreal ratio = painter->device()->devicePixelRatioF();
        const QPixmap picture = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        QRectF place(QPointF(), QSizeF(picture.size()) / ratio);
        place.moveCenter(QRectF(rect).center());
        painter->drawPixmap(place, picture, QRectF(picture.rect()));
    }

private:
    struct Picture {
        QString file;
        QPixmap pixmap;
    };

    // The side of the picture drawn for the size; 0 when there is none.
    int nearest(const QSize& size) const
    {
        if (pictures.empty())
            return 0;
        // The first side not smaller than the longer edge, else the largest; the check for an
        // empty map above keeps rbegin() valid.
        const auto fits = pictures.lower_bound(std::max(size.width(), size.height()));
        return fits == pictures.end() ? pictures.rbegin()->first : fits->first;
    }

    // Ordered by side length, which the search in nearest() relies on.
    std::map<int, Picture> pictures;
};

}  // namespace

QIcon iconOfFiles(const QList<IconFile>& files)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new FilesIconEngine(files));
}

}  // namespace kit
