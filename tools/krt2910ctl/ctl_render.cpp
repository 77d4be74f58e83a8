#include "ctl_render.h"

#include "chip_picture.h"
#include "ctl_file_failures.h"
#include "ctl_report.h"
#include "picture_file.h"
#include "picture_scale.h"
#include "screen_files.h"

#include <QCoreApplication>

namespace ctl {

std::optional<Failure> DrawScreen(const QString& screenFile, const QString& fontFile, const QString& background,
                                  int scale, QImage& image)
{
    const auto screen = picture::ReadScreenFiles(screenFile, fontFile);
    if (!screen)
        return FileFailureOf(*screen.failure);
    picture::Background video;
    if (!background.isEmpty()) {
        if (const kit::FileResult read = picture::BackgroundOfArgument(video, background); !read)
            return FileFailureOf(read.failure());
    }
    image = picture::ScaledPicture(picture::RenderPicture(*screen, picture::BlinkPhase::Shown, video), scale);
    return std::nullopt;
}

int RunRender(const Request& request)
{
    QImage image;
    if (const auto failed = DrawScreen(request.file, request.font, request.background, request.scale, image))
        return Fail(request, *failed);
    const kit::SaveResult saved = picture::WritePicture(image, request.out);
    if (!saved)
        return Fail(request, CannotOpen, request.out,
                    QCoreApplication::translate("ctl::Report", "cannot be written (%1)").arg(saved.reason));
    return Success;
}

}  // namespace ctl
