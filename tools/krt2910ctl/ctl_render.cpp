#include "ctl_render.h"

#include "chip_picture.h"
#include "ctl_file_messages.h"
#include "ctl_report.h"
#include "picture_file.h"
#include "picture_scale.h"
#include "screen_files.h"

namespace ctl {

int RunRender(const Request& request)
{
    FileMessages messages;
    QString unreadFile;
    const auto screen = picture::ReadScreenFiles(request.file, request.font, &unreadFile);
    if (!screen)
        return messages.readFailure(request, {unreadFile});
    const QImage image = picture::RenderPicture(*screen, picture::BlinkPhase::Shown);
    const kit::SaveResult saved = picture::WritePicture(picture::ScaledPicture(image, request.scale), request.out);
    if (!saved)
        return messages.writeFailure(request, request.out, saved);
    messages.printWarnings(request.file);
    return Success;
}

}  // namespace ctl
