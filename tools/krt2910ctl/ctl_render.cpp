#include "ctl_render.h"

#include "chip_picture.h"
#include "ctl_file_failures.h"
#include "ctl_report.h"
#include "picture_file.h"
#include "picture_scale.h"
#include "screen_files.h"

namespace ctl {

int RunRender(const Request& request)
{
    const auto screen = picture::ReadScreenFiles(request.file, request.font);
    if (!screen)
        return FileFailed(request, *screen.failure);
    picture::Background background;
    if (!request.background.isEmpty()) {
        QString reason;
        const auto read = picture::BackgroundOfArgument(request.background, reason);
        if (!read)
            return Fail(request, CannotOpen, request.background, reason);
        background = *read;
    }
    const QImage image = picture::RenderPicture(*screen, picture::BlinkPhase::Shown, background);
    const kit::SaveResult saved = picture::WritePicture(picture::ScaledPicture(image, request.scale), request.out);
    if (!saved)
        return Fail(request, CannotOpen, request.out, "cannot be written (" + saved.reason + ")");
    return Success;
}

}  // namespace ctl
