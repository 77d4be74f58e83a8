/*
 * Turns a screen file into a picture and saves it: runRender has drawScreen read the inputs, draw
 * and scale, then writes the image out. Both report failures through Fail, whose status becomes
 * the exit status.
 */
#include "tools/krt2910ctl/ctl_render.h"

#include "kit/picture/chip_picture.h"
#include "tools/krt2910ctl/ctl_file_failures.h"
#include "tools/krt2910ctl/ctl_report.h"
#include "kit/picture/picture_file.h"
#include "kit/picture/picture_scale.h"
#include "kit/picture/screen_files.h"

#include <QCoreApplication>

namespace ctl {

std::optional<Failure> drawScreen(const QString& screenFile, const QString& fontFile, const QString& background,
                                  int scale, QImage& image)
{
    const auto screen = kit::readScreenFiles(screenFile, fontFile);
    if (!screen)
        return fileFailureOf(*screen.failure);
    kit::Background video;
    if (!background.isEmpty()) {
        // With an empty background this step is skipped and video keeps its default-constructed
        // state.
        if (const kit::FileResult read = kit::backgroundOfArgument(video, background); !read)
            return fileFailureOf(read.failure());
    }
    // The image is assigned only after every read has succeeded, so a failure leaves the caller's
    // image as it was.
    image = kit::ScaledPicture(kit::renderPicture(*screen, kit::BlinkPhase::Shown, video), scale);
    return std::nullopt;
}

int runRender(const Request& request)
{
    QImage image;
    // Nothing is written to the output path when drawing fails.
    if (const auto failed = drawScreen(request.file, request.font, request.background, request.scale, image))
        return Fail(request, *failed);
    const kit::SaveResult saved = kit::writePicture(image, request.out);
    if (!saved)
        return Fail(request, CannotOpen, request.out,
                    QCoreApplication::translate("ctl::Report", "cannot be written (%1)").arg(saved.reason));
    return Success;
}

}  // namespace ctl
