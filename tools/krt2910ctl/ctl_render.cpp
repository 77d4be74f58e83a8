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
    const auto screen = picture::ReadScreenFiles(request.file, request.font);
    if (!screen) {
        QStringList files{request.file};
        if (!request.font.isEmpty())
            files << request.font;
        return messages.readFailure(request, files);
    }
    picture::Background background;
    if (!request.background.isEmpty()) {
        QString reason;
        const auto read = picture::BackgroundOfArgument(request.background, reason);
        if (!read)
            return Fail(request, CannotOpen, request.background, reason);
        background = *read;
    }
    const QImage image = picture::RenderPicture(*screen, picture::BlinkPhase::Shown, background);
    if (!picture::WritePicture(picture::ScaledPicture(image, request.scale), request.out))
        return messages.writeFailure(request, request.out);
    messages.printWarnings(request.file);
    return Success;
}

}  // namespace ctl
