#include "ctl_render.h"

#include "chip_picture.h"
#include "picture_file.h"
#include "picture_scale.h"
#include "screen_files.h"

namespace ctl {

std::optional<Failure> DrawScreen(const FileMessages& messages, const QString& screenFile, const QString& fontFile,
                                  const QString& background, int scale, QImage& image)
{
    QString unreadFile;
    const auto screen = picture::ReadScreenFiles(screenFile, fontFile, &unreadFile);
    if (!screen)
        return messages.readFailure({unreadFile});
    picture::Background video;
    if (!background.isEmpty()) {
        QString reason;
        const auto read = picture::BackgroundOfArgument(background, reason);
        if (!read)
            return Failure{CannotOpen, background, reason, {}, {}};
        video = *read;
    }
    image = picture::ScaledPicture(picture::RenderPicture(*screen, picture::BlinkPhase::Shown, video), scale);
    return std::nullopt;
}

int RunRender(const Request& request)
{
    FileMessages messages;
    QImage image;
    if (const auto failed = DrawScreen(messages, request.file, request.font, request.background, request.scale, image))
        return Fail(request, *failed);
    const kit::SaveResult saved = picture::WritePicture(image, request.out);
    if (!saved)
        return messages.writeFailure(request, request.out, saved);
    messages.printWarnings(request.file);
    return Success;
}

}  // namespace ctl
